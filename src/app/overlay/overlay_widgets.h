#pragma once

#include "engine/core/math.h"
#include "engine/ui/text_layout.h"

#include <string>

namespace Engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace Engine

namespace Scrapfur::Overlay {

/// Where a widget sits: an anchor point of its parent (fractions, (0, 0) bottom-left), the point of
/// its own rectangle placed there (pivot), the offset and the size, in canvas pixels.
struct Placement {
    Engine::Vector2 anchor{0.5f, 0.5f};
    Engine::Vector2 pivot{0.5f, 0.5f};
    Engine::Vector2 offset;
    Engine::Vector2 size{100, 30};
};

namespace Colors {
inline constexpr Engine::Color kBlue{0.25f, 0.6f, 1.0f, 1};
inline constexpr Engine::Color kRed{1.0f, 0.33f, 0.3f, 1};
inline constexpr Engine::Color kShield{0.85f, 0.95f, 1.0f, 1};
inline constexpr Engine::Color kBacking{0, 0, 0, 0.55f};
inline constexpr Engine::Color kGold{1.0f, 0.84f, 0.25f, 1};
} // namespace Colors

/// A plain UI object; pictures and texts of the overlay hang below such objects.
Engine::GameObject* MakeNode(const std::string& name, Engine::Transform* parent, const Placement& at);
/// A plain coloured rectangle that pointers pass through: the overlay takes no input.
Engine::Image* MakeBox(const std::string& name, Engine::Transform* parent, const Placement& at, Engine::Color color);
/// A bar filled from the left by `fillAmount`.
Engine::Image* MakeFill(const std::string& name, Engine::Transform* parent, const Placement& at, Engine::Color color);
/// A white one-line text; it never wraps, longer texts run past the rectangle.
Engine::Text* MakeLabel(const std::string& name, Engine::Transform* parent, const Placement& at, int fontSize,
                        Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);

/// Sets the text only when it differs, so a text refreshed every frame is not laid out again.
void SetTextIfChanged(Engine::Text* text, const std::string& value);

/// `text` in the rich-text colour tag of `color`.
std::string Tinted(const std::string& text, Engine::Color color);

} // namespace Scrapfur::Overlay
