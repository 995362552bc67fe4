/*
 * Plays one match on a host's world and reports on it. The constructor seeds the generator, builds
 * the roster and asks for the scene, whose callback hands over the controller; until that happens
 * gameManager() is null and the other methods must cope with it. Step then drives the frames, and
 * AfterFrame watches each one for the start of play, the end, stuck fighters and deaths. Run,
 * Report, PlayResults and RecordedReplay read what was gathered. The session either records the
 * player's inputs or replays given ones, never both.
 */
#include "battle/headless/match_session.h"

#include "battle/core/game_data.h"
#include "battle/headless/match_host.h"
#include "battle/headless/player_autopilot.h"
#include "battle/hud/battle_screens.h"
#include "battle/hud/headless_battle_screens.h"
#include "battle/match/game_manager.h"
#include "battle/match/match_end_report.h"
#include "battle/match/match_rewards.h"
#include "battle/match/roster.h"
#include "battle/role/role.h"
#include "engine/asset/scene_load.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "framework/core/korvo.h"

namespace Scrapfur {

MatchSession::MatchSession(IMatchHost& host, MatchSettings settings)
    : m_Host(host), m_Settings(std::move(settings)), m_Match(std::make_shared<Engine::Ref<GameManager>>()) {
    m_StartedAt = world().clock().time;
    // Seeded before the roster is built, so that whatever the roster draws at random follows from
    // the seed.
    Engine::Random::InitState(m_Settings.seed);
    GameData::SetMode(m_Settings.mode);
    SetBotDifficulty(m_Settings.difficulty);
    m_Participants = m_Settings.participants.empty() ? Roster::GetRoleData(ParticipantCountOf(m_Settings.mode))
                                                     : m_Settings.participants;
    Replay header;
    header.seed = m_Settings.seed;
    header.mode = m_Settings.mode;
    header.difficulty = m_Settings.difficulty;
    header.roster = m_Participants;
    // A replay passes its roster in, so the roster builder does not run and the generator would
    // stand at another point than in the recorded match. Restoring the saved state closes that gap
    // before the scene is loaded.
    if (m_Settings.replayRandom) Engine::Random::Global().SetState(*m_Settings.replayRandom);
    // Taken after the roster and after any restored state, so the header holds the exact point
    // from which the match itself starts to draw.
    header.random = Engine::Random::Global().state();
    m_ReplayRandom = header.random;
    // Exactly one of m_Driver and m_Recorder is created here. AfterFrame and RecordedReplay rely
    // on that when they use one because the other is null.
    if (m_Settings.replayInputs) m_Driver = std::make_unique<ReplayDriver>(world(), *m_Settings.replayInputs);
    else m_Recorder = std::make_unique<ReplayRecorder>(world(), std::move(header));
    // The scene may come up after the session is gone (a session made only for its roster).
    VantaFramework::Korvo::Asset()->LoadSceneAsync(
        "Game", [participants = m_Participants, match = m_Match](std::shared_ptr<Engine::SceneLoad> load) {
            GameManager* gm = GameManager::Instance.get();
            if (!load || !gm) {
                Engine::Log::Error("Headless match: the scene \"Game\" has no GameManager");
                return;
            }
            *match = gm;
            gm->Init(participants);
        });
}

Engine::World& MatchSession::world() { return m_Host.world(); }

GameManager* MatchSession::gameManager() const { return m_Match->get(); }

HeadlessBattleScreens* MatchSession::screens() const { return BattleScreens::Headless(m_Host.world()); }

HeadlessHud* MatchSession::hud() const {
    HeadlessBattleScreens* s = screens();
    return s ? s->hud() : nullptr;
}

double MatchSession::Elapsed() const { return m_Host.world().clock().time - m_StartedAt; }

// Counted from the session's creation, so scene loading and the start count-down use up the
// allowance too, unlike the reported duration.
bool MatchSession::TimedOut() const { return Elapsed() >= m_Settings.timeoutSeconds; }

void MatchSession::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Replayed inputs must be in place before the world moves. Until the scene is up the
        // driver still gets its call for each frame, with a null player.
        if (m_Driver) {
            GameManager* gm = gameManager();
            m_Driver->BeforeFrame(gm ? gm->player.get() : nullptr);
        }
        m_Host.StepFrame();
        AfterFrame();
    }
}

void MatchSession::AfterFrame() {
    GameManager* gm = gameManager();
    if (!gm) return;
    double now = m_Host.world().clock().time;
    // The negative value means play has not begun. It is replaced once, on the first frame seen
    // outside Start, and later changes of status do not move it.
    if (m_RunningSince < 0 && gm->gameStatue != GameStatue::Start) m_RunningSince = now;
    // A replay needs its hand even when the autopilot setting is off. The flag stays clear until
    // the player's fighter exists, so this is tried again each frame and then done once.
    if ((m_Settings.autopilot || m_Driver) && !m_AutopilotOn) {
        if (Role* player = gm->player.get()) {
            // The replay's hand goes where the autopilot went, so its inputs reach the fighter at
            // the same point of every frame.
            if (m_Driver) m_Driver->PlaceHand(*player);
            else player->gameObject()->AddComponent<PlayerAutopilot>();
            m_AutopilotOn = true;
        }
    }
    // Written on the first frame that shows a decision, so the frame number in it does not grow
    // while the podium is awaited.
    if (m_EndLine.empty() && gm->result.decided)
        m_EndLine = MatchEndLine(*gm, m_Settings.mode, m_Driver ? m_Driver->Frame() : m_Recorder->Frame());
    m_Stuck.Sample(*gm, now);
    m_Deaths.Sample(*gm);
}

