/*
 * Tests the UI manager from opening a panel to closing it, together with the extras it runs
 * itself: the news strip, the tap effect and the back key. Opening a panel loads its template
 * through the asset catalog, which takes until a later frame unless the template is cached, so the
 * tests step the world between asking and checking. The probe panels write their lifecycle calls
 * into a journal, whose exact order is compared. One fixture covers the panels, and a second one
 * built on it adds pools, the strip and the exit hooks. Tests about the very first manager do
 * without a fixture, since the fixture would already have made one.
 */
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_data.h"
#include "engine/asset/asset_catalog.h"
#include "engine/asset/sprite.h"
#include "engine/core/log.h"
#include "engine/input/frame_input.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layer_canvases.h"
#include "framework/asset/held_picture.h"
#include "framework/core/korvo.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/exit_dialog.h"
#include "framework/ui/panel_opener.h"
#include "framework/ui/ui_manager.h"
#include "support/pool_templates.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using VantaFramework::BaseUI;
using VantaFramework::Korvo;
using VantaFramework::ObjectArgs;
using VantaFramework::UILayer;
using VantaFramework::UIManager;

namespace {

// Global because the panels are created by template functions, which have no way to reach the
// fixture. While it is null, nothing is noted.
std::vector<std::string>* g_Journal = nullptr;

/// Notes each lifecycle call as "<Lable>.<call>".
class ProbePanel : public BaseUI {
public:
    // A copy of what OnInit was given, so that a test can look at it after the open has finished.
    ObjectArgs initArgs;
    void OnInit(const ObjectArgs& args) override {
        initArgs = args;
        Note("OnInit");
    }
    void OnShow() override { Note("OnShow"); }
    void OnHide() override { Note("OnHide"); }
    void OnClose() override { Note("OnClose"); }
    void Dispose() override { Note("Dispose"); }

private:
    void Note(const char* call) {
        if (g_Journal) g_Journal->push_back(Lable() + "." + call);
    }
};

// Separate classes, because the typed calls find a panel by its class name, which has to match the
// name it is registered under.
class HomeUI : public ProbePanel {};
class ShopUI : public ProbePanel {};
class RankUI : public ProbePanel {};

constexpr const char* kPicture = "UIArt/btn_yellow";

// Registers a function that builds the panel anew for each instance. It runs later, so the name
// and settings are captured by value; the catalog is captured by reference and has to outlive it.
// With a picture, each instance takes a catalog reference of its own, and the HeldPicture beside
// the image is there to give it back on closing.
template <class T>
void RegisterPanel(AssetCatalog& catalog, const std::string& name, UILayer layer, bool withPicture = false) {
    catalog.RegisterTemplate("UI/" + name, [name, layer, withPicture, &catalog] {
        GameObject* go = GameObject::CreateUI(name);
        go->AddComponent<T>()->layer = layer;
        if (withPicture) {
            GameObject* img = GameObject::CreateUI("img", go->transform());
            img->AddComponent<Image>()->SetSprite(catalog.LoadNow<Sprite>(kPicture));
            img->AddComponent<VantaFramework::HeldPicture>();
        }
        return go;
    });
}

class UIManagerTest : public ::testing::Test {
protected:
    UIManagerTest() {
        g_Journal = &journal;
        RegisterPanel<HomeUI>(catalog, "HomeUI", UILayer::Bottom);
        RegisterPanel<ShopUI>(catalog, "ShopUI", UILayer::Middle);
        RegisterPanel<RankUI>(catalog, "RankUI", UILayer::Middle, true);
    }
    // Runs before any member is destroyed. The journal goes before the world does, so panels torn
    // down with the world must already find a null pointer here.
    ~UIManagerTest() override { g_Journal = nullptr; }

    // Returns null if the callback has not come after one step, as happens when the panel is
    // already visible. The step is skipped when the template was cached, because the callback then
    // comes inside Open.
    template <class T>
    T* OpenNow(ObjectArgs args = {}) {
        T* opened = nullptr;
        ui->Open<T>([&opened](T* panel) { opened = panel; }, std::move(args));
        if (!opened) w.Step();
        return opened;
    }
    int ChildrenNamed(UILayer layer, const std::string& name) const {
        int n = 0;
        for (Transform* child : ui->LayerRoot(layer)->children()) n += child->gameObject()->name() == name;
        return n;
    }

