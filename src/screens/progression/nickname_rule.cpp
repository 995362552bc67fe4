#include "screens/progression/nickname_rule.h"

#include "engine/core/utf8.h"

namespace Scrapfur {

namespace {

bool Blank(char32_t c) { return c == U' ' || c == 0x3000 || c == 0xA0; }

bool Unsafe(char32_t c) {
    // Control characters, broken UTF-8, line breaks, the direction overrides that would let a
    // name flip the text around it, and the angle brackets of the rich-text tags that every
    // label showing a name reads (a name must not restyle the card or the battle's name tags).
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xFFFD || c == 0x2028 || c == 0x2029 || c == U'<' || c == U'>' ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

} // namespace

std::optional<std::string> NicknameProblem(std::string_view name) {
    const std::u32string points = Engine::DecodeUtf8(name);
    bool blank = true;
    for (char32_t c : points) {
        if (Unsafe(c)) return "昵称含有不能使用的字符";
        blank = blank && Blank(c);
    }
    if (blank) return "昵称不能为空";
    if (points.size() > static_cast<size_t>(kMaxNicknameLength)) return "昵称最多12个字";
    return std::nullopt;
}

} // namespace Scrapfur
