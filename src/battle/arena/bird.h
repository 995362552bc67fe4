#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace Scrapfur {

/// A bird flying left across the arena (a trigger tagged "Bird" that stuns fighters); past its
/// left limit it starts again from the right.
class Bird : public Engine::Component {
public:
    float moveSpeed = 0;
    /// x = the left limit, y = the x it jumps back to.
    Engine::Vector2 moveRange;

protected:
    void Update() override;
};

} // namespace Scrapfur
