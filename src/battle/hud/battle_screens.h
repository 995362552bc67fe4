#pragma once

#include "battle/hud/i_battle_screens.h"
#include "engine/object/object.h"
#include "engine/scene/world.h"

#include <memory>

namespace Scrapfur {

class HeadlessBattleScreens;

/// The world's screens for the match controller: the installed implementation (the panels), or
/// HeadlessBattleScreens when none was installed (tests, the headless runner).
class BattleScreens : public Engine::WorldSubsystem {
public:
    static IBattleScreens& Of(Engine::World& world);
    /// Replaces the world's screens.
    static void Install(Engine::World& world, std::unique_ptr<IBattleScreens> screens);
    /// The headless screens in use, made on first use; nullptr when others are installed.
    static HeadlessBattleScreens* Headless(Engine::World& world);

private:
    std::unique_ptr<IBattleScreens> m_Installed;
    Engine::Ref<HeadlessBattleScreens> m_Headless;
};

} // namespace Scrapfur
