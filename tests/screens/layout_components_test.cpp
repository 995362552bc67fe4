/*
 * Drives three small screen components in a simulated UI world: one that scales a picture with the
 * screen, one that spins, and one that follows a drag. Tests put their component on a fresh box,
 * let the frame loop step, and read the rect or transform back. Drag events are made by hand and
 * passed straight to the handlers, so no input system takes part.
 */
#include "data/save/data_mgr.h"
#include "demo_ads_world.h"
#include "engine/core/time.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "screens/common/layout_components.h"

#include <gtest/gtest.h>

using namespace Engine;
using Scrapfur::Adaption;
using Scrapfur::HaloRoate;
using Scrapfur::ObjStage;

namespace {

class LayoutComponentsTest : public ::testing::Test, protected DemoAdsWorld::Run {
protected:
    /// A 200 × 100 box on the Bottom layer, 300 right and 200 up from the view's middle.
    GameObject* Box() {
        GameObject* go = GameObject::CreateUI("Box", ui()->LayerRoot(VantaFramework::UILayer::Bottom));
        go->AddComponent<Image>();
        go->rectTransform()->SetSize({200, 100});
        // 940 is 640 + 300 and 560 is 360 + 200, so the middle is that of a 1280 × 720 view.
        go->rectTransform()->SetPosition({940, 560, 0});
        return go;
    }
    static PointerEventData At(Vector2 position) {
        PointerEventData event;
        event.position = position;
        return event;
    }
};

} // namespace

TEST_F(LayoutComponentsTest, AdaptionGrowsAPictureWithTheScreenKeepingItsShape) {
    struct Case {
        Adaption::AdaptionType type;
        Vector2 screen;
        Vector2 size;
    };
    // Sizes scale from 1280 × 720 by the side named in the type, and the other side follows. Width
    // 1920 gives 1920 / 1280 = 1.5, so 200 × 100 becomes 300 × 150; height 1024 gives 1024 / 720 =
    // 1.422, so 284.44 × 142.22.
    const Case cases[] = {
        {Adaption::AdaptionType::Width, {1920, 1080}, {300, 150}},
        {Adaption::AdaptionType::Height, {1280, 1024}, {284.44f, 142.22f}},
        {Adaption::AdaptionType::Width, {1280, 720}, {200, 100}},
    };
    for (const Case& c : cases) {
        UISystem::Of(world()).SetScreenSize(c.screen);
        GameObject* box = Box();
        box->AddComponent<Adaption>()->adaptionType = c.type;
        frames().Step();
        EXPECT_NEAR(box->rectTransform()->size().x, c.size.x, 0.1f);
        EXPECT_NEAR(box->rectTransform()->size().y, c.size.y, 0.1f);
        GameObject::Destroy(box);
    }
}

TEST_F(LayoutComponentsTest, TheHaloTurnsAtItsSpeed) {
    auto* halo = Box()->AddComponent<HaloRoate>();
    halo->rotateSpeed = 90;
    frames().StepSeconds(0.5);
    // 90 degrees a second for 0.5 s is 45; the tolerance of 2 degrees is about 0.02 s of turning.
    EXPECT_NEAR(halo->transform()->localEulerAngles().z, 45, 2);
}

TEST_F(LayoutComponentsTest, TheStageMovesOnlyUntilTheHiddenFighterCanBeUnlocked) {
    auto* stage = Box()->AddComponent<ObjStage>();
    frames().Step();
    const Vector3 start = stage->transform()->position();
    PointerEventData drag = At({700, 300});
    stage->OnBeginDrag(drag);
    stage->OnDrag(drag);
    EXPECT_EQ(stage->transform()->position(), (Vector3{700, 300, start.z}));
    stage->OnEndDrag(drag);
    EXPECT_FALSE(stage->canDrag());
    PointerEventData late = At({100, 100});
    stage->OnDrag(late); // after the drag ended: stays
    EXPECT_EQ(stage->transform()->position(), (Vector3{700, 300, start.z}));

    Scrapfur::DataMgr::role().SetHiddenRoleStatus(ObjStage::kHiddenRoleID);
    stage->OnBeginDrag(late);
    stage->OnDrag(late);
    EXPECT_FALSE(stage->canDrag());
    EXPECT_EQ(stage->transform()->position(), (Vector3{700, 300, start.z}));
}
