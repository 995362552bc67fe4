/*
 * Maps layer names to indices and bit masks, and keeps the table of which layers collide. The
 * table has one 32-bit row per layer; it starts with every pair colliding, and ProjectDefault then
 * switches pairs off through SetIgnore.
 */
#include "engine/physics/layers.h"

#include "engine/core/log.h"

#include <string>

namespace Engine {
namespace {

// A name's position is its layer index, so reordering changes every mask: "Ground" is 1 and
// "Zombie" is 3, and the mask of both is 2 + 8 = 10.
constexpr std::array<std::string_view, 10> kLayerNames = {
    "Default", "Ground", "Role", "Zombie", "Bullet", "Item", "Trigger", "Debris", "NoCollision", "Feet",
};

int Find(std::string_view name) {
    for (size_t i = 0; i < kLayerNames.size(); ++i) {
        if (kLayerNames[i] == name) return static_cast<int>(i);
    }
    return -1;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    int layer = Find(name);
    if (layer < 0) Log::Warning("Unknown physics layer: " + std::string(name));
    return layer;
}

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount()) return {};
    return kLayerNames[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

int LayerMask::LayerCount() { return static_cast<int>(kLayerNames.size()); }

CollisionMatrix::CollisionMatrix() { m_Rows.fill(~0u); }

// Writes both rows because Collides and Meets read only one, and the answer must not depend on the
// order of the layers.
void CollisionMatrix::SetIgnore(int a, int b, bool ignore) {
    int i = Index(a), j = Index(b);
    if (ignore) {
        m_Rows[i] &= ~(1u << j);
        m_Rows[j] &= ~(1u << i);
    } else {
        m_Rows[i] |= 1u << j;
        m_Rows[j] |= 1u << i;
    }
}

CollisionMatrix CollisionMatrix::ProjectDefault() {
    // Creatures pass through creatures; projectiles, pick-ups and areas only meet what they act on.
    struct Rule {
        std::string_view layer;
        std::initializer_list<std::string_view> meets; // every other pair with this layer is ignored
    };
    static const Rule kRules[] = {
        {"Bullet", {"Default", "Ground", "Role", "Zombie"}},
        {"Item", {"Role"}},
        {"Trigger", {"Role", "Zombie"}},
        {"Debris", {"Default", "Ground"}},
        {"NoCollision", {}},
        {"Feet", {"Ground"}},
    };
    CollisionMatrix m;
    int role = Find("Role"), zombie = Find("Zombie");
    m.SetIgnore(role, role, true);
    m.SetIgnore(zombie, zombie, true);
    m.SetIgnore(role, zombie, true);
    // Each rule clears its layer against all 32 indices, unnamed ones included, then restores the
    // pairs in `meets`. A later rule would wipe a pair restored earlier if its own layer were
    // named there. Names must match kLayerNames, since SetIgnore reads Find's -1 as Default.
    for (const Rule& rule : kRules) {
        int layer = Find(rule.layer);
        for (int other = 0; other < LayerMask::kMaxLayers; ++other) m.SetIgnore(layer, other, true);
        for (std::string_view name : rule.meets) m.SetIgnore(layer, Find(name), false);
    }
    return m;
}

} // namespace Engine
