#pragma once

#include <string>
#include <string_view>

namespace VantaFramework::Detail {

/// SaveKit's prefix followed by `bindKey`. An empty `bindKey` logs `emptyMessage` as an error
/// and throws std::invalid_argument with it.
std::string MakeBindKey(std::string_view bindKey, const char* emptyMessage);

} // namespace VantaFramework::Detail
