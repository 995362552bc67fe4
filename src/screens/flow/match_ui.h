#pragma once

#include "battle/core/role_data.h"
#include "battle/hud/i_battle_screens.h"
#include "data/save/save_records.h"
#include "data/tables/role_table.h"
#include "engine/core/math.h"
#include "engine/object/object.h"
#include "engine/routine/routine.h"
#include "framework/ui/base_ui.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Image;
class SkeletonAnimation;
class Transform;
} // namespace Engine

namespace Scrapfur {

/// The matchmaking screen: builds the match's participants (the player first, then bots), shows
/// their heads arriving one by one at random pauses as if players were joining, then loads the
/// scene "Game" and hands the participants to its controller. It stays open over the battle
/// scene: the controller's start sequence plays its transition (PlayCutTo, CloseBG, through the
/// world's battle screens) and then closes every panel.
class MatchUI : public VantaFramework::BaseUI {
public:
    static constexpr int kMaxRoles = 6;
    static constexpr const char* kGameScene = "Game";
    static constexpr const char* kCutAnimation = "start";
    /// Game seconds between the last head's arrival and the scene load.
    static constexpr float kSceneDelay = 1.0f;

    /// Smallest and largest pause between two head reveals, in game seconds.
    Engine::Vector2 loadInterval{0.25f, 0.8f};
    Engine::Ref<Engine::GameObject> bg;
    /// One row of slots: free-for-all and zombie survival.
    Engine::Ref<Engine::Transform> match1;
    /// Three against three, slot 0 the player: the team modes.
    Engine::Ref<Engine::Transform> match2;
    /// A three-slot layout no reveal uses; hidden with the others.
    Engine::Ref<Engine::Transform> match3;
    /// The transition over the whole view when the match starts.
    Engine::Ref<Engine::SkeletonAnimation> cutTo;
    std::vector<RoleData> m_RoleDatas;
    /// The head images, whose pictures go back at disposal.
    std::vector<Engine::Ref<Engine::Image>> m_RoleHeadList;
    Table::SaveWeaponTable m_PlayerSelectSaveWeaponTable;
    Table::RoleTable m_PlayerSelectRoleCfg;
    /// Participants of the match, at most kMaxRoles.
    int m_TargetCount = 0;
    /// Head pictures arrived so far.
    int m_Counter = 0;

    void Awake() override;
    /// Starts matchmaking for `roleCount` participants: the reveal of the match's grouping
    /// (GameData), and the match report.
    void Init(int roleCount);
    void OnShow() override;
    void Dispose() override;

    static std::vector<RoleData> GetRoleData(int roleCount);
    static std::vector<RoleData> FakeRoleData(int gunID, int gunLv, int count);
    static std::vector<int> MatchRoleID();
    /// The "imgRoleIcon" of the first `length` slots under trs's "content", each slot made
    /// visible; a missing slot or image is an empty entry.
    std::vector<Engine::Image*> GetImages(Engine::Transform* trs, int length);

    Engine::Routine Model1();
    Engine::Routine Model2();
    /// One more head has arrived; the last one starts LoadScene.
    void CheckLoadProcess();
    Engine::Routine LoadScene();

    /// Shows the transition and plays it once; complete when it has played (or at once without
    /// its skeleton, so a match never waits on a missing picture).
    std::shared_ptr<IBattleScreens::CutTo> PlayCutTo();
    /// Hides the background and the slot layouts: only the transition covers the view.
    void CloseBG();

private:
    /// Loads record `index`'s head into `slot`; its arrival counts towards the scene load.
    void RevealHead(Engine::Image* slot, int index);
    Engine::WaitForSeconds RandomPause() const;

    bool m_SceneLoading = false;
};

} // namespace Scrapfur
