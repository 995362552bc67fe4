#pragma once

namespace Engine {
class Rigidbody2D;
}

namespace Scrapfur {

/// One physics step of a bullet or rocket: the body moves along its object's right direction at
/// `speed` world units per second.
void FlyStraight(Engine::Rigidbody2D* body, float speed);

} // namespace Scrapfur
