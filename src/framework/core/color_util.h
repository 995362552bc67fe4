#pragma once

#include "engine/core/math.h"

#include <string_view>

/// HTML colour texts, as Engine::ParseHtmlColor reads them.
class ColorUtil {
public:
    ColorUtil() = delete;

    /// False, with `color` set to white, when the text is not a colour.
    static bool ParseHtmlString(std::string_view html, Engine::Color& color);
    /// The colour, or white when the text is not a colour.
    static Engine::Color ParseHtmlString(std::string_view html);
};