    // The order of these members matters: the catalog is looked up in the world and the manager is
    // created in it, so `w` has to come first.
    Testing::TestWorld w;
    AssetCatalog& catalog = AssetCatalog::Of(w.world());
    UIManager* ui = Korvo::UI();
    std::vector<std::string> journal;
};

} // namespace

TEST_F(UIManagerTest, OpensAPanelOnTopOfItsLayerAndInitialisesItOnce) {
    int calls = 0;
    ShopUI* opened = nullptr;
    ui->Open<ShopUI>(
        [&](ShopUI* panel) {
            ++calls;
            opened = panel;
        },
        {std::any(7)});
    EXPECT_EQ(calls, 0); // the template loads first
    w.Step();
    ASSERT_EQ(calls, 1);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Lable(), "ShopUI");
    EXPECT_EQ(journal, (std::vector<std::string>{"ShopUI.OnInit", "ShopUI.OnShow"}));
    ASSERT_EQ(opened->initArgs.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(opened->initArgs[0]), 7);
    EXPECT_EQ(opened->transform()->parent(), ui->LayerRoot(UILayer::Middle));
    EXPECT_TRUE(opened->gameObject()->activeInHierarchy());
    EXPECT_EQ(ui->GetBase<ShopUI>(), opened);

    RankUI* rank = OpenNow<RankUI>();
    ASSERT_NE(rank, nullptr);
    // A later child is drawn over the earlier ones, so index 1 of two is the top.
    EXPECT_EQ(ui->LayerRoot(UILayer::Middle)->GetChild(1), rank->transform()); // the later one on top
}

TEST_F(UIManagerTest, OpeningAVisiblePanelDoesNothingAndAHiddenOneIsShownOnTop) {
    ShopUI* shop = OpenNow<ShopUI>();
    ASSERT_NE(shop, nullptr);
    int calls = 0;
    // No callback comes for a panel that is already visible, so a caller must not wait for one.
    ui->Open<ShopUI>([&](ShopUI*) { ++calls; });
    w.Step();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"ShopUI.OnInit", "ShopUI.OnShow"}));

    shop->Hide();
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    // Takes the place above the hidden shop, which leaves the next open something to prove: the
    // shop has to move from index 0 to 1.
    RankUI* rank = OpenNow<RankUI>();
    journal.clear();
    ui->Open<ShopUI>([&](ShopUI* panel) {
        ++calls;
        EXPECT_EQ(panel, shop);
    });
    EXPECT_EQ(calls, 1); // cached and alive: at once
    // OnInit belongs to the creation of a panel and is not run again when a hidden one comes back.
    EXPECT_EQ(journal, std::vector<std::string>{"ShopUI.OnShow"});
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    EXPECT_EQ(ui->LayerRoot(UILayer::Middle)->GetChild(1), shop->transform());
    EXPECT_EQ(ui->LayerRoot(UILayer::Middle)->GetChild(0), rank->transform());
}

TEST_F(UIManagerTest, TwoOpensBeforeTheTemplateArrivesMakeOnePanelAndCallTheFirstBack) {
    LogCapture log;
    int first = 0, second = 0;
    ui->Open<ShopUI>([&](ShopUI*) { ++first; });
    ui->Open<ShopUI>([&](ShopUI*) { ++second; });
    // The text says that ShopUI is being loaded. The second request is turned away with this line
    // and its callback is dropped.
    EXPECT_EQ(log.Count(LogLevel::Info, "ShopUI正在加载中."), 1);
    // More steps than loading needs, to leave room for a second panel to turn up if one had been
    // requested.
    w.Step(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(ChildrenNamed(UILayer::Middle, "ShopUI"), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"ShopUI.OnInit", "ShopUI.OnShow"}));
}

