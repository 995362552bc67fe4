#pragma once

#include "framework/event/i_command.h"

#include <any>
#include <vector>

namespace Scrapfur {

/// The one way back from a match to the home scene, whichever screen leaves it: HomeUI opens at
/// once over the battle (closing every other panel), the return is reported, the scene "Home"
/// loads, and once it stands the pools are cleared and the match controller is forgotten.
/// Arguments are ignored; callers pass none.
class GameToMainSceneCommand final : public VantaFramework::ICommand {
public:
    void Excute(const std::vector<std::any>& args) override;
};

} // namespace Scrapfur
