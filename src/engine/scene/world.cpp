/*
 * Owns a world's objects and runs its frames. New components join the dispatch lists, are awoken
 * and enabled when construction ends, and get Start from a queue. Tick advances the clock, then
 * runs starts, fixed steps, updates, routines, late updates and rendering in that order. Destroy
 * only marks and queues, so pointers stay usable until Sweep makes the last callbacks and frees
 * the memory.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"

#include <algorithm>
#include <unordered_set>

namespace Engine {
namespace {

// The newest world. Each world remembers the one before it in m_Previous and puts it back when it
// ends, so nested worlds must end in the reverse order of their creation.
World* g_Current = nullptr;

// A static inside a function is built on first use, so hooks can be added from static initialisers
// in any order.
std::vector<std::function<void()>>& TeardownHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

} // namespace

World::World(std::unique_ptr<TimeSource> timeSource)
    : m_TimeSource(timeSource ? std::move(timeSource) : std::make_unique<SystemTimeSource>()), m_Previous(g_Current) {
    g_Current = this;
}

World::~World() {
    // Every object ends with its OnDisable and OnDestroy, then the subsystems go, then the
    // per-run statics are reset so a new world starts a new run.
    for (auto& go : m_Objects) {
        // Destroying the roots is enough, as Destroy marks the whole tree below each. It only
        // queues them, so m_Objects does not change under this loop.
        if (go->IsAlive() && !go->transform()->parent()) Destroy(go.get());
    }
    Sweep();
    m_Routines.Compact();
    m_Objects.clear();
    while (!m_Subsystems.empty()) m_Subsystems.pop_back();
    m_SubsystemSlots.clear();
    g_Current = m_Previous;
    // The hooks stay registered and run again for each world that ends. By now the previous world
    // is current again.
    for (auto& hook : TeardownHooks()) hook();
}

World& World::Current() {
    if (!g_Current) {
        Log::Error("No world is running");
        std::abort();
    }
    return *g_Current;
}

World* World::TryCurrent() { return g_Current; }

// Slot numbers are shared by all worlds in the process and never reused.
size_t World::NextSubsystemSlot() {
    static size_t next = 0;
    return next++;
}

void World::AddTeardownHook(std::function<void()> hook) { TeardownHooks().push_back(std::move(hook)); }

int World::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
    int id = m_NextHandlerId++;
    m_PhaseHandlers.push_back({id, phase, std::move(handler)});
    return id;
}

void World::RemovePhaseHandler(int id) {
    for (auto& h : m_PhaseHandlers) {
        if (h.id == id) h.handler = nullptr; // erased after the current pass
    }
}

// The size is read again on each step, so a handler added to this phase during the pass still runs
// in it. Removed handlers are empty until the loop is over, which keeps the indices steady.
void World::RunPhase(FramePhase phase) {
    for (size_t i = 0; i < m_PhaseHandlers.size(); ++i) {
        if (m_PhaseHandlers[i].phase != phase || !m_PhaseHandlers[i].handler) continue;
        auto handler = m_PhaseHandlers[i].handler; // a handler may add handlers
        handler();
    }
    std::erase_if(m_PhaseHandlers, [](const PhaseHandler& h) { return !h.handler; });
}

// A component whose m_MissingHooks has this hook's bit after the call is taken off the list, so
// later frames do not visit it. The erase waits until the loop is done, because it would shift the
// indices.
template <class F>
void World::Dispatch(std::vector<Component*>& list, uint8_t hook, F&& call) {
    bool missing = false;
    for (size_t i = 0; i < list.size(); ++i) { // hooks may add components
        Component* c = list[i];
        if (!c->m_Active || !c->m_Started || !c->IsAlive()) continue;
        call(c);
        missing |= (c->m_MissingHooks & hook) != 0;
    }
    if (missing) std::erase_if(list, [hook](const Component* c) { return (c->m_MissingHooks & hook) != 0; });
}

void World::Tick() {
    double real = m_TimeSource->RealSeconds();
    // A negative m_LastReal stands for no earlier frame, and gives a delta of 0.
    double raw = m_LastReal < 0 ? 0.0 : real - m_LastReal;
    m_LastReal = real;
    // A time source that steps back gives 0 and a long stall gives kMaxDelta, which also limits
    // how many fixed steps the frame has to catch up on at a given time scale.
    float unscaled = static_cast<float>(std::min<double>(std::max(raw, 0.0), Clock::kMaxDelta));
    m_Clock.unscaledDeltaTime = unscaled;
    m_Clock.frameDeltaTime = unscaled * m_Clock.timeScale;
    m_Clock.deltaTime = m_Clock.frameDeltaTime;
    m_Clock.realtimeSinceStartup = real;
    m_Clock.unscaledTime += unscaled;
    m_Clock.time += m_Clock.deltaTime;
    ++m_Clock.frameCount;

    RunPhase(FramePhase::FrameStart);
    RunPendingStarts();

    // Scaled time is collected here, so a time scale of 0 adds no steps. With a step of 0.02 s, a
    // 0.05 s frame that finds the accumulator empty makes two steps and leaves 0.01 for the next
    // frame.
    m_FixedAccumulator += m_Clock.deltaTime;
    // A small tolerance so 0.02 s frames make exactly one step despite float rounding.
    while (m_FixedAccumulator >= Clock::kFixedDelta - 1e-6) {
        m_FixedAccumulator -= Clock::kFixedDelta;
        m_Clock.inFixedStep = true;
        // Code that reads deltaTime inside a fixed step gets the step's length; the frame's own
        // value is put back before Update runs.
        m_Clock.deltaTime = Clock::kFixedDelta;
        m_Clock.fixedTime += Clock::kFixedDelta;
        Dispatch(m_FixedUpdates, kFixedUpdateHook, [](Component* c) { c->FixedUpdate(); });
        RunPhase(FramePhase::FixedStep);
        m_Clock.inFixedStep = false;
        m_Clock.deltaTime = m_Clock.frameDeltaTime;
        // Components queued during this step get their Start before the next step or Update.
        RunPendingStarts();
    }

    Dispatch(m_Updates, kUpdateHook, [](Component* c) { c->Update(); });
    RunPhase(FramePhase::AfterUpdate);
    m_Routines.Tick(m_Clock);
    Dispatch(m_LateUpdates, kLateUpdateHook, [](Component* c) { c->LateUpdate(); });
    RunPhase(FramePhase::Render);
    // Objects destroyed earlier in the frame are freed after rendering, so FrameEnd handlers no
    // longer find them. Those destroyed by such a handler wait for the next sweep.
    Sweep();
    RunPhase(FramePhase::FrameEnd);
}

// Roots with scene id 0 survive the change. Children go with their root whatever their own id, and
// objects created from here on carry the new id.
void World::ReplaceScenes(std::string name) {
    for (auto& go : m_Objects) {
        if (go->IsAlive() && !go->transform()->parent() && go->m_SceneId != 0) Destroy(go.get());
    }
    m_ActiveSceneId = m_NextSceneId++;
    m_ActiveSceneName = std::move(name);
}

GameObject* World::CreateObject(std::string name, Transform* parent, bool rect) {
    auto go = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), rect));
    GameObject* raw = go.get();
    raw->m_SceneId = m_ActiveSceneId;
    // Must match the object's place in m_Objects, since Sweep uses it to remove the object without
    // a search.
    raw->m_WorldIndex = m_Objects.size();
    m_Objects.push_back(std::move(go));
    if (parent) raw->transform()->SetParent(parent, false);
    return raw;
}

// Sweep reorders m_Objects, so when several active objects share a name, which one is found can
// change.
GameObject* World::FindByName(std::string_view name) const {
    for (const auto& go : m_Objects) {
        if (go->IsAlive() && go->activeInHierarchy() && go->name() == name) return go.get();
    }
    return nullptr;
}

// Joins all three lists without asking which hooks the component has; Dispatch thins them out
// later.
void World::RegisterComponent(Component* c) {
    if (dynamic_cast<Transform*>(c)) return; // transforms have no frame hooks
    c->m_Dispatched = true;
    m_FixedUpdates.push_back(c);
    m_Updates.push_back(c);
    m_LateUpdates.push_back(c);
}

// While an object is being built the request is held back, so that EndConstruction can wake all
// the components before it enables any.
void World::RequestSync(Component* c) {
    if (m_Constructing > 0) {
        m_PendingSync.emplace_back(c);
        return;
    }
    c->SyncActivation();
}

void World::EndConstruction() {
    // Constructions may nest; only the outermost one handles the pending list.
    if (--m_Constructing > 0) return;
    auto pending = std::move(m_PendingSync);
    m_PendingSync.clear();
    // Awake for all first, so that every OnEnable sees awoken siblings.
    for (auto& ref : pending) {
        // The reference is read again in both loops, because an Awake or OnEnable may destroy a
        // component further down the list.
        Component* c = ref.get();
        if (c && c->gameObject()->activeInHierarchy() && !c->m_Awoken) {
            c->m_Awoken = true;
            c->Awake();
        }
    }
    for (auto& ref : pending) {
        if (Component* c = ref.get()) c->SyncActivation();
    }
}

void World::QueueStart(Component* c) { m_PendingStart.emplace_back(c); }

// A Start may queue more components, so batches are taken until none is left. Components that died
// or became inactive since they were queued leave the queue without starting.
void World::RunPendingStarts() {
    while (!m_PendingStart.empty()) {
        auto batch = std::move(m_PendingStart);
        m_PendingStart.clear();
        for (auto& ref : batch) {
            Component* c = ref.get();
            if (!c || c->m_Started || !c->m_Active) continue;
            c->m_Started = true;
            c->Start();
        }
    }
}

// Takes effect in two steps: the object reads as dead at once, and its callbacks and freeing wait
// for Sweep. A second call for the same object returns at the first check.
void World::Destroy(Object* object) {
    if (!object || !object->IsAlive()) return;
    NoteHierarchyChange();
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // Mark the whole tree now so every reference reads empty at once.
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->MarkDead();
            for (auto& c : g->m_Components) c->MarkDead();
            for (Transform* t : g->transform()->children()) stack.push_back(t->gameObject());
        }
        // Once detached, the tree is no longer among its parent's children, so if the parent is
        // destroyed before the sweep, Sweep does not collect this tree twice.
        go->transform()->DetachFromParent();
        m_PendingDestroy.push_back(go);
        return;
    }
    auto* c = static_cast<Component*>(object);
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("A transform cannot be destroyed on its own; destroy its object");
        return;
    }
    c->MarkDead();
    c->m_Removed = true;
    c->transform()->NoteHierarchyChange();
    m_PendingDestroy.push_back(c);
}

// Callbacks may destroy more objects, so batches are handled until the queue is empty. In each
// batch all callbacks run first, then the dead leave the lists, and only then is memory freed.
void World::Sweep() {
    while (!m_PendingDestroy.empty()) {
        auto batch = std::move(m_PendingDestroy);
        m_PendingDestroy.clear();

        std::vector<GameObject*> deadObjects;
        std::vector<Component*> deadComponents;
        for (Object* o : batch) {
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                std::vector<GameObject*> stack{go};
                while (!stack.empty()) {
                    GameObject* g = stack.back();
                    stack.pop_back();
                    deadObjects.push_back(g);
                    for (Transform* t : g->transform()->children()) stack.push_back(t->gameObject());
                }
            } else {
                deadComponents.push_back(static_cast<Component*>(o));
            }
        }
        // The flags keep each callback to one call, even for a component that was queued by itself
        // and also belongs to a dead object. A component that was never awoken gets no OnDestroy.
        auto finish = [](Component* c) {
            if (c->m_Active) {
                c->m_Active = false;
                c->OnDisable();
            }
            c->world().m_Routines.StopAllOwnedBy(c);
            if (c->m_Awoken && !c->m_Destroyed) {
                c->m_Destroyed = true;
                c->OnDestroy();
            }
        };
        for (GameObject* g : deadObjects) {
            // Goes by index because a callback may add components and move the vector's storage.
            for (size_t i = 0; i < g->m_Components.size(); ++i) finish(g->m_Components[i].get());
        }
        for (Component* c : deadComponents) finish(c);

        // Out of every list, then free.
        for (GameObject* g : deadObjects) {
            for (auto& c : g->m_Components) c->m_Freed = true;
        }
        for (Component* c : deadComponents) c->m_Freed = true;
        // Must come before the freeing below, or Dispatch would follow dangling pointers in the
        // next frame.
        for (auto* list : {&m_FixedUpdates, &m_Updates, &m_LateUpdates}) {
            std::erase_if(*list, [](const Component* c) { return c->m_Freed; });
        }
        m_Routines.Compact();

        // Comes before the objects are freed, because gameObject() must still be valid even when
        // the component's object is in the same batch.
        for (Component* c : deadComponents) {
            auto& list = c->gameObject()->m_Components;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        // Free children before parents is not needed: destructors touch nothing but themselves.
        std::unordered_set<GameObject*> dead(deadObjects.begin(), deadObjects.end());
        for (GameObject* g : deadObjects) {
            // Fills the gap with the last object instead of shifting the rest. With five objects
            // and index 1 leaving, the object at 4 moves to 1, has its index updated, and the dead
            // one is popped from the end.
            size_t index = g->m_WorldIndex;
            size_t last = m_Objects.size() - 1;
            if (index != last) {
                std::swap(m_Objects[index], m_Objects[last]);
                m_Objects[index]->m_WorldIndex = index;
            }
            m_Objects.pop_back();
        }
    }
}

} // namespace Engine
