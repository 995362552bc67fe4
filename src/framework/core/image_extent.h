#pragma once

namespace Engine {
class Image;
}

namespace VantaFramework::ImageExtent {

/// Native size first, then `width` wide with the native aspect ratio. An image whose native size
/// has no area is left at its native size, with a warning.
void ScaleProportionalToWidth(Engine::Image* image, float width);
/// Native size first, then `hight` high with the native aspect ratio.
void ScaleProportionalToHight(Engine::Image* image, float hight);

} // namespace VantaFramework::ImageExtent
