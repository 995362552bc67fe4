#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class World;

/// A scene object: a name, tag, physics layer, active flag, one transform and its components.
/// Objects are owned by their world; hold them through Ref<GameObject>, never keep raw pointers
/// across frames.
class GameObject final : public Object {
public:
    /// Creates an object in the current world; `parent` may be null. `rect` gives it a
    /// RectTransform (for UI) instead of a plain transform.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr, bool rect = false);
    static GameObject* CreateUI(std::string name, Transform* parent = nullptr) {
        return Create(std::move(name), parent, true);
    }
    /// First live, active object with that name, searching the whole world.
    static GameObject* Find(std::string_view name);
    /// Marks the object (with its subtree) or component destroyed now; memory goes at frame end.
    static void Destroy(Object* object);
    static void Destroy(const Ref<GameObject>& object) { Destroy(object.get()); }
    /// Keeps the object's whole tree across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    ~GameObject() override;

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    /// Physics layer index (0 = "Default").
    int layer() const { return m_Layer; }
    void SetLayer(int layer);

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    Transform* transform() const { return m_Transform; }
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(m_Transform); }
    World& world() const { return *m_World; }
    /// The scene this object belongs to (0: kept across scene loads).
    int sceneId() const;
    Ref<GameObject> ref() { return Ref<GameObject>(this); }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_Components) {
            if (!c->IsAlive()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_Components) {
            if (!c->IsAlive()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    template <class T>
    T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    /// This object first, then its descendants depth-first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject* go) {
            found = go->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const GameObject* go) {
            for (T* t : go->GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    /// This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (Transform* t = m_Transform; t; t = t->parent()) {
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }

private:
    friend class World;
    friend class Transform;
    friend class Component;

    GameObject(World& world, std::string name, bool rect);
    void AttachComponent(std::unique_ptr<Component> component);
    /// Re-evaluates activeInHierarchy for the subtree and runs the enable/disable hooks.
    void RefreshActive();
    void OnParentChanged();
    /// Calls visit(object) for the subtree; stops when visit returns false.
    template <class F>
    void VisitTree(bool includeInactive, F&& visit) const;
    bool VisitTreeImpl(bool includeInactive, const std::function<bool(const GameObject*)>& visit) const;

    World* m_World;
    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    int m_SceneId = 0; // meaningful on roots; children follow their root
    size_t m_WorldIndex = 0;
    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
};

template <class F>
void GameObject::VisitTree(bool includeInactive, F&& visit) const {
    VisitTreeImpl(includeInactive, std::function<bool(const GameObject*)>(std::forward<F>(visit)));
}

template <class T>
T* Component::GetComponent() const {
    return m_GameObject->GetComponent<T>();
}

} // namespace Engine
