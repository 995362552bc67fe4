#include "screens/flow/flow_hooks.h"

#include "battle/hud/headless_battle_screens.h"
#include "battle/match/game_manager.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "framework/core/korvo.h"
#include "framework/ui/exit_dialog.h"
#include "framework/ui/ui_manager.h"
#include "screens/battle/play_ui.h"
#include "screens/common/back_key.h"
#include "screens/flow/game_to_main_scene_command.h"
#include "screens/flow/match_screens.h"
#include "services/sdk/vanta_sdk.h"

#include <utility>

namespace Scrapfur {

namespace {

constexpr const char* kGameScene = "Game";

bool InMatch(Engine::World& world) { return world.activeSceneName() == kGameScene; }

} // namespace

void MatchEndReturn::Update() {
    // With the result panels installed the summary takes the way home once its reward is
    // claimed; only a run without them (the stand-in screens of tests) comes back from here.
    HeadlessBattleScreens* standIn = MatchScreens::HeadlessInUse(world());
    if (!standIn) return;
    // The stand-in HUD is no managed panel, so the home panel's closing of the others misses it:
    // it goes once the home scene is up.
    if (!InMatch(world()) && standIn->playUI()) standIn->CloseAllPanels();
    GameManager* gm = GameManager::Instance.get();
    if (!gm || !gm->result.decided || m_Returned.get() == gm) return;
    if (Engine::Time::time() - gm->result.endTime < kSecondsAfterEnd) return;
    m_Returned = gm;
    GameToMainSceneCommand().Excute({});
}

void InstallFlowHooks(Engine::World& world) {
    Engine::World* run = &world;
    VantaFramework::ExitDialog::Handler handler;
    // Esc and the device back key: a panel closes first; in a match the leave window opens (or
    // closes again); on the home screen the platform asks about leaving the game.
    handler.hasExit = [run] { return HasPanelToClose() || InMatch(*run) || Vanta::VantaSdk::Instance()->HasExit(); };
    handler.exit = [run] {
        if (CloseTopPanel()) return;
        if (InMatch(*run)) {
            // Once the match is decided (the result screens) and without the battle panel (the
            // stand-in screens) there is nothing to confirm: the key leaves.
            GameManager* gm = GameManager::Instance.get();
            PlayUI* battle = VantaFramework::Korvo::UI()->GetBase<PlayUI>();
            if (battle && !(gm && gm->result.decided)) {
                battle->OnBackKey();
            } else {
                GameToMainSceneCommand().Excute({});
            }
            return;
        }
        Vanta::VantaSdk::Instance()->Exit();
    };
    VantaFramework::ExitDialog::Install(world, std::move(handler));
    MatchScreens::Install(world);

    Engine::GameObject* flow = Engine::GameObject::Create("GameFlow");
    flow->AddComponent<MatchEndReturn>();
    Engine::GameObject::DontDestroyOnLoad(flow);
}

} // namespace Scrapfur
