/*
 * Starts a battle without the matchmaking screen: sets the mode, draws the participants, opens the
 * replay and loads the scene, whose GameManager receives the same list.
 */
#include "screens/flow/quick_match.h"

#include "battle/core/game_data.h"
#include "battle/match/game_manager.h"
#include "battle/match/roster.h"
#include "engine/asset/scene_load.h"
#include "engine/core/log.h"
#include "framework/core/korvo.h"
#include "screens/flow/match_replays.h"

#include <memory>
#include <string>
#include <vector>

namespace Scrapfur {

void StartQuickMatch(GameModelType mode) {
    Engine::Log::Info("Quick match: " + std::string(NameOf(mode)));
    GameData::Set(mode, TemeTypeOf(mode));
    std::vector<RoleData> participants = Roster::GetRoleData(ParticipantCountOf(mode));
    // Must stay ahead of the load below, which moves the participants into its callback and leaves
    // this vector without them.
    MatchReplays::Of(Engine::World::Current()).BeginMatch(mode, participants);
    VantaFramework::Korvo::Asset()->LoadSceneAsync(
        "Game", [participants = std::move(participants)](std::shared_ptr<Engine::SceneLoad> load) {
            // Looked up inside the callback because the manager that counts is the one present
            // once the scene has loaded.
            GameManager* gm = GameManager::Instance.get();
            if (!load) return; // the catalogue has named the scene
            if (!gm) {
                Engine::Log::Error("The scene \"Game\" has no GameManager");
                return;
            }
            gm->Init(participants);
        });
}

} // namespace Scrapfur
