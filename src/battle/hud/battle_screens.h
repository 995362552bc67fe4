#pragma once

#include "battle/hud/i_battle_screens.h"
#include "engine/scene/world.h"

#include <memory>

namespace Scrapfur {

/// The world's screens for the match controller: the installed implementation (the panels), or
/// HeadlessBattleScreens when none was installed (tests, the headless runner).
class BattleScreens : public Engine::WorldSubsystem {
public:
    static IBattleScreens& Of(Engine::World& world);
    /// Replaces the world's screens.
    static void Install(Engine::World& world, std::unique_ptr<IBattleScreens> screens);

private:
    std::unique_ptr<IBattleScreens> m_Screens;
};

} // namespace Scrapfur
