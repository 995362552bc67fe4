#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"

#include <string_view>
#include <vector>

namespace Engine {

/// Position, rotation and scale relative to a parent, with the children in sibling order.
/// World values are computed lazily and cached; changing a transform dirties its subtree.
class Transform : public Component {
public:
    Vector3 localPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quaternion q);
    /// Degrees.
    Vector3 localEulerAngles() const { return m_LocalRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 s);

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    /// Product of the scales up the chain (exact without rotated non-uniform parents).
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return rotation().Inverse() * d; }

    Transform* parent() const { return m_Parent; }
    /// Moves this transform under `parent` (nullptr: to the root), last in sibling order.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(m_Children.size()); }
    Transform* GetChild(int index) const { return m_Children.at(index); }
    const std::vector<Transform*>& children() const { return m_Children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(m_Parent ? m_Parent->childCount() - 1 : 0); }
    Transform* root();
    bool IsChildOf(const Transform* ancestor) const;
    /// The descendant at a slash-separated path of names ("Skin/Gun/Muzzle"), or nullptr.
    Transform* Find(std::string_view path) const;

    /// Grows every time the world pose of this transform changes (its own or an ancestor's).
    uint64_t changeCount() const { return m_ChangeCount; }
    /// Grows only when this transform itself changes: its local pose or its parent.
    uint64_t ownChangeCount() const { return m_OwnChangeCount; }
    /// The latest World::hierarchyChanges() at which this transform or one above it was
    /// reparented or its object gained or lost a component: what GetComponentInParent finds
    /// from here cannot have changed since a count at least this large.
    uint64_t latestHierarchyChange() const;
    /// Counts a hierarchy change in the world, made here.
    void NoteHierarchyChange();

protected:
    friend class RectTransform;
    virtual void OnTransformParentChanged() {}
    void MarkDirty();

    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale{1, 1, 1};

private:
    friend class GameObject;
    friend class World;

    struct Affine {
        float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
        Vector3 Apply(Vector3 p) const;
        Affine operator*(const Affine& o) const;
        Affine Inverse() const;
    };
    void UpdateWorld() const;
    void MarkSubtreeDirty();
    void DetachFromParent();

    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    bool m_IsRect = false; // a RectTransform, whose local position follows its anchors
    uint64_t m_ChangeCount = 0;
    uint64_t m_OwnChangeCount = 0;
    uint64_t m_HierarchyChangedAt = 0;

    mutable bool m_Dirty = true;
    mutable bool m_LocalDirty = true; // m_Local is out of date: this transform's own change
    mutable Affine m_Local;
    mutable Affine m_World;
    // The inverse of m_World, worked out when first asked for after a change: children placed
    // in world coordinates (bone followers, a walker) ask their parent for it every frame.
    mutable Affine m_WorldInverse;
    mutable bool m_InverseDirty = true;
    mutable Quaternion m_WorldRotation;
    mutable Vector3 m_WorldScale{1, 1, 1};
};

} // namespace Engine