TEST_F(UIManagerTest, CloseOtherKeepsOnePanelAndMayDropTheOthersTemplates) {
    HomeUI* home = OpenNow<HomeUI>();
    ShopUI* shop = OpenNow<ShopUI>();
    // A Ref turns false once its object is destroyed, so it can be tested after the raw pointer
    // has become useless.
    Ref<GameObject> shopObject(shop->gameObject());
    ASSERT_NE(OpenNow<RankUI>(), nullptr);
    journal.clear();

    ui->CloseOther<HomeUI>(true);
    // A panel goes through both hooks before the next one is touched, and the kept one hears
    // nothing.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"RankUI.OnClose", "RankUI.Dispose", "ShopUI.OnClose", "ShopUI.Dispose"}));
    // True without a step in between, so the object is gone as soon as CloseOther returns and
    // pointers to the panel must not be used after it.
    EXPECT_FALSE(shopObject);
    EXPECT_EQ(ui->GetBase<HomeUI>(), home);
    EXPECT_EQ(ui->GetBase<ShopUI>(), nullptr);
    // The template went with it: opening loads it again, on a later frame.
    ShopUI* again = nullptr;
    ui->Open<ShopUI>([&](ShopUI* panel) { again = panel; });
    EXPECT_EQ(again, nullptr);
    w.Step();
    EXPECT_NE(again, nullptr);

    // Without clearing, the templates stay and panels open at once.
    ui->CloseOther<HomeUI>(false);
    again = nullptr;
    ui->Open<ShopUI>([&](ShopUI* panel) { again = panel; });
    EXPECT_NE(again, nullptr);
    ui->CloseAll();
    EXPECT_EQ(ui->GetBase<HomeUI>(), nullptr);
    HomeUI* reopened = nullptr;
    ui->Open<HomeUI>([&](HomeUI* panel) { reopened = panel; });
    EXPECT_NE(reopened, nullptr); // CloseAll keeps the templates too
}

TEST_F(UIManagerTest, ClosingCallsOnCloseThenDisposeAndGivesTheHeldPicturesBack) {
    // The test's own reference. It makes the counts 2 with the panel open and 1 after closing, and
    // keeps the sprite valid for asking.
    auto picture = catalog.LoadNow<Sprite>(kPicture);
    RankUI* rank = OpenNow<RankUI>();
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(catalog.ReferenceCount(picture.get()), 2);
    Ref<GameObject> rankObject(rank->gameObject());
    journal.clear();
    rank->Close();
    EXPECT_EQ(journal, (std::vector<std::string>{"RankUI.OnClose", "RankUI.Dispose"}));
    EXPECT_FALSE(rankObject);
    EXPECT_EQ(catalog.ReferenceCount(picture.get()), 1);

    LogCapture log;
    // Both lines say that the panel has not been instantiated and cannot be closed. Closing by
    // class and by name end in the same error, even for a name that was never registered.
    ui->Close<RankUI>();
    ui->Close("SettingUI");
    EXPECT_EQ(log.Count(LogLevel::Error, "面板RankUI还未实例化,不能被关闭."), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "面板SettingUI还未实例化,不能被关闭."), 1);
}

TEST_F(UIManagerTest, APanelWhoseTemplateFailsCanBeAskedForAgain) {
    LogCapture log;
    ui->Open("MissingUI");
    w.Step();
    EXPECT_EQ(log.Count(LogLevel::Error, "Asset not found: UI/MissingUI.prefab"), 1);
    // The failed load must have cleared the "loading" mark. If it had stayed, this call would log
    // the loading line and the error count would remain at 1.
    ui->Open("MissingUI");
    w.Step();
    EXPECT_EQ(log.Count(LogLevel::Info, "MissingUI正在加载中."), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "Asset not found: UI/MissingUI.prefab"), 2);
}

TEST_F(UIManagerTest, APanelClosedWhileLoadingIsNotMadeWhenItsTemplateArrives) {
    int calls = 0;
    ui->Open<ShopUI>([&](ShopUI*) { ++calls; });
    EXPECT_EQ(ui->GetBase<ShopUI>(), nullptr); // still loading
    // Calls the pending open off. The template still arrives and is cached, but no panel is made
    // from it and the callback is dropped.
    ui->Close<ShopUI>();
    w.Step();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ChildrenNamed(UILayer::Middle, "ShopUI"), 0);
    ui->Open<ShopUI>([&](ShopUI*) { ++calls; });
    EXPECT_EQ(calls, 1); // the template was kept
}

