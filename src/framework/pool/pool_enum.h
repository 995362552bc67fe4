#pragma once

#include <cstdint>
#include <string>

namespace VantaFramework {

/// The kinds of pooled object. The value is stored in the bullet and zombie templates to say
/// which list their instances go back to, so values never change.
enum class PoolEnum : std::int32_t {
    None = 0,
    Grenade = 1,
    BulletBlue = 2,
    BulletRed = 3,
    BulletHit = 4,
    BulletShell = 5,
    Sound3D = 6,
    JumpItem = 7,
    ClickEffect = 8,
    SmallZombie = 9,
    BigZombie = 10,
    ExplosionRoundFire = 11,
    C4Bomb = 12,
    RPGAmmo = 13,
};

/// The member's name ("BulletShell"); a value outside the enumeration reads as its number.
std::string NameOf(PoolEnum type);

} // namespace VantaFramework
