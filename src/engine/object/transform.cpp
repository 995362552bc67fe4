/*
 * Keeps the transform hierarchy and its cached world poses. Setters change local values and mark
 * the subtree dirty; nothing is computed until a getter calls UpdateWorld, which brings the
 * ancestors up to date first and then combines their pose with the local one. World setters
 * convert into the parent's space and go through the local setters. Parent pointers and child
 * lists mirror each other, so both sides must change together.
 */
#include "engine/object/transform.h"

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace Engine {

Vector3 Transform::Affine::Apply(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Transform::Affine Transform::Affine::operator*(const Affine& o) const {
    // Row by row, so that each row is a few four-wide steps; the sums run in the same order.
    Affine r;
    for (int i = 0; i < 3; ++i) {
        const float a = m[i][0], b = m[i][1], c = m[i][2];
        for (int j = 0; j < 4; ++j) r.m[i][j] = a * o.m[0][j] + b * o.m[1][j] + c * o.m[2][j];
        // The unwritten bottom row of o is 0 0 0 1, so this matrix's own translation enters the
        // last column once and the other columns not at all.
        r.m[i][3] += m[i][3];
    }
    return r;
}

Transform::Affine Transform::Affine::Inverse() const {
    const auto& a = m;
    float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    Affine r;
    // The determinant is the product of the scales, so a uniform scale below about 0.0001 already
    // lands here (0.0001 cubed is 1e-12).
    if (std::fabs(det) < 1e-12f) {
        // A zero scale has no inverse; keep points where they are rather than produce NaNs.
        r.m[0][3] = -a[0][3];
        r.m[1][3] = -a[1][3];
        r.m[2][3] = -a[2][3];
        return r;
    }
    float inv = 1.0f / det;
    // The 3x3 part is the adjugate, the transposed cofactors, divided by the determinant.
    r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    for (int i = 0; i < 3; ++i) {
        // The inverse translation is the old one negated and passed through the inverted 3x3 part,
        // so it needs r's first three columns to be finished.
        r.m[i][3] = -(r.m[i][0] * a[0][3] + r.m[i][1] * a[1][3] + r.m[i][2] * a[2][3]);
    }
    return r;
}

// For a change made to this transform itself. Unlike MarkSubtreeDirty it does not stop when
// already dirty, because the local matrix may still be marked as valid if only an ancestor had
// moved.
void Transform::MarkDirty() {
    ++m_ChangeCount;
    ++m_OwnChangeCount;
    m_Dirty = true;
    m_LocalDirty = true;
    for (Transform* c : m_Children) c->MarkSubtreeDirty();
}

void Transform::MarkSubtreeDirty() {
    // Invariant: a dirty transform has only dirty descendants, so the walk stops early.
    // Recursion, not a stack on the heap: moving a transform happens every physics step.
    ++m_ChangeCount;
    // The count above grows before this return, so a second change is counted even if nobody read
    // the pose in between.
    if (m_Dirty) return;
    m_Dirty = true;
    for (Transform* c : m_Children) c->MarkSubtreeDirty();
}

void Transform::UpdateWorld() const {
    if (!m_Dirty) return;
    // Moved only with its parent: the local map still holds.
    if (m_LocalDirty) {
        Affine& local = m_Local;
        // The columns of the matrix are the local axes, scaled and then turned. With scale (2, 3,
        // 1) and a quarter turn that carries x to y, cx is (0, 2, 0) and cy is (-3, 0, 0).
        Vector3 cx = m_LocalRotation * Vector3{m_LocalScale.x, 0, 0};
        Vector3 cy = m_LocalRotation * Vector3{0, m_LocalScale.y, 0};
        Vector3 cz = m_LocalRotation * Vector3{0, 0, m_LocalScale.z};
        local.m[0][0] = cx.x;
        local.m[0][1] = cy.x;
        local.m[0][2] = cz.x;
        local.m[0][3] = m_LocalPosition.x;
        local.m[1][0] = cx.y;
        local.m[1][1] = cy.y;
        local.m[1][2] = cz.y;
        local.m[1][3] = m_LocalPosition.y;
        local.m[2][0] = cx.z;
        local.m[2][1] = cy.z;
        local.m[2][2] = cz.z;
        local.m[2][3] = m_LocalPosition.z;
        m_LocalDirty = false;
    }
    const Affine& local = m_Local;
    if (m_Parent) {
        // Cleaning the parent first upholds the invariant MarkSubtreeDirty relies on: a transform
        // becomes clean only after its whole chain above is clean.
        m_Parent->UpdateWorld();
        m_World = m_Parent->m_World * local;
        m_WorldRotation = m_Parent->m_WorldRotation * m_LocalRotation;
        m_WorldScale = Vector3::Scale(m_Parent->m_WorldScale, m_LocalScale);
    } else {
        m_World = local;
        m_WorldRotation = m_LocalRotation;
        m_WorldScale = m_LocalScale;
    }
    m_Dirty = false;
    // The inverse is only marked stale here; InverseTransformPoint pays for it when someone asks.
    m_InverseDirty = true;
}

void Transform::SetLocalPosition(Vector3 p) {
    // A rectangle's local position is derived from its anchors, so the move has to be stored in
    // the anchored position or the next Reapply would undo it.
    if (m_IsRect) {
        static_cast<RectTransform*>(this)->SetLocalPositionKeepingAnchors(p);
        return;
    }
    m_LocalPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion q) {
    m_LocalRotation = q;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    m_LocalScale = s;
    MarkDirty();
}

Vector3 Transform::position() const {
    UpdateWorld();
    return {m_World.m[0][3], m_World.m[1][3], m_World.m[2][3]};
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const {
    UpdateWorld();
    return m_WorldRotation;
}

// World rotation is parent times local, so the local one is the parent's inverse times the wanted
// world rotation.
void Transform::SetRotation(Quaternion q) { SetLocalRotation(m_Parent ? m_Parent->rotation().Inverse() * q : q); }

Vector3 Transform::lossyScale() const {
    UpdateWorld();
    return m_WorldScale;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    UpdateWorld();
    return m_World.Apply(p);
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    UpdateWorld();
    // Checked after UpdateWorld, which may have just replaced m_World and set this flag.
    if (m_InverseDirty) {
        m_WorldInverse = m_World.Inverse();
        m_InverseDirty = false;
    }
    return m_WorldInverse.Apply(p);
}

// Unlinks both sides but leaves the caches alone, so a caller that keeps using the transform must
// mark it dirty. The erase relies on the parent's list containing this transform.
void Transform::DetachFromParent() {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    m_Parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_Parent) return;
    if (parent && (parent == this || parent->IsChildOf(this))) return; // would make a cycle
    // The world pose has to be read while the old parent is still linked; after the detach it
    // could no longer be derived.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    DetachFromParent();
    m_Parent = parent;
    NoteHierarchyChange();
    if (parent) parent->m_Children.push_back(this);
    if (worldPositionStays) {
        // The fields are written directly so that a single MarkDirty below covers all three. For a
        // RectTransform, the OnTransformParentChanged call at the end recomputes x and y from the
        // anchors.
        m_LocalPosition = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
        m_LocalRotation = parent ? parent->rotation().Inverse() * worldRot : worldRot;
        if (parent) {
            Vector3 ps = parent->lossyScale();
            // A world scale of 3 under a parent scale of 2 becomes 1.5. Under a parent scale of
            // almost zero the world value is kept, which avoids dividing by zero.
            auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
            m_LocalScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        } else {
            m_LocalScale = worldScale;
        }
    }
    // Needed even when the world pose stays the same, since the cached local matrix belongs to the
    // old parent.
    MarkDirty();
    gameObject()->OnParentChanged();
    OnTransformParentChanged();
}

uint64_t Transform::latestHierarchyChange() const {
    uint64_t latest = 0;
    // A change is stamped on one transform only, so descendants discover it by taking the maximum
    // up the chain.
    for (const Transform* t = this; t; t = t->m_Parent) latest = std::max(latest, t->m_HierarchyChangedAt);
    return latest;
}

void Transform::NoteHierarchyChange() {
    world().NoteHierarchyChange();
    m_HierarchyChangedAt = world().hierarchyChanges();
}

int Transform::GetSiblingIndex() const {
    if (!m_Parent) return 0;
    const auto& s = m_Parent->m_Children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    auto& s = m_Parent->m_Children;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the removal, when the list is one shorter: among 4 children an index of 9
    // becomes 3, which is the last place. The order does not affect poses, so nothing is marked
    // dirty.
    index = Mathf::Clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->m_Parent) t = t->m_Parent;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself; SetParent checks that
    // case separately. A null ancestor gives false.
    for (const Transform* t = this; t; t = t->m_Parent) {
        if (t == ancestor) return true;
    }
    return false;
}

// Descends one name per round, taking the first living child that matches. It does not backtrack:
// with two children called Skin, only the first is searched for Gun. An empty path returns this
// transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* c : current->m_Children) {
            if (c->gameObject()->IsAlive() && c->gameObject()->name() == part) {
                next = c;
                break;
            }
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

} // namespace Engine