TEST_F(UIManagerTest, PreloadingCachesTheTemplateSoTheFirstOpenIsImmediate) {
    std::vector<std::shared_ptr<Template>> arrived;
    ui->PreLoadRes<HomeUI>([&](std::shared_ptr<Template> loaded) { arrived.push_back(loaded); });
    // Asked for before the first request has arrived, so two loads are under way for one template.
    ui->PreLoadRes<HomeUI>([&](std::shared_ptr<Template> loaded) { arrived.push_back(loaded); });
    w.Step();
    ASSERT_EQ(arrived.size(), 2u);
    ASSERT_NE(arrived[0], nullptr);
    EXPECT_EQ(arrived[1], arrived[0]);                      // both callers get the cached one
    // The catalog counts loads and not shared_ptr copies: `arrived` holds two copies, yet the
    // count is 1, for the manager's cache.
    EXPECT_EQ(catalog.ReferenceCount(arrived[0].get()), 1); // the second copy went back
    HomeUI* home = nullptr;
    ui->Open<HomeUI>([&](HomeUI* panel) { home = panel; });
    EXPECT_NE(home, nullptr);
    // A template that does not load still answers, with nothing.
    bool answered = false;
    // Becomes true only if the callback comes and brings null, so a missing answer fails the test
    // as well.
    ui->PreLoadRes("MissingUI", [&](std::shared_ptr<Template> loaded) { answered = loaded == nullptr; });
    w.Step();
    EXPECT_TRUE(answered);
}

TEST_F(UIManagerTest, APanelOfAnotherClassThanOpenedIsAnErrorNotACallback) {
    // Takes the place of the template the fixture registered under this name.
    RegisterPanel<ShopUI>(catalog, "RankUI", UILayer::Middle); // the wrong class behind the key
    LogCapture log;
    int calls = 0;
    ui->Open<RankUI>([&](RankUI*) { ++calls; });
    w.Step();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "UI/RankUI.prefab holds another panel class than RankUI"), 1);
    // The panel of the wrong class is not kept either, so a later lookup does not come upon it.
    EXPECT_EQ(ui->GetBase<RankUI>(), nullptr);
}

TEST_F(UIManagerTest, ShowAndHideByNameRunTheHooksAndIgnoreUnknownNames) {
    ShopUI* shop = OpenNow<ShopUI>();
    journal.clear();
    ui->HideUI("ShopUI");
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    ui->ShowUI<ShopUI>();
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    // The class is registered but no panel of it is open. Neither call may create one or add to
    // the journal.
    ui->HideUI("RankUI");
    ui->ShowUI("RankUI");
    EXPECT_EQ(journal, (std::vector<std::string>{"ShopUI.OnHide", "ShopUI.OnShow"}));
    EXPECT_EQ(ui->GetBase<RankUI>(), nullptr);
    EXPECT_EQ(ui->GetBase<HomeUI>(), nullptr);
}

TEST_F(UIManagerTest, CodeBelowTheScreensOpensPanelsThroughThePanelOpener) {
    Component* opened = nullptr;
    // The opener takes a name and hands back a plain Component, so its callers need not know the
    // panel classes; the cast below checks what was really made.
    VantaFramework::PanelOpener::Open(w.world(), "ShopUI", [&](Component* panel) { opened = panel; });
    w.Step();
    EXPECT_NE(dynamic_cast<ShopUI*>(opened), nullptr);
}

TEST_F(UIManagerTest, AnInstanceAskedForFirstMakesItsOwnLayersAndASceneCopyStandsBack) {
    std::vector<std::string> layers;
    for (int i = 0; i < 4; ++i) {
        Canvas* canvas = ui->LayerRoot(static_cast<UILayer>(i))->gameObject()->GetComponent<Canvas>();
        ASSERT_NE(canvas, nullptr);
        // The value of a UILayer is also the sorting order of its canvas, so changing the order of
        // the enumerators changes what covers what.
        EXPECT_EQ(canvas->sortingOrder(), i);
        layers.push_back(canvas->gameObject()->name());
    }
    EXPECT_EQ(layers, (std::vector<std::string>{"Bottom", "Middle", "Top", "Tip"}));
    ASSERT_NE(ui->effectRoot(), nullptr);
    EXPECT_NE(ui->effectRoot()->Find("CoinTarget"), nullptr);
    EXPECT_NE(ui->effectRoot()->Find("DiamondTarget"), nullptr);

    LogCapture log;
    // Asking for another manager gives back the existing one, so the caller may go on with the
    // result either way.
    EXPECT_EQ(VantaFramework::CreateUIManager(), ui);
    EXPECT_EQ(log.Count(LogLevel::Warning, "A UIManager exists already; the new copy is dropped"), 1);
    // Kept across scene loads, with its panels.
    ShopUI* shop = OpenNow<ShopUI>();
    w.world().ReplaceScenes("Game");
    w.Step();
    EXPECT_EQ(Korvo::UI(), ui);
    EXPECT_EQ(ui->GetBase<ShopUI>(), shop);
}

