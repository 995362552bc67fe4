/*
 * Reads and changes the physics settings of the current world. The world is looked up through
 * Current() on each call, so a setting belongs to whichever world is current then; gravity is held
 * by Box2D itself, the query flags and the layer matrix by PhysicsWorld.
 */
#include "engine/physics/physics2d.h"

#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"

#include <box2d/b2_world.h>

#include <cmath>
#include <string>

namespace Engine {
Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

PhysicsWorld& Physics2D::Current() { return PhysicsWorld::Of(World::Current()); }

Vector2 Physics2D::gravity() { return FromB2(Current().m_Box2D->GetGravity()); }

void Physics2D::SetGravity(Vector2 gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
        Log::Error("Physics2D: ignored a gravity that is not finite");
        return;
    }
    Current().m_Box2D->SetGravity(ToB2(gravity));
}

bool Physics2D::queriesHitTriggers() { return Current().m_QueriesHitTriggers; }

void Physics2D::SetQueriesHitTriggers(bool hit) { Current().m_QueriesHitTriggers = hit; }

bool Physics2D::queriesStartInColliders() { return Current().m_QueriesStartInColliders; }

void Physics2D::SetQueriesStartInColliders(bool hit) { Current().m_QueriesStartInColliders = hit; }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Simulated returns an index unchanged only from 0 to 31. Without this check, layer 32 would
    // be read as 0 and the call would change Default's pairs.
    if (LayerMask::Simulated(layerA) != layerA || LayerMask::Simulated(layerB) != layerB) {
        Log::Warning("Physics2D: no layer pair " + std::to_string(layerA) + ", " + std::to_string(layerB));
        return;
    }
    Current().SetIgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return !Current().m_Matrix.Collides(layerA, layerB); }

} // namespace Engine
