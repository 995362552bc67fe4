#pragma once

#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/routine/routine_scheduler.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// The stages of one frame in which systems (input, physics, tweens, drawing) hook in.
enum class FramePhase {
    FrameStart,  // input, completions of asynchronous loads
    FixedStep,   // after FixedUpdate, once per fixed step: physics step and contact delivery
    AfterUpdate, // tweens
    Render,
    FrameEnd, // after destroyed objects have been swept
};

/// A service that lives as long as its world (physics, asset catalogue, tweens...). Destroyed
/// after every object, in reverse order of creation.
class WorldSubsystem {
public:
    virtual ~WorldSubsystem() = default;
};

/// One running game: its objects, scenes, clock, routines and the frame loop. The world made
/// last is the current one; game code reaches it through World::Current().
class World {
public:
    explicit World(std::unique_ptr<TimeSource> timeSource = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent();
    /// Run whenever a world is destroyed, for state that lives exactly one run (singletons).
    static void AddTeardownHook(std::function<void()> hook);

    Clock& clock() { return m_Clock; }
    const Clock& clock() const { return m_Clock; }
    TimeSource& timeSource() { return *m_TimeSource; }
    RoutineScheduler& routines() { return m_Routines; }

    /// One frame: input, fixed steps of 0.02 s, Update, tweens, routines, LateUpdate, render,
    /// then the sweep of destroyed objects. Real time is read from the time source.
    void Tick();

    int AddPhaseHandler(FramePhase phase, std::function<void()> handler);
    void RemovePhaseHandler(int id);

    template <class T>
    T* GetSubsystem() const {
        size_t slot = SubsystemSlot<T>();
        return slot < m_SubsystemSlots.size() ? static_cast<T*>(m_SubsystemSlots[slot]) : nullptr;
    }
    template <class T, class... Args>
    T& AddSubsystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        size_t slot = SubsystemSlot<T>();
        if (slot >= m_SubsystemSlots.size()) m_SubsystemSlots.resize(slot + 1, nullptr);
        m_SubsystemSlots[slot] = s.get();
        m_Subsystems.push_back(std::move(s));
        return ref;
    }
    template <class T, class... Args>
    T& GetOrAddSubsystem(Args&&... args) {
        if (T* s = GetSubsystem<T>()) return *s;
        return AddSubsystem<T>(std::forward<Args>(args)...);
    }

    // Scenes. Scene 0 holds the objects kept across scene loads.
    int activeSceneId() const { return m_ActiveSceneId; }
    const std::string& activeSceneName() const { return m_ActiveSceneName; }
    /// Destroys every object of the old scenes that is not kept, and opens a new empty scene.
    void ReplaceScenes(std::string name);

    // Objects.
    GameObject* CreateObject(std::string name, Transform* parent = nullptr, bool rect = false);
    void Destroy(Object* object);
    GameObject* FindByName(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& go : m_Objects) {
            if (!go->IsAlive() || (!includeInactive && !go->activeInHierarchy())) continue;
            if (T* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    size_t objectCount() const { return m_Objects.size(); }
    /// Grows whenever an object is reparented, gains a component, or an object or component is
    /// destroyed: what GetComponentInParent finds can only change with it. Starts at 1.
    uint64_t hierarchyChanges() const { return m_HierarchyChanges; }
    void NoteHierarchyChange() { ++m_HierarchyChanges; }
    /// Grows whenever an object changes its physics layer. Starts at 1.
    uint64_t layerChanges() const { return m_LayerChanges; }
    void NoteLayerChange() { ++m_LayerChanges; }

    /// While a construction is open, Awake and OnEnable of new components wait until it closes,
    /// so a template's components see their siblings when they wake. Nests.
    void BeginConstruction() { ++m_Constructing; }
    void EndConstruction();

private:
    friend class GameObject;
    friend class Component;

    /// A number per subsystem type, the same in every world: lookups index a vector, since
    /// physics and queries look theirs up many times a frame.
    static size_t NextSubsystemSlot();
    template <class T>
    static size_t SubsystemSlot() {
        static const size_t slot = NextSubsystemSlot();
        return slot;
    }

    void RequestSync(Component* c);
    void RegisterComponent(Component* c);
    void QueueStart(Component* c);
    void RunPendingStarts();
    // Bits of Component::m_MissingHooks, one per frame list.
    static constexpr uint8_t kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4;
    /// Calls `call` on the running components of `list` (registration order), then drops the ones
    /// that turned out not to override the hook.
    template <class F>
    void Dispatch(std::vector<Component*>& list, uint8_t hook, F&& call);
    void RunPhase(FramePhase phase);
    void Sweep();

    std::unique_ptr<TimeSource> m_TimeSource;
    Clock m_Clock;
    double m_LastReal = -1.0;
    double m_FixedAccumulator = 0.0;
    RoutineScheduler m_Routines;

    std::vector<std::unique_ptr<GameObject>> m_Objects;
    // The components with frame hooks, in registration order: FixedUpdate, Update, LateUpdate.
    std::vector<Component*> m_FixedUpdates, m_Updates, m_LateUpdates;
    std::vector<Ref<Component>> m_PendingStart;
    std::vector<Object*> m_PendingDestroy;
    std::vector<Ref<Component>> m_PendingSync;
    int m_Constructing = 0;
    uint64_t m_HierarchyChanges = 1;
    uint64_t m_LayerChanges = 1;

    int m_ActiveSceneId = 1;
    int m_NextSceneId = 2;
    std::string m_ActiveSceneName;

    struct PhaseHandler {
        int id;
        FramePhase phase;
        std::function<void()> handler;
    };
    std::vector<PhaseHandler> m_PhaseHandlers;
    int m_NextHandlerId = 1;

    std::vector<std::unique_ptr<WorldSubsystem>> m_Subsystems;
    std::vector<WorldSubsystem*> m_SubsystemSlots; // by SubsystemSlot<T>(), null where none

    World* m_Previous = nullptr;
};

/// Opens a construction on the current world for the lifetime of the scope.
class ConstructionScope {
public:
    explicit ConstructionScope(World& world) : m_World(world) { m_World.BeginConstruction(); }
    ~ConstructionScope() { m_World.EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

private:
    World& m_World;
};

} // namespace Engine
