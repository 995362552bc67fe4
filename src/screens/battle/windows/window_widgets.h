#pragma once

#include <memory>
#include <string_view>

namespace Engine {
class Component;
class GameObject;
class Image;
class Sprite;
} // namespace Engine

namespace Scrapfur {

/// Shows a picture someone else holds (a count-down digit) on `image` at its natural size. The
/// image takes a reference of its own and gives back the one of the picture it showed before, so
/// whoever releases the image's pictures later (a closing panel) releases only what it took. A
/// null picture hides the image.
void ShowSharedPicture(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& sprite);

/// The object at the slash-separated path below `base`; nullptr (with the error line of a missing
/// child) when there is none.
Engine::GameObject* ObjectAt(const Engine::Component* base, std::string_view path);

} // namespace Scrapfur
