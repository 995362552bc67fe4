#pragma once

#include "engine/core/math.h"
#include "engine/physics/layers.h"

#include <span>

class b2Shape;
struct b2AABB;

namespace Engine {

class Collider2D;
class PhysicsWorld;
class Rigidbody2D;
class Transform;

/// One collider met by a ray or a shape cast.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr; // the collider's body, if any
    /// Where the ray or the cast shape touches the collider's surface.
    Vector2 point;
    /// The collider's surface normal there, facing the caster.
    Vector2 normal;
    /// How far the ray or shape travelled, metres, and that as a share of the cast distance.
    float distance = 0;
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
    /// The hit collider's transform.
    Transform* transform() const;
};

/// The physics settings and queries of the current world.
///
/// Queries see every simulated collider whose layer is in `layerMask`, triggers included unless
/// SetQueriesHitTriggers(false). A ray or shape that starts inside a collider reports it at
/// distance 0 (point: the start for a ray, the nearest surface point for a shape; normal: against
/// the direction), unless SetQueriesStartInColliders(false). A collider is reported once, at
/// its nearest piece. "All" queries fill `results` nearest first (overlaps by creation order) and
/// return how many they wrote; the span's size caps them. A cast of distance 0 is an overlap test
/// that still reports points (what an explosion radius needs).
class Physics2D {
public:
    /// Metres per second squared; (0, -9.81) by default. Each body scales it by its gravity scale.
    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool hit);
    /// Colliders of the two layers stop colliding (and meeting in triggers), or start again.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask = LayerMask::kAll);
    static int RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                          std::span<RaycastHit2D> results);
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = LayerMask::kAll);
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   int layerMask = LayerMask::kAll);
    static int CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask,
                             std::span<RaycastHit2D> results);
    /// `angle` in degrees.
    static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                int layerMask = LayerMask::kAll);
    static int BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance, int layerMask,
                          std::span<RaycastHit2D> results);

    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = LayerMask::kAll);
    static int OverlapCircleAll(Vector2 point, float radius, int layerMask, std::span<Collider2D*> results);
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask = LayerMask::kAll);
    static int OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask, std::span<Collider2D*> results);

private:
    static PhysicsWorld& Current();
    /// A ray (no shape) or a shape placed at `origin` turned by `angle` radians, moved along
    /// `direction` for `distance`.
    static int Cast(PhysicsWorld& physics, const b2Shape* shape, Vector2 origin, float angle, Vector2 direction,
                    float distance, int layerMask, std::span<RaycastHit2D> results);
    /// Fills the world's scratch list with the collider pieces near `box` that the mask and the
    /// trigger setting let through, by layer.
    static void Gather(PhysicsWorld& physics, const b2AABB& box, int layerMask);
    /// The same with the solid pieces in the order of Box2D's broad phase, then the triggers'.
    static void GatherFromBroadPhase(PhysicsWorld& physics, const b2AABB& box, int layerMask);
    /// Sorts the world's pieces by layer for GatherLayers.
    static void SortForQueries(PhysicsWorld& physics);
    enum class Pick { All, Solids, Triggers };
    /// Appends the picked pieces near `box` of the mask's layers, layer by layer: the solid
    /// ones first, then the triggers'.
    static void GatherLayers(PhysicsWorld& physics, const b2AABB& box, int layerMask, Pick pick);
    static int Overlap(PhysicsWorld& physics, const b2Shape& shape, Vector2 point, float angle, int layerMask,
                       std::span<Collider2D*> results);
};

} // namespace Engine