TEST(UIManagerScene, TheFirstScenesCopyBecomesTheInstance) {
    Testing::TestWorld w;
    // Nothing has asked for the manager in this world yet, so the copy made here meets no rival.
    UIManager* made = VantaFramework::CreateUIManager();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(UIManager::Instance(), made);
    EXPECT_EQ(made->gameObject()->name(), "UIManager");
    EXPECT_EQ(made->tip()->transform()->parent(), made->transform());
    EXPECT_EQ(made->transform()->childCount(), 5); // four layers and the effect root, nothing made twice
}

TEST(UIManagerScene, ACopyMadeInsideASceneBuildIsTheInstanceAtOnce) {
    Testing::TestWorld w;
    LogCapture log;
    UIManager* made = nullptr;
    {
        Engine::ConstructionScope scope(w.world()); // as a scene's build runs
        made = VantaFramework::CreateUIManager();
        // Asking while the build is still running must find the copy just made. Making another one
        // would leave two managers, and the step below would bring the warning that one of them is
        // dropped.
        EXPECT_EQ(Korvo::UI(), made);
    }
    w.Step();
    EXPECT_EQ(UIManager::Instance(), made);
    EXPECT_EQ(log.Count(LogLevel::Warning, "A UIManager exists already; the new copy is dropped"), 0);
    EXPECT_EQ(w.world().FindByName("UIManager"), made->gameObject());
    EXPECT_EQ(made->transform()->childCount(), 5);
}

namespace {

/// A UI manager in a world whose active scene is chosen, with the pools and the news strip.
class FurnitureTest : public UIManagerTest {
protected:
    // The base constructor has run by now, so the manager exists already. It gets by without these
    // templates until they are asked for.
    FurnitureTest() {
        Testing::RegisterPoolTemplates(catalog);
        catalog.RegisterTemplate(UIManager::kBroadcastKey, [] { return GameObject::CreateUI("Obj_Broadcast"); });
        ExitDialogHooks();
    }
    void ExitDialogHooks() {
        // The lambdas read the members when they are called, so a test can change `hasExit` after
        // the hooks are installed.
        VantaFramework::ExitDialog::Install(w.world(), {[this] { return hasExit; }, [this] { ++exits; }});
    }
    // Replaces the plain click effect from the constructor by one with a skeleton. Call it before
    // InitPools, which loads the templates. The skeleton data is loaded once and shared by all
    // instances.
    void UseClickEffectWithSkeleton() {
        auto data = SkeletonData::Load(catalog, "Skeleton/UI_ItemTip.skel");
        ASSERT_NE(data, nullptr);
        catalog.RegisterTemplate("UI/UIItem/Obj_ClickEffect", [data] {
            GameObject* go = GameObject::CreateUI("Obj_ClickEffect");
            go->AddComponent<SkeletonAnimation>()->SetSkeletonData(data);
            return go;
        });
    }
    void InitPools() {
        Korvo::Pool()->Init();
        // Init only asks for the templates; they arrive during this step.
        w.Step();
    }
    // Down and up at the same point make a tap. The events are processed at once, but the caller
    // still has to step the world before looking for the effect.
    void Press(Vector2 at) {
        EventSystem::Of(w.world()).Process({kMousePointerId, PointerPhase::Down, at});
        EventSystem::Of(w.world()).Process({kMousePointerId, PointerPhase::Up, at});
    }
    // Effects given back to the pool no longer hang under the Tip layer, so the result holds those
    // still playing.
    std::vector<GameObject*> ClickEffects() const {
        std::vector<GameObject*> out;
        for (Transform* child : ui->LayerRoot(UILayer::Tip)->children()) {
            if (child->gameObject()->name() == "Obj_ClickEffect") out.push_back(child->gameObject());
        }
        return out;
    }

