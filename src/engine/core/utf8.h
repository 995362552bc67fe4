#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Code points of UTF-8 text; each byte of a broken or overlong sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

} // namespace Engine

namespace Engine {

/// UTF-8 of code points; anything that is not a Unicode scalar value becomes U+FFFD.
std::string EncodeUtf8(std::u32string_view codePoints);

} // namespace Engine
