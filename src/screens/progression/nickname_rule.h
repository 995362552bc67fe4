#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Scrapfur {

/// The longest nickname, in characters: it must fit the player card and the battle's name tags.
inline constexpr int kMaxNicknameLength = 12;

/// Why `name` cannot be the player's nickname (the tip to show), or nothing when it can: not
/// empty or only spaces, no control or broken characters and no rich-text brackets, at most
/// kMaxNicknameLength characters.
std::optional<std::string> NicknameProblem(std::string_view name);

} // namespace Scrapfur
