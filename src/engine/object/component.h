#pragma once

#include "engine/object/object.h"
#include "engine/routine/routine.h"

#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Transform;
class World;
class Collider2D;
struct Collision2D;

/// Base of all behaviour. The world calls the hooks in its fixed frame order; a component that is
/// destroyed or inactive gets no further calls. Hooks are no-ops unless overridden.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return m_GameObject; }
    Transform* transform() const;
    World& world() const;
    const std::string& name() const;

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, its object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    /// Runs the routine at once up to its first wait, then from the frame loop. The routine stops
    /// when this component is disabled or destroyed, or by handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    /// A frame hook that is not overridden leaves the frame loop at its first call, so an
    /// override must not call these three.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

private:
    friend class GameObject;
    friend class World;

    /// Brings the hooks in line with the state: Awake once when the object is first active,
    /// OnEnable (and a queued Start) when it becomes active and enabled, OnDisable when it stops.
    void SyncActivation();

    GameObject* m_GameObject = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_Active = false;      // between OnEnable and OnDisable
    bool m_Dispatched = false;  // registered in the world's per-frame lists
    bool m_Destroyed = false;   // OnDestroy has run
    bool m_Removed = false;     // destroyed on its own, while its object lives on
    bool m_Freed = false;       // about to be freed: out of every list
    uint8_t m_MissingHooks = 0; // frame hooks found not overridden, World::FrameHook bits
};

} // namespace Engine
