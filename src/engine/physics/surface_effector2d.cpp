/*
 * Registers the effector with its world's physics while enabled, and keeps that pointer so
 * disabling unregisters from the same place.
 */
#include "engine/physics/surface_effector2d.h"

#include "engine/physics/physics_world.h"

namespace Engine {

void SurfaceEffector2D::OnEnable() {
    m_Physics = &PhysicsWorld::Of(world());
    m_Physics->AddEffector(this);
}

void SurfaceEffector2D::OnDisable() {
    if (m_Physics) m_Physics->RemoveEffector(this);
    m_Physics = nullptr;
}

} // namespace Engine
