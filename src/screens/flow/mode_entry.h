#pragma once

#include <string>

namespace Scrapfur::ModeEntry {

/// The panel both mode menus report, whether or not the offer was shown.
inline constexpr const char* kRecommendRoleUI = "RecommendRoleUI";

/// How a mode menu goes on to matchmaking once it has set the mode. With `skipOffer` MatchUI
/// opens at once; otherwise the recommended-fighter offer opens first and MatchUI when it is
/// dismissed. While that offer panel does not exist in the build (its class is not registered),
/// matchmaking opens at once as well. Once MatchUI is open: Init(roleCount), every other panel
/// closed with its cached template, and the UI event (uiName, fromName) reported.
void EnterGame(int roleCount, const std::string& uiName, const std::string& fromName, bool skipOffer);

} // namespace Scrapfur::ModeEntry
