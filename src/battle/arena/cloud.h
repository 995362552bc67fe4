#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace Scrapfur {

/// A cloud drifting left at a random speed; past its left limit it comes back on the right at a
/// random height and speed.
class Cloud : public Engine::Component {
public:
    float moveSpeed = 0;
    /// Min, max speed.
    Engine::Vector2 moveSpeedRange;
    /// x = the left limit, y = the x it returns to.
    Engine::Vector2 moveRangeX;
    /// Min, max height on return.
    Engine::Vector2 moveRangeY;

protected:
    void Start() override;
    void Update() override;
};

} // namespace Scrapfur
