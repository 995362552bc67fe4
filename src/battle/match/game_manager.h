#pragma once

#include "battle/core/battle_enums.h"
#include "battle/core/i_match.h"
#include "battle/core/role_data.h"
#include "battle/core/score.h"
#include "battle/hud/hud_handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/routine/routine.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class CameraFollow;
class GameObject;
class Transform;
} // namespace Engine

namespace Scrapfur {

class IBattleScreens;
class MapCfg;
class Role;
class Unit;

/// How a match ended, kept for the runner and the tests (the screens read the controller's own fields).
struct MatchResult {
    bool decided = false;
    bool isWin = false;
    std::vector<Engine::Ref<Role>> roleCtrls; // the result list handed to the podium
    std::string endReason;                    // see the End* constants of GameManager
    double endTime = 0;                       // game seconds when End was set
};

/// Runs one match: loads the arena and the fighters, places them, runs the start sequence, counts
/// kills, checks the end of the match, schedules rebirths and relays what the HUD shows. One per
/// "Game" scene; everything it starts dies with the scene. The mode operations live in modes/.
/// The battle's entities see it only as IMatch.
class GameManager : public Engine::Component, public IMatch {
public:
    /// The one controller; empty before the scene exists and after it is left.
    static inline Engine::Ref<GameManager> Instance;

    // Set by the scene.
    Engine::Ref<Engine::Transform> mapRoot;   // parent of the loaded arena
    Engine::Ref<Engine::Transform> roleRoot;  // parent of the fighters and the zombies
    Engine::Ref<Engine::CameraFollow> camera; // with a CameraConfiner on the same object

    /// One entry per fighter, in the order the fighters finished loading.
    std::vector<Score> roleScoreDic;
    Engine::Ref<Role> player;
    /// The fighters in participant order (not load order); empty slots while loading.
    std::vector<Engine::Ref<Role>> roleList;
    GameStatue gameStatue = GameStatue::Start;
    Engine::Ref<MapCfg> m_MapCfg;
    /// The HUD; empty until it opens (relays before that are dropped).
    HudHandle m_PlayUI;
    std::vector<RoleData> m_RoleData;
    /// Whole seconds of real time since start-up, when the HUD opened.
    int m_StartTime = 0;
    int m_LoadComplete = 0;
    Engine::RoutineHandle m_BlastTimer;
    int blueFlagScore = 0;
    int redFlagCount = 0;

    /// Filled when an end condition ends the match.
    MatchResult result;

    // Why a match ended (MatchResult::endReason).
    static constexpr const char* EndKills = "kills";           // Single, Team, OuterSpace, Grenades
    static constexpr const char* EndPlantClock = "plantClock"; // Blast: nobody planted in time
    static constexpr const char* EndBombExploded = "bombExploded";
    static constexpr const char* EndDefused = "defused";
    static constexpr const char* EndCaptures = "captures";
    static constexpr const char* EndSurvivalClock = "survivalClock";

    void Awake() override;
    void OnDestroy() override;

    GameStatue Statue() const override { return gameStatue; }
    Role* Player() const override;
    Engine::Transform* MapRoot() const override;

    /// Called once by matchmaking after the scene has loaded: starts loading the match.
    void Init(std::vector<RoleData> datas);

    /// A fighter killed a zombie.
    void Kill(Role* kill) override;
    /// A fighter killed a fighter (after the victim's death handling updated the killer).
    void Kill(Role* kill, Role* killed) override;
    void RebirthRole(Role* role, bool immediatelyRebirth) override;
    /// The nearest living fighter, or nullptr; on equal distance the earlier in roleList.
    Unit* GetNearestUnit(Unit* caller) const override;
    void ShowRoleDeadMask(Role* role) override;
    void HideRoleDeadMask(Role* role);
    void ShowCountdownDeathWnd(float rebirthTime) override;
    void ShowZombieModeDeadWindow() override;
    void SetCameraTarget(Engine::Transform* target) override;
    void CheckGameOver();

