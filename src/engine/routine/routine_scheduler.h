#pragma once

#include "engine/object/object.h"
#include "engine/routine/routine.h"

#include <vector>

namespace Engine {

struct Clock;

/// Runs the routines of one world once per frame, after Update. Stopped routines are destroyed at
/// the end of a pass (never while they run), and always before their owner's memory is freed.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine, const Clock& clock);
    void Stop(const RoutineHandle& handle);
    void StopAllOwnedBy(const Component* owner);
    /// One pass: resumes every routine whose wait is over.
    void Tick(const Clock& clock);
    /// Destroys the frames of stopped and finished routines.
    void Compact();
    size_t runningCount() const;

private:
    struct Entry {
        Routine::Handle handle;
        std::shared_ptr<LifeToken> ownerToken;
        const Component* owner;
        std::shared_ptr<RoutineState> state;
    };
    /// Arms the timers of the wait the routine has just suspended on.
    void ArmWait(Routine::promise_type& p, const Clock& clock);
    bool Ready(Routine::promise_type& p, const Clock& clock) const;
    /// Resumes once; returns false when the routine has ended.
    bool Resume(Entry& e, const Clock& clock);

    std::vector<Entry> m_Entries;
    int m_Depth = 0; // > 0 while a pass or a routine body runs: frames must not be destroyed
};

} // namespace Engine
