#pragma once

#include <string_view>

namespace Scrapfur {

/// A short message for the player ("炸弹已安放"), shown through the battle HUD.
void ShowBattleTip(std::string_view text);

} // namespace Scrapfur
