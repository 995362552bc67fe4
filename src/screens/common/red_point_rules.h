#pragma once

namespace Scrapfur {

class SaveActivity;
class SaveMilitaryRank;

/// When a button of the home screen carries its red point: a reward is waiting behind it. The
/// panels behind those buttons mark their own entries by the same rules.
namespace RedPointRules {

/// The sign-in days (0-based) and the rank levels that carry an award.
inline constexpr int kSignInDays = 7;
inline constexpr int kFirstAwardRank = 2;
inline constexpr int kLastAwardRank = 15;
/// The preference-store integer, without the save-key prefix, that the side-bar reward sets.
inline constexpr const char* kSidebarRewardKey = "SidebarReward";

/// Activity `id` has reached its goal and its reward is not collected. Counters go on past the
/// goal, so a goal passed and not collected still waits.
bool ActivityAwaits(const SaveActivity& activity, int id);
/// Some activity awaits.
bool Activity(const SaveActivity& activity);
/// Some day d of the seven with d < SignInTimes has its award not collected.
bool SignIn(const SaveActivity& activity);
/// Some rank level from kFirstAwardRank to kLastAwardRank at most the player's has its award
/// not collected.
bool Rank(const SaveMilitaryRank& rank);
/// A free turn of the lucky wheel is ready.
bool LuckDraw(const SaveActivity& activity);
/// The game was entered from the platform's side bar and its reward was not taken yet.
bool Sidebar();

} // namespace RedPointRules

} // namespace Scrapfur
