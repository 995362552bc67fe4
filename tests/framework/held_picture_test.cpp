/*
 * Counts the catalogue's references to two sprites to show that a picture on an image marked with
 * HeldPicture is given back exactly once, however its instance ends. The fixture keeps one
 * reference to each sprite, so a count of 1 means that no part holds any more. Each part is built
 * from a template registered in code and fetched through Korvo's asset service; the tests then end
 * the part or swap its picture, step a frame and read the counts.
 */
#include "engine/asset/asset_catalog.h"
#include "engine/asset/sprite.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "framework/asset/held_picture.h"
#include "framework/core/korvo.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;
using VantaFramework::HeldPicture;
using VantaFramework::Korvo;

namespace {

constexpr const char* kFrame = "UIArt/popup_frame";
constexpr const char* kButton = "UIArt/btn_blue";

/// A part with a marked image (as layouts build them) and an unmarked one whose picture its code
/// holds, instantiated through the asset service.
class HeldPictureTest : public ::testing::Test {
protected:
    HeldPictureTest() {
        frame = catalog.LoadNow<Sprite>(kFrame);
        button = catalog.LoadNow<Sprite>(kButton);
        // Building a part loads kFrame again for the marked image, so the count goes from 1 to 2.
        // The unmarked image borrows the fixture's button without a load and adds nothing to that
        // count.
        catalog.RegisterTemplate("UI/UIItem/Obj_Part", [this] {
            GameObject* root = GameObject::CreateUI("Obj_Part");
            GameObject* bg = GameObject::CreateUI("bg", root->transform());
            bg->AddComponent<Image>()->SetSprite(catalog.LoadNow<Sprite>(kFrame));
            bg->AddComponent<HeldPicture>();
            GameObject* own = GameObject::CreateUI("own", root->transform());
            own->AddComponent<Image>()->SetSprite(button); // the code's reference, not the image's
            return root;
        });
    }
    // The instance arrives through a callback that writes to a local, so the frame is stepped
    // before returning. Null means that nothing arrived in that frame.
    GameObject* Make(bool hidden = false) {
        GameObject* made = nullptr;
        Korvo::Asset()->LoadTemplateAsync("UI/UIItem/Obj_Part", nullptr, [&](GameObject* go) { made = go; });
        w.Step();
        if (made && hidden) made->SetActive(false);
        return made;
    }
    int Held(const std::shared_ptr<Sprite>& sprite) const { return catalog.ReferenceCount(sprite.get()); }

    Testing::TestWorld w;
    // Members are built in declared order: the world must exist before its catalogue is looked up,
    // and the sprites go before the world does.
    AssetCatalog& catalog = AssetCatalog::Of(w.world());
    std::shared_ptr<Sprite> frame;
    std::shared_ptr<Sprite> button;
};

} // namespace

TEST_F(HeldPictureTest, APictureGoesBackOnceHoweverItsInstanceEnds) {
    struct Case {
        const char* how;
        bool hidden;
        void (*end)(GameObject*);
    };
    const Case cases[] = {
        {"released through the asset service", false, [](GameObject* go) { Korvo::Asset()->ReleaseInstance(go); }},
        {"hidden, then released", true, [](GameObject* go) { Korvo::Asset()->ReleaseInstance(go); }},
        {"destroyed", false, [](GameObject* go) { GameObject::Destroy(go); }},
        {"its pictures released first", false,
         [](GameObject* go) {
             // The pictures go back here and the release follows, so a second return of the same
             // reference would show as a count of 0.
             VantaFramework::ReleaseHeldPictures(go);
             Korvo::Asset()->ReleaseInstance(go);
         }},
    };
    for (const Case& c : cases) {
        LogCapture log;
        GameObject* part = Make(c.hidden);
        ASSERT_NE(part, nullptr) << c.how;
        EXPECT_EQ(Held(frame), 2) << c.how;
        c.end(part);
        w.Step();
        EXPECT_EQ(Held(frame), 1) << c.how;
        EXPECT_EQ(Held(button), 1) << c.how; // the unmarked image's picture is not touched
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Releas"), 0) << c.how;
    }
}

TEST_F(HeldPictureTest, APictureThatReplacedTheLayoutsIsTheOneThatGoesBack) {
    GameObject* part = Make();
    auto* bg = part->transform()->Find("bg")->gameObject()->GetComponent<Image>();
    // Loading into the image takes a new reference to the button, 1 to 2, and gives up the one on
    // the frame, 2 to 1.
    Korvo::Asset()->LoadSpriteAsync(kButton, bg, nullptr);
    w.Step();
    EXPECT_EQ(Held(frame), 1); // the layout's reference went back when it was replaced
    EXPECT_EQ(Held(button), 2);
    Korvo::Asset()->ReleaseInstance(part);
    w.Step();
    EXPECT_EQ(Held(frame), 1);
    EXPECT_EQ(Held(button), 1);
}
