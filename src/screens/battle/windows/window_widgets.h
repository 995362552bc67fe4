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
/// the part's release gives back only what it took. A null picture hides the image.
void ShowSharedPicture(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& sprite);

/// Marks `image` as holding what it shows (HeldPicture), for an image whose layout gave it no
/// picture: what code loads into it then goes back with the part, as a layout's picture does.
void HoldPicture(Engine::Image* image);

/// The object at the slash-separated path below `base`; nullptr (with the error line of a missing
/// child) when there is none.
Engine::GameObject* ObjectAt(const Engine::Component* base, std::string_view path);

} // namespace Scrapfur
