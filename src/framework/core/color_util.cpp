/*
 * Reads HTML colour texts with white as the fallback. The overload that returns a colour drops the
 * success flag, so telling bad text from real white takes the other one.
 */
#include "framework/core/color_util.h"

#include "engine/core/html_color.h"

bool ColorUtil::ParseHtmlString(std::string_view html, Engine::Color& color) {
    std::optional<Engine::Color> parsed = Engine::ParseHtmlColor(html);
    color = parsed.value_or(Engine::Color::white());
    return parsed.has_value();
}

Engine::Color ColorUtil::ParseHtmlString(std::string_view html) {
    Engine::Color color;
    ParseHtmlString(html, color);
    return color;
}
