#pragma once

#include "engine/object/component.h"

namespace Engine {

class PhysicsWorld;

/// Makes the surfaces of the colliders on its object move like a conveyor belt: whatever rests
/// on top is carried at `speed` (positive to the right on a top surface, round the shape
/// clockwise), through friction.
class SurfaceEffector2D : public Component {
public:
    /// Metres per second.
    float speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_Speed = 0;
    PhysicsWorld* m_Physics = nullptr;
};

} // namespace Engine
