/*
 * Resizes an image to a given width or height while keeping its native aspect ratio. Both
 * functions first go through NativeSize, which applies the native size, measures it and hands back
 * the rect to resize.
 */
#include "framework/core/image_extent.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"

#include <optional>

namespace VantaFramework::ImageExtent {

namespace {

/// The native size, when it has an area to take an aspect ratio from.
std::optional<Engine::Vector2> NativeSize(Engine::Image* image, Engine::RectTransform*& rect) {
    // A null image or an object without a rect ends here silently, and the callers then do
    // nothing.
    rect = image ? image->gameObject()->rectTransform() : nullptr;
    if (!rect) return std::nullopt;
    image->SetNativeSize();
    Engine::Vector2 native = rect->size();
    // Both sides must be positive, since the callers divide by the height and by the ratio.
    if (native.x <= 0 || native.y <= 0) {
        Engine::Log::Warning("Image " + image->name() + " has no native size to scale");
        return std::nullopt;
    }
    return native;
}

} // namespace

void ScaleProportionalToWidth(Engine::Image* image, float width) {
    Engine::RectTransform* rect = nullptr;
    // A native 200 by 100 has ratio 2, so a width of 50 gives a height of 25.
    if (auto native = NativeSize(image, rect)) rect->SetSize({width, width / (native->x / native->y)});
}

void ScaleProportionalToHight(Engine::Image* image, float hight) {
    Engine::RectTransform* rect = nullptr;
    // The same 200 by 100 at a height of 50 becomes 100 wide.
    if (auto native = NativeSize(image, rect)) rect->SetSize({native->x / native->y * hight, hight});
}

} // namespace VantaFramework::ImageExtent
