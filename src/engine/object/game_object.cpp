#include "engine/object/game_object.h"

#include "engine/scene/world.h"

namespace Engine {

GameObject::GameObject(World& world, std::string name, bool rect) : m_World(&world), m_Name(std::move(name)) {
    std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    // The transform is linked by hand and does not pass through AttachComponent, so it is always
    // the first component and is not registered here.
    t->m_GameObject = this;
    m_Transform = t.get();
    m_Components.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent, bool rect) {
    return World::Current().CreateObject(std::move(name), parent, rect);
}

GameObject* GameObject::Find(std::string_view name) { return World::Current().FindByName(name); }

void GameObject::Destroy(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        go->world().Destroy(go);
    } else {
        // Anything that is not a game object must be a component, as this cast is unchecked.
        static_cast<Component*>(object)->world().Destroy(object);
    }
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    // Scene ids count only on the root, so marking a child keeps its whole tree.
    object->transform()->root()->gameObject()->m_SceneId = 0;
}

int GameObject::sceneId() const {
    Transform* t = m_Transform;
    while (t->parent()) t = t->parent();
    return t->gameObject()->m_SceneId;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->m_GameObject = this;
    m_Components.push_back(std::move(component));
    m_Transform->NoteHierarchyChange();
    if (!IsAlive()) {
        raw->MarkDead();
        return;
    }
    m_World->RegisterComponent(raw);
    m_World->RequestSync(raw);
}

void GameObject::SetLayer(int layer) {
    if (layer == m_Layer) return;
    m_Layer = layer;
    m_World->NoteLayerChange();
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    if (IsAlive()) RefreshActive();
}

void GameObject::OnParentChanged() { RefreshActive(); }

void GameObject::RefreshActive() {
    Transform* parent = m_Transform->parent();
    bool now = m_ActiveSelf && (!parent || parent->gameObject()->m_ActiveInHierarchy);
    if (now == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = now;
    for (size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i].get();
        if (c != m_Transform && !c->m_Removed) m_World->RequestSync(c);
        // A hook may have flipped the state again; the nested refresh has done the work.
        if (m_ActiveInHierarchy != now) return;
    }
    auto children = m_Transform->children(); // copy: hooks may reparent
    for (Transform* child : children) {
        if (child->parent() == m_Transform) child->gameObject()->RefreshActive();
    }
}

bool GameObject::VisitTreeImpl(bool includeInactive, const std::function<bool(const GameObject*)>& visit) const {
    // A skipped subtree returns true so that its siblings are still visited; false ends the whole
    // walk.
    if (!IsAlive() || (!includeInactive && !m_ActiveInHierarchy)) return true;
    if (!visit(this)) return false;
    for (Transform* child : m_Transform->children()) {
        if (!child->gameObject()->VisitTreeImpl(includeInactive, visit)) return false;
    }
    return true;
}

} // namespace Engine
