#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Code points of UTF-8 text; each byte of a broken or overlong sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

} // namespace Engine