bool MatchSession::StepUntil(const std::function<bool()>& done) {
    // The condition is tested before the clock, so a match that ends on the very frame the time
    // runs out still counts as done, and a condition that already holds costs no frame.
    while (!done()) {
        if (TimedOut()) return false;
        Step();
    }
    return true;
}

bool MatchSession::StepUntilRunning() {
    return StepUntil([this] {
        GameManager* gm = gameManager();
        return gm && gm->gameStatue != GameStatue::Start;
    });
}

MatchReport MatchSession::Run() {
    // The result can be ignored: an undecided match keeps the report's default reason "timeout",
    // while one decided before the podium opened still reports its real end.
    StepUntil([this] {
        GameManager* gm = gameManager();
        HeadlessBattleScreens* s = screens();
        return gm && gm->result.decided && s && s->gameOver.opened;
    });
    return Report();
}

MatchRewards MatchSession::PlayResults() {
    GameManager* gm = gameManager();
    HeadlessBattleScreens* s = screens();
    if (m_ResultsPlayed || !gm || !gm->result.decided || !s || !s->gameOver.opened) return {};
    // Set only after all the checks have passed, so a call made too early does not use up the one
    // payout.
    m_ResultsPlayed = true;
    ReportGameEnd(*gm, gm->result.isWin);
    const Score player = gm->GetPlayerScore();
    const MatchRewards rewards = SummarizeRewards(m_Settings.mode, player.kill, player.dead);
    for (const Table::MilitaryRankTable* rank : RanksReached(AddRankExp(rewards.exp))) ReportRankUp(*rank);
    const MatchRewards claimed = ClaimedRewards(rewards, false);
    CreditCoinsAndDiamonds(claimed, SS_Res::get_Game);
    return claimed;
}

MatchReport MatchSession::Report() const {
    MatchReport report;
    report.mode = m_Settings.mode;
    report.seed = m_Settings.seed;
    report.difficulty = m_Settings.difficulty;
    GameManager* gm = gameManager();
    double now = m_Host.world().clock().time;
    report.duration = m_RunningSince < 0 ? 0 : now - m_RunningSince;
    if (!gm) return report;
    if (gm->result.decided) {
        report.isWin = gm->result.isWin;
        report.endReason = gm->result.endReason;
        // Replaces the running figure with the time of the decision, leaving out the wait for the
        // podium. With play from 4 s, a decision at 64 s and a report at 70 s, the duration is 60,
        // not 66.
        report.duration = m_RunningSince < 0 ? 0 : gm->result.endTime - m_RunningSince;
        // The first entry of the result list names the winner, or his team or side; with an empty
        // list the winner stays "none".
        const Role* first = gm->result.roleCtrls.empty() ? nullptr : gm->result.roleCtrls.front().get();
        if (first) {
            switch (m_Settings.mode) {
            case GameModelType::Single: report.winner = first->RoleData().userName; break;
            case GameModelType::Blast: report.winner = std::string(NameOf(first->blastTeamType)); break;
            default: report.winner = std::string(NameOf(first->teamType)); break;
            }
        }
    }
    report.score = DecidingScore(*gm, m_Settings.mode);
    for (const auto& slot : gm->roleList) {
        const Role* role = slot.get();
        if (!role) continue;
        MatchReport::Fighter f;
        f.name = role->RoleData().userName;
        f.isPlayer = role->isPlayer;
        f.team = role->teamType;
        f.blastSide = role->blastTeamType;
        if (const Score* s = gm->FindScore(role)) f.kills = s->kill;
        // Taken from the tally and not from the score, which leaves out deaths to zombies.
        f.deaths = m_Deaths.Deaths(role);
        f.stuckSeconds = m_Stuck.Longest(role);
        Engine::Vector2 at = m_Stuck.LongestAt(role);
        f.stuckX = at.x;
        f.stuckY = at.y;
        report.fighters.push_back(std::move(f));
    }
    return report;
}

} // namespace Scrapfur

namespace Scrapfur {

Replay MatchSession::RecordedReplay() const {
    Replay replay;
    if (m_Recorder) {
        replay = m_Recorder->replay();
    } else {
        // With no recorder the inputs came from the settings, so replayInputs is set and the
        // replay is put together again from what the session was given.
        replay.gameVersion = ReplayGameVersion();
        replay.seed = m_Settings.seed;
        replay.mode = m_Settings.mode;
        replay.difficulty = m_Settings.difficulty;
        replay.roster = m_Participants;
        replay.random = m_ReplayRandom;
        replay.inputs = *m_Settings.replayInputs;
    }
    // Empty until the match is decided, so a replay taken earlier carries no end line.
    replay.end = m_EndLine;
    return replay;
}

} // namespace Scrapfur
