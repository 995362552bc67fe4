#include "framework/pool/pool_enum.h"

namespace VantaFramework {

std::string NameOf(PoolEnum type) {
    switch (type) {
    case PoolEnum::None: return "None";
    case PoolEnum::Grenade: return "Grenade";
    case PoolEnum::BulletBlue: return "BulletBlue";
    case PoolEnum::BulletRed: return "BulletRed";
    case PoolEnum::BulletHit: return "BulletHit";
    case PoolEnum::BulletShell: return "BulletShell";
    case PoolEnum::Sound3D: return "Sound3D";
    case PoolEnum::JumpItem: return "JumpItem";
    case PoolEnum::ClickEffect: return "ClickEffect";
    case PoolEnum::SmallZombie: return "SmallZombie";
    case PoolEnum::BigZombie: return "BigZombie";
    case PoolEnum::ExplosionRoundFire: return "ExplosionRoundFire";
    case PoolEnum::C4Bomb: return "C4Bomb";
    case PoolEnum::RPGAmmo: return "RPGAmmo";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

} // namespace VantaFramework
