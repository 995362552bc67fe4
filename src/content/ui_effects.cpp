#include "content/ui_effects.h"

#include "content/skeleton_library.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/asset/asset_catalog.h"
#include "engine/object/game_object.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/particle_graphic.h"
#include "engine/ui/skeleton_graphic.h"
#include "framework/ui/res_fly_effect.h"

#include <string>
#include <utility>

namespace Scrapfur::Content {

namespace {

using Table::ResourcesType;

/// Canvas units; the small icons are 48 pixels, drawn a little smaller so a cloud of them reads.
const Engine::FloatRange kIconSize{38, 50};
/// With this drag a particle comes to rest speed / 8 units out, 60 to 125, and by the time they
/// take off (0.3 s) it has lost nine tenths of its speed.
constexpr float kBurstDrag = 8;
const Engine::FloatRange kBurstSpeed{500, 1000};
/// Long past any flight (about a second from the farthest corner of the screen): particles leave
/// by arriving, never by age, which is what lets ResFlyEffect tell which ones are in flight.
constexpr float kLifetime = 10;
constexpr int kMaxParticles = 50;

const char* IconOf(ResourcesType type) {
    return type == ResourcesType::coin ? "EffectArt/icon_coin_small" : "EffectArt/icon_diamond_small";
}

} // namespace

Engine::GameObject* BuildFlyEffect(ResourcesType type, const char* name) {
    Engine::GameObject* go = Engine::GameObject::CreateUI(name);
    auto* system = go->AddComponent<Engine::ParticleSystem>();
    Engine::ParticleMainModule& main = system->main;
    main.duration = 0.1f;
    main.loop = false;
    main.playOnAwake = false;
    main.startLifetime = kLifetime;
    main.startSpeed = kBurstSpeed;
    main.startSize = kIconSize;
    // Coins tumble a little; a diamond stays upright, as it sits on the counter.
    main.startRotation = type == ResourcesType::coin ? Engine::FloatRange{-25, 25} : Engine::FloatRange{-8, 8};
    main.drag = kBurstDrag;
    main.maxParticles = kMaxParticles;
    main.simulationSpace = Engine::ParticleSpace::Local;
    // ResFlyEffect emits them itself, all at once.
    system->emission.rateOverTime = 0;
    system->shape.shapeType = Engine::ParticleShapeType::Circle;
    system->shape.radius = 12;
    // Pop in over the first tenth of a second, then keep their size while they fly.
    system->sizeOverLifetime.enabled = true;
    system->sizeOverLifetime.size = Engine::Curve{{0, 0.3f}, {0.01f, 1}, {1, 1}};
    auto* graphic = go->AddComponent<Engine::ParticleGraphic>();
    graphic->pictureKey = IconOf(type);
    go->AddComponent<VantaFramework::ResFlyEffect>()->maxParticleCount = kMaxParticles;
    return go;
}

Engine::GameObject* BuildClickEffect(SkeletonLibrary& skeletons) {
    Engine::GameObject* go = Engine::GameObject::CreateUI("Obj_ClickEffect");
    go->rectTransform()->SetSizeDelta({150, 150});
    auto* skeleton = go->AddComponent<Engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(skeletons.Get("UI_ClickEffect"));
    go->AddComponent<Engine::SkeletonGraphic>();
    return go;
}

void RegisterUIEffects(Engine::AssetCatalog& catalog, std::shared_ptr<SkeletonLibrary> skeletons) {
    const std::pair<const char*, ResourcesType> effects[] = {{"Eft_Coin", ResourcesType::coin},
                                                             {"Eft_Diamond", ResourcesType::diamond},
                                                             {"CoinEffect", ResourcesType::coin},
                                                             {"DiamondEffect", ResourcesType::diamond}};
    // Named copies: clang 14 cannot capture a structured binding.
    for (const auto& effect : effects) {
        const char* name = effect.first;
        const ResourcesType type = effect.second;
        catalog.RegisterTemplate(std::string("Effect/") + name, [name, type] { return BuildFlyEffect(type, name); });
    }
    catalog.RegisterTemplate("UI/UIItem/Obj_ClickEffect", [skeletons] { return BuildClickEffect(*skeletons); });
}

} // namespace Scrapfur::Content
