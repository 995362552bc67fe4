#pragma once

#include "engine/core/math.h"

#include <array>

namespace Engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

/// One point of a solid contact, seen from the object that receives the callback.
struct ContactPoint2D {
    Vector2 point;
    /// Unit normal pointing from the other collider towards this one (up for a body that lands).
    Vector2 normal;
};

/// A solid contact as seen from the object that receives OnCollisionEnter2D / OnCollisionExit2D.
/// The pointers are valid during the callback only; the other side may have been destroyed in an
/// earlier callback of the same step (IsAlive() false, still readable).
struct Collision2D {
    Collider2D* collider = nullptr;     // the other collider
    Rigidbody2D* rigidbody = nullptr;   // the other collider's body, if any
    Collider2D* thisCollider = nullptr; // the receiving side's collider
    Rigidbody2D* thisRigidbody = nullptr;
    /// Velocity of the other side relative to this one at the first contact point, metres per
    /// second (a body landing at 5 m/s reads (0, 5) on the falling body).
    Vector2 relativeVelocity;
    /// Up to two points when the contact begins; none when it ends.
    std::array<ContactPoint2D, 2> contacts{};
    int contactCount = 0;

    GameObject* gameObject() const;
    Transform* transform() const;
};

} // namespace Engine
