#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace Engine {
class World;
}

namespace Scrapfur {

class GameManager;

/// For runs without the battle panels (the stand-in battle screens): a few seconds after a match
/// ends, the way home is taken as the summary takes it once its reward is claimed, and back home
/// the stand-in HUD closes as the battle panel would. With the panels installed (the window) it
/// does nothing.
class MatchEndReturn : public Engine::Component {
public:
    /// Game seconds from the end of the match to the return.
    static constexpr double kSecondsAfterEnd = 5.0;

protected:
    void Update() override;

private:
    Engine::Ref<GameManager> m_Returned; // the match already sent home
};

/// The game's flow around the matches, once per run: the device back key (in a match it takes
/// the way home, interim until the leave-match window exists; elsewhere it asks the platform for
/// its exit dialog) and the return after a match's end, on a kept object "GameFlow".
void InstallFlowHooks(Engine::World& world);

} // namespace Scrapfur
