#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

/// The project's named physics layers. A layer index is a bit in a layer mask; an object's layer
/// is GameObject::layer().
///   Default (0)   anything unsorted; thrown grenades
///   Ground        floors, platforms, walls and crates: what ground, obstacle and sight rays see
///   Role          fighter bodies
///   Zombie        zombie bodies
///   Bullet        bullets and rockets
///   Item          pick-ups
///   Trigger       marker and sensing areas: jump areas, bomb site, flags, birds, search scopes
///   Debris        shells, crate debris, dropped guns
///   NoCollision   collides with nothing (a grenade resting in the hand, the camera bounds)
class LayerMask {
public:
    static constexpr int kMaxLayers = 32;
    /// Every layer.
    static constexpr int kAll = -1;

    /// The index of a named layer, or -1 (with a warning) when there is no such layer.
    static int NameToLayer(std::string_view name);
    /// The name of a layer index, or "" when the index names no layer.
    static std::string_view LayerToName(int layer);
    /// The mask with the bits of the named layers; unknown names are skipped with a warning.
    static int GetMask(std::initializer_list<std::string_view> names);
    static int LayerCount();
    /// The layer a physics object with this index collides as: out-of-range indices as Default.
    static int Simulated(int layer) { return layer >= 0 && layer < kMaxLayers ? layer : 0; }
};

/// Which pairs of layers collide (and meet in trigger areas). Symmetric.
class CollisionMatrix {
public:
    /// Every pair collides.
    CollisionMatrix();
    /// The project's settings, see LayerMask.
    static CollisionMatrix ProjectDefault();

    bool Collides(int a, int b) const { return (m_Rows[Index(a)] >> Index(b)) & 1u; }
    /// The layers that `layer` collides with, one bit each.
    uint32_t Meets(int layer) const { return m_Rows[Index(layer)]; }
    void SetIgnore(int a, int b, bool ignore);

private:
    /// Out-of-range layers read as Default.
    static int Index(int layer) { return LayerMask::Simulated(layer); }

    std::array<uint32_t, LayerMask::kMaxLayers> m_Rows;
};

} // namespace Engine
