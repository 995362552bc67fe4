#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace Scrapfur {

/// A button's idle animation: while enabled its object breathes (a slow swell of the scale) and
/// rocks a little, so a menu of cards looks alive. Disabling it puts the object back at rest.
/// Layouts add it by class name ("IdleBounce"); the panels switch it on and off.
class IdleBounce : public Engine::Component {
public:
    /// Seconds of one breath.
    static constexpr float kPeriod = 1.6f;
    /// The swell over the rest scale, and the rock to either side in degrees.
    static constexpr float kSwell = 0.04f;
    static constexpr float kRockDegrees = 1.5f;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Rest();

    float m_Phase = 0;
};

} // namespace Scrapfur
