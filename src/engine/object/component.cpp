#include "engine/object/component.h"

#include "engine/core/log.h"

#include "engine/object/game_object.h"
#include "engine/scene/world.h"

namespace Engine {

Component::~Component() = default;

void Component::FixedUpdate() { m_MissingHooks |= World::kFixedUpdateHook; }

void Component::Update() { m_MissingHooks |= World::kUpdateHook; }

void Component::LateUpdate() { m_MissingHooks |= World::kLateUpdateHook; }

Transform* Component::transform() const { return m_GameObject->transform(); }

World& Component::world() const { return m_GameObject->world(); }

const std::string& Component::name() const { return m_GameObject->name(); }

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    if (IsAlive()) world().RequestSync(this);
}

bool Component::isActiveAndEnabled() const { return m_Enabled && IsAlive() && m_GameObject->activeInHierarchy(); }

void Component::SyncActivation() {
    if (!IsAlive() || m_Freed) return;
    bool objectActive = m_GameObject->activeInHierarchy();
    // Awake depends on the object alone, so a disabled component still gets it.
    if (objectActive && !m_Awoken) {
        m_Awoken = true;
        Awake();
        // Awake may have destroyed this component or changed its object's active state, so both
        // are read again.
        if (!IsAlive()) return;
        objectActive = m_GameObject->activeInHierarchy();
    }
    bool shouldRun = objectActive && m_Enabled;
    if (shouldRun && !m_Active) {
        // Set before the hook, so a nested sync does not call OnEnable twice.
        m_Active = true;
        if (!m_Started) world().QueueStart(this);
        OnEnable();
    } else if (!shouldRun && m_Active) {
        m_Active = false;
        OnDisable();
        world().routines().StopAllOwnedBy(this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Tests the flags rather than m_Active, so Awake can already start routines.
    if (!isActiveAndEnabled()) {
        Log::Warning("Routine not started: " + name() + " is inactive or disabled");
        return {};
    }
    return world().routines().Start(this, std::move(routine), world().clock());
}

void Component::StopRoutine(const RoutineHandle& handle) { world().routines().Stop(handle); }

void Component::StopAllRoutines() { world().routines().StopAllOwnedBy(this); }

} // namespace Engine
