/*
 * Fills a catalogue with factories that build bare game objects in code, each call yielding a new
 * one.
 */
#include "support/pool_templates.h"

#include "engine/asset/asset_catalog.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"

#include <string>

namespace Testing {

void RegisterPoolTemplates(Engine::AssetCatalog& catalog) {
    for (const char* path :
         {"UI/UIItem/Obj_ClickEffect", "Game/Obj_C4Bomb", "Game/Obj_Grenade", "Effect/Eft_ExplosionRoundFire",
          "Game/Obj_Bullet_Blue", "Game/Obj_Bullet_Red", "Game/Obj_RPGAmmo", "Game/Obj_BulletShell",
          "Game/Obj_BulletHit", "Game/Obj_JumpItem", "Role/Role_SmallZombie", "Role/Role_BigZombie"}) {
        std::string key = path;
        // The closure owns its name, as `key` dies with each pass. In "Game/Obj_C4Bomb" the slash
        // is at 4, so the name starts at 5.
        catalog.RegisterTemplate(key,
                                 [name = key.substr(key.rfind('/') + 1)] { return Engine::GameObject::Create(name); });
    }
    catalog.RegisterTemplate("Game/Obj_Sound3D", [] {
        Engine::GameObject* emitter = Engine::GameObject::Create("Obj_Sound3D");
        emitter->AddComponent<Engine::AudioSource>();
        return emitter;
    });
}

} // namespace Testing
