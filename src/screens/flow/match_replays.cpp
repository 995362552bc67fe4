/*
 * Keeps a match as its generator state, roster, difficulty and inputs, and plays such a record
 * back through the scene "Game". BeginMatch creates the recorder and PlayReplay the driver, and
 * the two do not run together. AfterFrame, hooked to the end of the frame by Of, watches the
 * GameManager for a decided result and finishes whichever is active. Both ways describe the
 * outcome with MatchEndLine, which is what lets a replay be checked against its recording.
 */
#include "screens/flow/match_replays.h"

#include "battle/core/game_data.h"
#include "battle/headless/replay_store.h"
#include "battle/headless/replay_tape.h"
#include "battle/hud/player_input.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "engine/asset/scene_load.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "framework/core/korvo.h"
#include "screens/flow/game_to_main_scene_command.h"
#include "screens/progression/bot_difficulty_setting.h"

#include <fmt/format.h>

namespace Scrapfur {

namespace {
/// Game seconds a replay stays on its end before going home.
constexpr double kReplayEndSeconds = 5.0;
} // namespace

MatchReplays& MatchReplays::Of(Engine::World& world) {
    // The door first: subsystems go in reverse order, and a recording still running when the
    // world ends lets go of the door as it goes.
    PlayerInputs::Of(world);
    MatchReplays& replays = world.GetOrAddSubsystem<MatchReplays>();
    // A negative handle means the hook is not registered yet. Of runs often, also from the handler
    // itself, so without this test AfterFrame would be added again and again.
    if (replays.m_Handler < 0) {
        Engine::World* w = &world;
        replays.m_Handler = world.AddPhaseHandler(Engine::FramePhase::FrameEnd, [w] { Of(*w).AfterFrame(); });
    }
    return replays;
}

// Defined here, where ReplayRecorder and ReplayDriver are complete types; the header only declares
// them, and unique_ptr needs the full type to delete.
MatchReplays::~MatchReplays() = default;

void MatchReplays::BeginMatch(GameModelType mode, const std::vector<RoleData>& participants) {
    // Going on during a replay would reseed the generator that PlayReplay has just restored.
    if (m_Driver) return;
    SetBotDifficulty(StoredBotDifficulty());
    // A seed of the match's own, so its replay needs nothing of what the run drew before.
    const std::uint64_t seed =
        (static_cast<std::uint64_t>(Engine::Random::Global().NextU32()) << 32) | Engine::Random::Global().NextU32();
    // Seeding comes before the state is copied into the header, because PlayReplay restores that
    // state and uses the seed only for its log line.
    Engine::Random::InitState(seed);
    Replay header;
    header.seed = seed;
    header.random = Engine::Random::Global().state();
    header.mode = mode;
    header.difficulty = CurrentBotDifficulty();
    header.roster = participants;
    // Frees the old recorder first. The assignment below builds the new one before it deletes the
    // old, so the two would otherwise overlap on the player-input door.
    m_Recorder.reset();
    Engine::World& world = Engine::World::Current();
    m_Recorder = std::make_unique<ReplayRecorder>(world, std::move(header));
    m_EndedAt = -1;
}

void MatchReplays::PlayReplay(Replay replay) {
    Engine::Log::Info(
        fmt::format("Replay: {} match, seed {}, {} inputs", NameOf(replay.mode), replay.seed, replay.inputs.size()));
    // A match still being recorded is dropped unwritten, since only AfterFrame writes files.
    m_Recorder.reset();
    GameData::Set(replay.mode, TemeTypeOf(replay.mode));
    SetBotDifficulty(replay.difficulty);
    // Restored before the scene loads, so the match's draws start from the recorded state.
    Engine::Random::Global().SetState(replay.random);
    m_Driver = std::make_unique<ReplayDriver>(Engine::World::Current(), replay.inputs);
    m_HandPlaced = false;
    m_EndedAt = -1;
    // Copied before `replay` is moved into m_Playing; the load callback needs a roster of its own.
    std::vector<RoleData> participants = replay.roster;
    m_Playing = std::move(replay);
    VantaFramework::Korvo::Asset()->LoadSceneAsync(
        "Game", [participants = std::move(participants)](std::shared_ptr<Engine::SceneLoad> load) {
            // Looked up once the load has answered, because the roster belongs to the manager of
            // the loaded scene.
            GameManager* gm = GameManager::Instance.get();
            if (!load) return; // the catalogue has named the scene
            if (!gm) {
                Engine::Log::Error("The scene \"Game\" has no GameManager");
                return;
            }
            gm->Init(participants);
        });
}

// Also runs while the scene has no GameManager yet; the driver then gets a null player.
void MatchReplays::BeforeFrame() {
    if (!m_Driver) return;
    GameManager* gm = GameManager::Instance.get();
    m_Driver->BeforeFrame(gm ? gm->player.get() : nullptr);
}

// A replay is handled first and returns. With a driver but no GameManager the code falls through
// to the recorder test, which stops it, as PlayReplay has cleared the recorder.
void MatchReplays::AfterFrame() {
    GameManager* gm = GameManager::Instance.get();
    if (m_Driver && gm) {
        Role* player = gm->player.get();
        // Where the window's autopilot goes, so the in-frame inputs come at the same point.
        if (player && !m_HandPlaced) {
            m_Driver->PlaceHand(*player);
            m_HandPlaced = true;
        }
        // The result stays decided on later frames; m_EndedAt, -1 until now, makes the check and
        // its log run once.
        if (gm->result.decided && m_EndedAt < 0) {
            m_EndedAt = Engine::Time::time();
            const std::string end = MatchEndLine(*gm, m_Playing->mode, m_Driver->Frame());
            Engine::Log::Info("Replay " + end);
            if (end == m_Playing->end) Engine::Log::Info("Replay: played as recorded");
            else Engine::Log::Warning("Replay: ended differently from the recording \"" + m_Playing->end + "\"");
        }
        // Measured in game time: decided at 62.0, it leaves on the first frame at 67.0 or later.
        // The driver goes before the command, so replaying() is already false on the way home.
        if (m_EndedAt >= 0 && Engine::Time::time() - m_EndedAt >= kReplayEndSeconds) {
            m_Driver.reset();
            m_Playing.reset();
            GameToMainSceneCommand().Excute({});
        }
        return;
    }
    if (!m_Recorder || !gm || !gm->result.decided) return;
    // The replay and the frame count have to be taken before the reset below, which also keeps
    // this branch from running twice for one match.
    Replay replay = m_Recorder->replay();
    replay.end = MatchEndLine(*gm, replay.mode, m_Recorder->Frame());
    m_Recorder.reset();
    Engine::Log::Info(replay.end);
    if (!folder) return;
    const std::filesystem::path file =
        *folder / fmt::format("{}-{}.json", Engine::Time::UtcNowMillis(), NameOf(replay.mode));
    std::string error;
    if (!WriteReplayFile(file, replay, error)) {
        Engine::Log::Warning("Replay not written to " + file.string() + ": " + error);
        return;
    }
    Engine::Log::Info("Replay written: " + file.string());
    // Set only after a successful write. Pruning follows, so the new file is there when the newest
    // are chosen.
    m_LastFile = file;
    KeepNewestReplays(*folder, kKeptReplays);
}

} // namespace Scrapfur
