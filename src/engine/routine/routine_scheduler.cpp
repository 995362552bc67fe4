/*
 * Runs coroutines for components and decides when each may go on. Start runs a routine to its
 * first wait, ArmWait notes when that wait began or is due, and Tick resumes the entries that
 * Ready lets through. Ending or stopping a routine only sets a flag in its shared state; Compact
 * later removes the entry and destroys the frame, and does nothing while m_Depth shows that a pass
 * or a routine body is running.
 */
#include "engine/routine/routine_scheduler.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/object/component.h"

#include <algorithm>

namespace Engine {

namespace {
// Frame deltas are floats: five 0.02 s frames must satisfy a 0.1 s wait.
constexpr double kTolerance = 1e-5;
} // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : m_Entries) e.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, const Clock& clock) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto state = std::make_shared<RoutineState>();
    h.promise().owner = owner;
    h.promise().state = state;
    // The entry shares the owner's life token, so later passes can tell whether the owner is alive
    // without touching the owner itself.
    m_Entries.push_back(Entry{h, owner->token(), owner, state});
    // Run at once up to the first wait, as callers expect of a started sequence.
    size_t index = m_Entries.size() - 1;
    // Resume takes a copy because the routine's body may call Start, which can grow m_Entries and
    // leave a reference into it dangling.
    Entry copy = m_Entries[index];
    if (!Resume(copy, clock)) {
        state->finished = true;
    }
    return RoutineHandle(state);
}

// A routine may stop itself or another from its own body: the flag is set at once, while Compact
// returns early and leaves the frame for a later call.
void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (handle.state()) handle.state()->stopped = true;
    Compact();
}

void RoutineScheduler::StopAllOwnedBy(const Component* owner) {
    for (auto& e : m_Entries) {
        if (e.owner == owner) e.state->stopped = true;
    }
    Compact();
}

// Deadlines count from the clock at the moment of suspension: a wait of 0.1 s begun at time 2.0 is
// due at 2.1. Waits on a condition or a child need no timer, as Ready asks them directly.
void RoutineScheduler::ArmWait(Routine::promise_type& p, const Clock& clock) {
    if (auto* w = std::get_if<WaitForSeconds>(&p.wait)) {
        p.waitUntilTime = clock.time + w->seconds;
    } else if (auto* r = std::get_if<WaitForSecondsRealtime>(&p.wait)) {
        p.waitUntilTime = clock.realtimeSinceStartup + r->seconds;
    } else if (std::holds_alternative<NextFrame>(p.wait)) {
        p.waitFrame = clock.frameCount;
    }
}

bool RoutineScheduler::Ready(Routine::promise_type& p, const Clock& clock) const {
    struct Visitor {
        const Routine::promise_type& p;
        const Clock& clock;
        // A routine that began waiting earlier in this frame (started from Update) goes on in the next.
        bool operator()(const NextFrame&) const { return clock.frameCount > p.waitFrame; }
        bool operator()(const WaitForSeconds&) const { return clock.time + kTolerance >= p.waitUntilTime; }
        bool operator()(const WaitForSecondsRealtime&) const {
            return clock.realtimeSinceStartup + kTolerance >= p.waitUntilTime;
        }
        // An empty condition counts as met, here and in WaitWhile, so it cannot hold a routine
        // forever.
        bool operator()(const WaitUntil& w) const { return !w.condition || w.condition(); }
        bool operator()(const WaitWhile& w) const { return !w.condition || !w.condition(); }
        // A child that was stopped releases its parent just as a finished one does.
        bool operator()(const detail::WaitChild& w) const { return !w.child || w.child->finished || w.child->stopped; }
    };
    return std::visit(Visitor{p, clock}, p.wait);
}

// The depth is raised around the call so that nothing the body does can destroy the frame it is
// running in. An exception is stored by the promise rather than thrown through resume, so it is
// logged here and ends this routine alone.
bool RoutineScheduler::Resume(Entry& e, const Clock& clock) {
    ++m_Depth;
    e.handle.resume();
    --m_Depth;
    auto& p = e.handle.promise();
    if (p.exception) {
        try {
            std::rethrow_exception(p.exception);
        } catch (const std::exception& ex) {
            Log::Error(std::string("Routine failed: ") + ex.what());
        } catch (...) {
            Log::Error("Routine failed with an unknown error");
        }
        p.exception = nullptr;
        return false;
    }
    if (e.handle.done()) return false;
    ArmWait(p, clock);
    return true;
}

void RoutineScheduler::Tick(const Clock& clock) {
    ++m_Depth;
    size_t count = m_Entries.size(); // routines started during the pass wait for the next one
    for (size_t i = 0; i < count; ++i) {
        Entry e = m_Entries[i]; // copy: Start may grow the vector while this one runs
        // Flags are read again for each entry, since a routine resumed earlier in the pass may
        // have stopped this one.
        if (e.state->finished || e.state->stopped) continue;
        if (!e.ownerToken->alive) {
            e.state->stopped = true;
            continue;
        }
        if (!Ready(e.handle.promise(), clock)) continue;
        if (!Resume(e, clock)) e.state->finished = true;
    }
    --m_Depth;
    Compact();
}

void RoutineScheduler::Compact() {
    if (m_Depth > 0) return;
    // Destroying a frame may run destructors that stop other routines; loop until stable.
    std::vector<Routine::Handle> dead;
    auto it = std::remove_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& e) {
        bool gone = e.state->finished || e.state->stopped || !e.ownerToken->alive;
        if (gone) {
            // A routine that ends because its owner died is marked stopped, so its handles no
            // longer report it as running; one that finished by itself keeps only that flag.
            e.state->stopped = e.state->stopped || !e.state->finished;
            dead.push_back(e.handle);
        }
        return gone;
    });
    // Entries leave the list before their frames are destroyed. A destructor that calls Stop
    // enters Compact again, and would destroy the same handles twice if they were still listed.
    m_Entries.erase(it, m_Entries.end());
    for (auto h : dead) h.destroy();
}

// Flagged entries can stay in the list until the next Compact, so the size of the list would count
// too many.
size_t RoutineScheduler::runningCount() const {
    return static_cast<size_t>(std::count_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) {
        return !e.state->finished && !e.state->stopped && e.ownerToken->alive;
    }));
}

} // namespace Engine
