#pragma once

// Small real scenes for the weapon, explosive and zombie tests: the shared fighter scene (a running
// match controller with the recording HUD, the game's fighter bodies and pooled objects) on a floor.

#include "battle/core/game_data.h"
#include "battle/explosive/c4_bomb.h"
#include "battle/explosive/grenade.h"
#include "battle/hud/headless_hud.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "battle/unit/box.h"
#include "battle/weapon/bullet.h"
#include "battle/weapon/bullet_shell.h"
#include "battle/weapon/gun.h"
#include "battle/weapon/rpg_bullet.h"
#include "battle/zombie/zombie.h"
#include "data/save/data_mgr.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/render_registry.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/korvo.h"
#include "framework/event/listener.h"
#include "framework/pool/pool_manager.h"
#include "support/fighter_scene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace WeaponScene {

using namespace Engine;
using Scrapfur::Role;
using Scrapfur::TeamType;
using VantaFramework::PoolEnum;

inline int Layer(const char* name) { return LayerMask::NameToLayer(name); }

/// A copy of a shipped gun's row, to change figures for a test and Rearm a fighter with.
inline Scrapfur::Table::WeaponTable GunRow(int id) {
    const Scrapfur::Table::WeaponTable* row = Scrapfur::DataMgr::weapon().GetWeaponTable(id);
    return row ? *row : Scrapfur::Table::WeaponTable{};
}

inline void Rearm(Role* role, const Scrapfur::Table::WeaponTable& row) { role->gun->Init(role, row); }

/// The starting gun with no spread at level 4.
inline Scrapfur::Table::WeaponTable StraightGun() {
    Scrapfur::Table::WeaponTable row = GunRow(1);
    row.Accurate = 1;
    row.AccurateUp = 0.25f;
    return row;
}

/// The starting gun with 3 rounds, 10 shots a second and a 0.5 s reload.
inline Scrapfur::Table::WeaponTable ShortMagazine() {
    Scrapfur::Table::WeaponTable row = GunRow(1);
    row.Ammo = 3;
    row.AmmoUp = 0;
    row.Firerate = 0.1f;
    row.FirerateUp = 0;
    row.Reload = 0.5f;
    row.ReloadUp = 0;
    return row;
}

/// Every instance of the pooled kinds the tests watch, each kind's whole first batch.
struct Pooled {
    std::vector<Ref<Scrapfur::Bullet>> bullets;
    std::vector<Ref<Scrapfur::BulletShell>> shells;
    std::vector<Ref<Scrapfur::RPGBullet>> rockets;
    std::vector<Ref<GameObject>> hitEffects;
    std::vector<Ref<GameObject>> explosions;

    /// Those handed out and not given back yet.
    template <class T>
    static std::vector<T*> Active(const std::vector<Ref<T>>& all) {
        std::vector<T*> out;
        for (const Ref<T>& r : all) {
            if (r && ObjectOf(r.get())->activeInHierarchy()) out.push_back(r.get());
        }
        return out;
    }

private:
    static GameObject* ObjectOf(GameObject* go) { return go; }
    static GameObject* ObjectOf(Component* c) { return c->gameObject(); }
};

/// What a fighter in a test is.
struct FighterSpec {
    std::string name;
    Vector2 position{};
    TeamType team = TeamType::None;
    bool isPlayer = false;
    int weaponId = 1;
    int gunLv = 0;
};

/// The shared fighter scene (the game's bodies and pooled objects) with a floor whose top is at
/// y = 0, and every pooled kind's first batch made and watched.
class Arena : public Testing::FighterScene {
public:
    explicit Arena(Scrapfur::GameModelType mode) : Testing::FighterScene(mode) {
        VantaFramework::Korvo::Audio()->Init();
        AddGround({0, -0.5f}, {60, 1});
        UsePools();
        gm = match;
        Watch(PoolEnum::BulletBlue, pooled.bullets);
        Watch(PoolEnum::BulletRed, pooled.bullets);
        Watch(PoolEnum::BulletShell, pooled.shells);
        Watch(PoolEnum::RPGAmmo, pooled.rockets);
        Watch(PoolEnum::BulletHit, pooled.hitEffects);
        Watch(PoolEnum::ExplosionRoundFire, pooled.explosions);
    }

    /// A fighter that takes part in the match: listed and scored, reborn and past its
    /// invincibility.
    Role* Fighter(const FighterSpec& spec) {
        Scrapfur::RoleData data = Testing::MakeRoleData(spec.isPlayer, spec.team, spec.weaponId);
        data.userName = spec.name;
        data.gunLv = spec.gunLv;
        Role* role = AddFighter(data, spec.position);
        gm->roleList.emplace_back(role);
        gm->roleScoreDic.push_back({role, 0, 0});
        if (spec.isPlayer) gm->player = role;
        role->Rebirth();
        role->isInvincible = false;
        role->canShoot = true;
        return role;
    }

    /// A static box on the "Ground" layer, untagged like the arena's walls and floors.
    GameObject* Wall(Vector2 center, Vector2 size) { return AddGround(center, size); }

    /// A crate standing on the floor.
    Scrapfur::Box* Crate(Vector2 position) {
        GameObject* go = GameObject::Create("Crate");
        go->SetLayer(Layer("Ground"));
        go->SetTag("Box");
        go->transform()->SetPosition(position);
        go->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f});
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetFreezeRotation(true);
        auto* crate = go->AddComponent<Scrapfur::Box>();
        crate->spriteRenderer = GameObject::Create("Skin", go->transform())->AddComponent<SpriteRenderer>();
        crate->rigid = body;
        return crate;
    }

    /// Takes one object of a kind from the pool.
    GameObject* Take(PoolEnum kind) {
        GameObject* taken = nullptr;
        VantaFramework::Korvo::Pool()->GetObj(kind, [&](GameObject* go) { taken = go; });
        return taken;
    }

    Pooled pooled;
    Scrapfur::GameManager* gm = nullptr;

private:
    /// Makes the kind's batch and keeps a reference to each of its instances.
    template <class T>
    void Watch(PoolEnum kind, std::vector<Ref<T>>& into) {
        VantaFramework::Korvo::Pool()->RecycleObj(kind, Take(kind));
        for (const Ref<GameObject>& go : *VantaFramework::Korvo::Pool()->Parked(kind)) {
            if constexpr (std::is_same_v<T, GameObject>) {
                into.emplace_back(go.get());
            } else {
                into.emplace_back(go->GetComponent<T>());
            }
        }
    }
};

/// Collects the numbers a message carries while it lives.
class MessageLog {
public:
    explicit MessageLog(VantaFramework::MessageName name)
        : m_Name(name), m_Listener(this, "MessageLog", [this](const VantaFramework::MessageData* data) {
              values.push_back(data ? data->valueInt : 0);
          }) {
        VantaFramework::Korvo::Event()->Register(m_Name, m_Listener);
    }
    ~MessageLog() { VantaFramework::Korvo::Event()->Remove(m_Name, m_Listener); }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    std::vector<int> values;

private:
    VantaFramework::MessageName m_Name;
    VantaFramework::Listener m_Listener;
};

/// The z angle in (-180, 180].
inline float ZAngle(const Transform* t) { return Mathf::WrapAngle(t->eulerAngles().z); }

} // namespace WeaponScene
