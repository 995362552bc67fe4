#include "screens/common/idle_bounce.h"

#include "engine/core/time.h"
#include "engine/object/transform.h"

#include <cmath>
#include <numbers>

namespace Scrapfur {

void IdleBounce::OnEnable() { m_Phase = 0; }

void IdleBounce::Update() {
    m_Phase = std::fmod(m_Phase + Engine::Time::deltaTime() / kPeriod, 1.0f);
    const float wave = std::sin(m_Phase * 2 * std::numbers::pi_v<float>);
    const float scale = 1 + kSwell * (0.5f + 0.5f * wave);
    transform()->SetLocalScale({scale, scale, 1});
    // The rock runs a quarter of a breath behind the swell, so the two never peak together.
    const float rock = std::cos(m_Phase * 2 * std::numbers::pi_v<float>);
    transform()->SetLocalEulerAngles({0, 0, kRockDegrees * rock});
}

void IdleBounce::OnDisable() { Rest(); }

void IdleBounce::Rest() {
    transform()->SetLocalScale(Engine::Vector3::one());
    transform()->SetLocalEulerAngles({0, 0, 0});
}

} // namespace Scrapfur
