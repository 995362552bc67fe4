/*
 * Brings a match from its participant list to the first moment of play. Control runs through a
 * chain of callbacks: the arena loads first, then all fighter bodies in parallel, and the last
 * body to arrive places everybody and starts the opening coroutine. That coroutine opens the HUD,
 * whose callback starts the count-down, whose end sets the match running and wakes the fighters.
 * The asynchronous callbacks hold a Ref to the controller and do nothing if it is gone by then.
 */
#include "battle/match/game_manager.h"

#include "battle/core/game_data.h"
#include "battle/hud/i_battle_screens.h"
#include "battle/match/match_recording.h"
#include "battle/role/role.h"
#include "data/tables/constants.h"
#include "engine/camera/camera_confiner.h"
#include "engine/camera/camera_follow.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/emathf.h"
#include "framework/core/korvo.h"

#include <fmt/format.h>

namespace Scrapfur {

namespace {

// Range leaves out its upper bound, so with a count of 5 the default case draws maps 1 to 5, while
// Blast draws 1 to 4.
std::string MapKey() {
    switch (GameData::gameModelType) {
    case GameModelType::Biochemical: return "Map/Map_Zombie";
    case GameModelType::OuterSpace: return "Map/Map_Moon";
    case GameModelType::Blast: return "Map/Map" + std::to_string(Engine::Random::Range(1, Constants::AllMapCount));
    default: return "Map/Map" + std::to_string(Engine::Random::Range(1, Constants::AllMapCount + 1));
    }
}

/// The arena's outline: the polygon on its root, else the first one below it.
Engine::PolygonCollider2D* Outline(Engine::GameObject* map) {
    if (auto* own = map->GetComponent<Engine::PolygonCollider2D>()) return own;
    return map->GetComponentInChildren<Engine::PolygonCollider2D>(true);
}

/// The born point for slot `i`, or nullptr (with an error line) when the arena has too few.
Engine::Transform* BornPoint(const std::vector<Engine::Ref<Engine::Transform>>& points, size_t i, const char* kind) {
    // Covers both an index past the end and an empty slot within the list, so callers need to test
    // just the returned pointer.
    if (i < points.size() && points[i]) return points[i].get();
    Engine::Log::Error(
        fmt::format("GameManager: the arena has no {} born point {} ({} in all)", kind, i, points.size()));
    return nullptr;
}

} // namespace

void GameManager::LoadMap() {
    Engine::Ref<GameManager> self(this);
    VantaFramework::Korvo::Asset()->LoadTemplateAsync(MapKey(), mapRoot.get(), [self](Engine::GameObject* map) {
        if (GameManager* gm = self.get()) gm->OnMapLoaded(map);
    });
}

void GameManager::OnMapLoaded(Engine::GameObject* map) {
    if (!map) return; // the catalogue has said why; the match never starts
    map->transform()->SetLocalPosition(Engine::Vector3::zero());
    map->transform()->SetLocalScale(Engine::Vector3::one());
    // The result is not needed here: without a MapCfg, loading still goes on and SetPosition
    // leaves the fighters where they were loaded.
    ReadArena(map);
    if (Engine::CameraFollow* rig = camera.get()) {
        if (auto* confiner = rig->GetComponent<Engine::CameraConfiner>()) confiner->SetBoundingShape(Outline(map));
    }
    // Fighters are requested after the arena has been read, so the born points are known by the
    // time the last body arrives and SetPosition needs them.
    LoadRole();
}

void GameManager::LoadRole() {
    // The list gets its full size before any request goes out, because a callback writes straight
    // to its own slot and bodies can finish in any order.
    roleList.assign(m_RoleData.size(), {});
    Engine::Ref<GameManager> self(this);
    for (size_t j = 0; j < m_RoleData.size(); ++j) {
        VantaFramework::Korvo::Asset()->LoadTemplateAsync("Role/Role_" + m_RoleData[j].roleTable.Res, roleRoot.get(),
                                                          [self, j](Engine::GameObject* body) {
                                                              if (GameManager* gm = self.get())
                                                                  gm->OnRoleLoaded(j, body);
                                                          });
    }
}

void GameManager::OnRoleLoaded(size_t slot, Engine::GameObject* body) {
    if (!body) return; // the catalogue has said why; the match never starts
    Role* role = body->GetComponent<Role>();
    if (!role) {
        Engine::Log::Error("GameManager: the fighter body " + body->name() + " has no Role");
        // Leaving before CheckLoadRole keeps the count one short, so the start sequence does not
        // run.
        return;
    }
    body->transform()->SetLocalScale(Engine::Vector3::one());
    body->transform()->SetLocalRotation(Engine::Quaternion::identity());
    role->Init(m_RoleData[slot]);
    roleList[slot] = role;
    // Appended in order of arrival, unlike roleList, so an index into one list is not valid for
    // the other.
    roleScoreDic.push_back({role, 0, 0});
    if (role->isPlayer) {
        VantaFramework::Korvo::Audio()->SetAudioListenerParent(role->transform());
        player = role;
        SetCameraTarget(role->transform());
    }
    CheckLoadRole();
}

// Counts one arrival per call. The last expected one passes the test, so the sorting offsets are
// added once and a single start sequence is launched.
void GameManager::CheckLoadRole() {
    ++m_LoadComplete;
    if (m_LoadComplete != static_cast<int>(m_RoleData.size())) return;
    // Later fighters draw above earlier ones; the hidden dead eyes take their share too.
    for (size_t i = roleList.size(); i-- > 0;) {
        Role* role = roleList[i].get();
        if (!role) continue;
        Engine::GameObject* deadEyes = role->objEye_Dead.get();
        if (deadEyes) deadEyes->SetActive(true);
        // Slot i adds 10 × i to its sprites: order 3 in slot 2 becomes 23, and slot 0 stays as it
        // is. Neighbouring fighters remain cleanly layered as long as the bodies' own orders stay
        // within a span of ten.
        for (auto* sprite : role->gameObject()->GetComponentsInChildren<Engine::SpriteRenderer>(true))
            sprite->SetSortingOrder(sprite->sortingOrder() + 10 * static_cast<int>(i));
        if (deadEyes) deadEyes->SetActive(false);
    }
    SetPosition();
    StartRoutine(StartSequence());
}

void GameManager::SetPosition() {
    if (!m_MapCfg) return;
    size_t n = roleList.size();
    switch (GameData::gameTemeType) {
    case GameTemeType::PVP_Single: {
        // Fighters take their points through a list of random indices, so a slot number says
        // nothing about where its fighter appears.
        std::vector<int> order =
            VantaFramework::EMathf::GetIndexRandomNum(0, static_cast<int>(RandomBornPoints().size()));
        for (size_t i = 0; i < n; ++i) {
            Role* role = roleList[i].get();
            // When the index list is too short, the point becomes the list's length. With 4 points
            // and 4 indices, slot 4 asks for point 4, BornPoint logs the shortage, and that
            // fighter stays where it was loaded.
            size_t point = i < order.size() ? static_cast<size_t>(order[i]) : order.size();
            if (Engine::Transform* at = BornPoint(RandomBornPoints(), point, "random"); at && role)
                role->transform()->SetPosition(at->position());
        }
        break;
    }
    case GameTemeType::PVP_Team:
        for (size_t i = 0; i < n; ++i) {
            Role* role = roleList[i].get();
            // This split must match the one the roster uses for teams. With 6 fighters, slots 0 to
            // 2 take blue points 0 to 2 and slots 3 to 5 take red points 0 to 2; with 5, blue gets
            // 2 and red 3.
            bool blue = i < n / 2;
            Engine::Transform* at =
                blue ? BornPoint(BlueBornPoints(), i, "blue") : BornPoint(RedBornPoints(), i - n / 2, "red");
            if (!role) continue;
            if (at) role->transform()->SetPosition(at->position());
            role->SetLookDir(blue ? Engine::Vector2::right() : Engine::Vector2::left());
        }
        break;
    case GameTemeType::PVE:
        for (size_t i = 0; i < n; ++i) {
            Role* role = roleList[i].get();
            if (Engine::Transform* at = BornPoint(BlueBornPoints(), i, "blue"); at && role)
                role->transform()->SetPosition(at->position());
        }
        break;
    case GameTemeType::None: break;
    }
}

Engine::Routine GameManager::StartSequence() {
    bool zombies = GameData::gameModelType == GameModelType::Biochemical;
    VantaFramework::Korvo::Audio()->PlayBGM(zombies ? "BGM/bgmZombie" : "BGM/bgmGame", true);
    std::shared_ptr<IBattleScreens::CutTo> cutTo = screens().PlayCutTo();
    co_await Engine::WaitForSeconds{0.8f};

    screens().CloseMatchBG();
    // The condition captures the shared pointer by value, which keeps the transition's state alive
    // for as long as the wait polls it.
    Engine::WaitUntil transitionDone{[cutTo] { return cutTo->IsComplete(); }};
    co_await std::move(transitionDone);

    screens().CloseAllPanels();
    if (Engine::CameraFollow* rig = camera.get()) rig->orthographicSize = Constants::GameCameraSize;
    std::vector<Role*> roles;
    for (const auto& r : roleList) roles.push_back(r.get());
    screens().InitScoreUI(roles);
    Engine::Ref<GameManager> self(this);
    screens().OpenPlayUI([self](IBattleHud* hud) {
        if (GameManager* gm = self.get()) gm->OnHudOpened(hud);
    });
}

void GameManager::OnHudOpened(IBattleHud* hud) {
    // Stored before InitUI is called, because the controller's relays drop whatever arrives while
    // this handle is empty.
    m_PlayUI = hud;
    for (const auto& r : roleList)
        if (Role* role = r.get()) role->InitUI();
    // The zero point for the match duration in the end report, so loading and the transition are
    // not counted.
    m_StartTime = static_cast<int>(Engine::Time::realtimeSinceStartup());
    Engine::Ref<GameManager> self(this);
    screens().StartCountDown([self] {
        if (GameManager* gm = self.get()) gm->OnCountDownDone();
    });
}

void GameManager::OnCountDownDone() {
    // The kill-count checks can end a match only in this state, so it is set before the mode's
    // setup and before the fighters are activated.
    gameStatue = GameStatue::Running;
    InitModel();
    for (const auto& r : roleList)
        if (Role* role = r.get()) role->ActivateRole();
    MatchRecording::Start();
}

void GameManager::InitModel() {
    switch (GameData::gameModelType) {
    case GameModelType::Biochemical: StartZombieModeCountDown(); break;
    case GameModelType::OuterSpace: InitOuterSpace(); break;
    case GameModelType::Blast: InstallBombCountDown(); break;
    default: break;
    }
}

} // namespace Scrapfur