    // Display relays: forwarded unchanged to the HUD.
    void LoadRoleHpItem(Role* role) override;
    void LoadZombieHpItem(Unit* unit) override;
    void HideHpItem(Unit* unit) override;
    void ShowHpItem(Unit* unit) override;
    void HpItem_Reload(Unit* unit) override;
    void HpItem_SetHp(Unit* unit, float value) override;
    void HpItem_SetShield(Unit* unit, float value) override;
    void SetReloadGunStatus(Unit* unit, bool isShow) override;
    /// `value` is rounded down to a whole number first.
    void JumpHp(Unit* unit, float value, Engine::Vector3 pos) override;
    void PlayGetItemTips(ItemType itemType, Unit* unit) override;
    void PlayReloadAni(float reloadTime) override;
    void ShowTips(const std::string& text) override;
    void VoiceBroadcast(VoiceBroadcastType type) override;
    void ConnectControls(Role* role) override;

    // Score queries.
    /// All scores by kills, highest first; equal kills keep the load-completion order.
    std::vector<Score> GetSortScore() const;
    Role* GetMvp() const;
    int GetAllScore(TeamType teamType) const;
    /// What decides a Single match: the player's kills and the most kills of any other fighter.
    std::pair<int, int> GetSingleScore() const;
    /// The player's entry; an empty Score (with an error line) before the player has loaded.
    Score GetPlayerScore() const;
    /// The entry of a fighter, or nullptr.
    Score* FindScore(const Role* role);

    // Modes (modes/*.cpp).
    void InitOuterSpace();
    void InstallBombCountDown();
    void UnInstallBombCountDown() override;
    void Blast_GameOver(BlastTeamType blastTeamType) override;
    void ShowBlastBtn() override;
    void HideBlastBtn() override;
    void ShowFlag(TeamType teamType) override;
    Engine::Vector3 GetBlueBasePosition() const override;
    Engine::Vector3 GetRedBasePosition() const override;
    void UpdateCaptureFlagScore(TeamType teamType) override;
    void CK_CaptureFlagGameOver();
    void StartZombieModeCountDown();
    void CreateSingleZombie();
    void CreateWaveZombie(int min, int max);
    void ActivateZombie(Engine::GameObject* zombieObj, Engine::Vector3 bornPoint);
    void Zombie_GameOver();

    // The arena, read only through these (match_arena.cpp). Empty or null before it loads.
    const std::vector<Engine::Ref<Engine::Transform>>& RandomBornPoints() const;
    const std::vector<Engine::Ref<Engine::Transform>>& BlueBornPoints() const;
    const std::vector<Engine::Ref<Engine::Transform>>& RedBornPoints() const;
    const std::vector<Engine::Ref<Engine::Transform>>& ZombieBornPoints() const;
    Engine::Transform* BombSite() const;
    /// The team's flag position (its first child is the team's flag).
    Engine::Transform* FlagPos(TeamType teamType) const;
    Engine::Transform* BasePos(TeamType teamType) const;
    /// A rebirth point for the team (MapCfg.GetRandomBornPoint).
    Engine::Vector3 RandomBornPoint(TeamType teamType) const;

private:
    /// Keeps the MapCfg on the arena's root in m_MapCfg; false (with an error line) without one.
    bool ReadArena(Engine::GameObject* map);
    void PlayBombEffect();

    // Loading and start (match_loading.cpp).
    void LoadMap();
    void OnMapLoaded(Engine::GameObject* map);
    void LoadRole();
    void OnRoleLoaded(size_t slot, Engine::GameObject* body);
    void CheckLoadRole();
    void SetPosition();
    Engine::Routine StartSequence();
    void OnHudOpened(IBattleHud* hud);
    void OnCountDownDone();
    void InitModel();

    // Score and end checks (match_score.cpp).
    void CK_SingleScore();
    void CK_TeamScore();
    /// The caller has set End. `endReason` goes into `result`.
    void GameOver(const std::vector<Role*>& roleCtrls, bool isWin, const char* endReason);
    Engine::Routine OpenGameOverLater(std::vector<Engine::Ref<Role>> roleCtrls, bool isWin);
    /// The fighters of team `first`, then the others, each group in roleList order.
    std::vector<Role*> TeamFirst(TeamType first) const;

    // Rebirths and masks (match_rebirth.cpp).
    Engine::Routine RebirthLater(Engine::Ref<Role> role, bool immediatelyRebirth);
    Engine::Routine HideDeadMaskLater(Engine::Ref<Role> role, float seconds);

    // Mode clocks (modes/*.cpp).
    Engine::Routine PlantClock();
    Engine::Routine FuseClock();
    Engine::Routine SurvivalClock();
    /// Blast_GameOver with the reason the clock or the bomb knows.
    void EndBlast(BlastTeamType winner, const char* endReason);

    IBattleScreens& screens() const;
};

} // namespace Scrapfur