    bool hasExit = true;
    int exits = 0;
};

} // namespace

TEST_F(FurnitureTest, TheNewsStripComesEveryFifteenSecondsOfGameTimeInTheHomeSceneOnly) {
    w.world().ReplaceScenes(UIManager::kHomeScene);
    // Just short of the first interval; the next step goes to 15.1 seconds, and 15 more to 30.1,
    // past the second.
    w.StepSeconds(14.9);
    EXPECT_EQ(ChildrenNamed(UILayer::Tip, "Obj_Broadcast"), 0);
    w.StepSeconds(0.2);
    EXPECT_EQ(ChildrenNamed(UILayer::Tip, "Obj_Broadcast"), 1);
    w.StepSeconds(15);
    EXPECT_EQ(ChildrenNamed(UILayer::Tip, "Obj_Broadcast"), 2);
    w.world().ReplaceScenes("Game");
    // Long enough for two more strips, which must not come outside the home scene.
    w.StepSeconds(40);
    EXPECT_EQ(ChildrenNamed(UILayer::Tip, "Obj_Broadcast"), 2);
    // Back home long after the last one: one at once. Then game time, not real time: a paused
    // game brings no more.
    w.world().ReplaceScenes(UIManager::kHomeScene);
    w.Step(2); // asked for, then arrived
    EXPECT_EQ(ChildrenNamed(UILayer::Tip, "Obj_Broadcast"), 3);
    // Game time stands still from here on while the steps go on, so the 40 seconds below count for
    // nothing.
    Time::SetTimeScale(0);
    w.StepSeconds(40);
    EXPECT_EQ(ChildrenNamed(UILayer::Tip, "Obj_Broadcast"), 3);
}

TEST_F(FurnitureTest, ATapInTheHomeScenePlaysTheClickEffectWhereItLandsAndGivesItBack) {
    UseClickEffectWithSkeleton();
    InitPools();
    w.world().ReplaceScenes(UIManager::kHomeScene);
    Press({300, 200});
    w.Step();
    std::vector<GameObject*> effects = ClickEffects();
    ASSERT_EQ(effects.size(), 1u);
    Transform* effect = effects[0]->transform();
    EXPECT_EQ(effect->position(), (Vector3{300, 200, 0})); // canvas world coordinates are screen pixels
    EXPECT_EQ(effect->localScale(), Vector3::one());
    EXPECT_EQ(ui->LayerRoot(UILayer::Tip)->GetChild(ui->LayerRoot(UILayer::Tip)->childCount() - 1), effect);
    auto* skeleton = effects[0]->GetComponent<SkeletonAnimation>();
    EXPECT_EQ(skeleton->CurrentAnimation(0), UIManager::kClickAnimation);
    w.StepSeconds(1.1);
    // The tap's own step and 1.1 seconds stay below the 1200 ms; the next 0.2 go beyond them.
    EXPECT_EQ(ClickEffects().size(), 1u);
    w.StepSeconds(0.2);
    EXPECT_EQ(ClickEffects().size(), 0u); // back in the pool after 1200 ms
}

TEST_F(FurnitureTest, OutsideTheHomeSceneNoTapEffectsButTheBackKeyStillReachesThePlatform) {
    InitPools(); // the plain click effect has no skeleton: a tap at home must not mind
    w.world().ReplaceScenes("Game");
    Press({300, 200});
    // The tap is tied to the home scene, but the back key is not: the exit hook must be called
    // from "Game" too.
    FrameInput::Of(w.world()).ReportBackKey();
    w.Step();
    EXPECT_EQ(ClickEffects().size(), 0u);
    EXPECT_EQ(exits, 1);

    hasExit = false;
    FrameInput::Of(w.world()).ReportBackKey();
    w.Step();
    EXPECT_EQ(exits, 1); // no exit dialog on this platform

    // Starts here so that only the tap at home is covered; an effect without a skeleton still has
    // to appear, and without a complaint.
    LogCapture log;
    w.world().ReplaceScenes(UIManager::kHomeScene);
    Press({10, 10});
    w.Step();
    EXPECT_EQ(ClickEffects().size(), 1u);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, ""), 0);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, ""), 0);
}
