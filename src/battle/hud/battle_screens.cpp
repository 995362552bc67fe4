/*
 * Keeps one set of screens per world: an installed one is preferred, and otherwise a headless one
 * is made when first asked for.
 */
#include "battle/hud/battle_screens.h"

#include "battle/hud/headless_battle_screens.h"
#include "engine/object/game_object.h"

namespace Scrapfur {

IBattleScreens& BattleScreens::Of(Engine::World& world) {
    BattleScreens& slot = world.GetOrAddSubsystem<BattleScreens>();
    if (slot.m_Installed) return *slot.m_Installed;
    return *Headless(world);
}

void BattleScreens::Install(Engine::World& world, std::unique_ptr<IBattleScreens> screens) {
    // Screens installed earlier are destroyed here, so a reference to them got from Of must not be
    // used after this call.
    world.GetOrAddSubsystem<BattleScreens>().m_Installed = std::move(screens);
}

HeadlessBattleScreens* BattleScreens::Headless(Engine::World& world) {
    BattleScreens& slot = world.GetOrAddSubsystem<BattleScreens>();
    if (slot.m_Installed) return nullptr;
    if (!slot.m_Headless) {
        Engine::GameObject* host = Engine::GameObject::Create("BattleScreens");
        Engine::GameObject::DontDestroyOnLoad(host);
        slot.m_Headless = host->AddComponent<HeadlessBattleScreens>();
    }
    return slot.m_Headless.get();
}

} // namespace Scrapfur
