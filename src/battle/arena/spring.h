#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace Engine {
class Animator;
}

namespace Scrapfur {

/// A launch pad: a fighter ("Player") landing on it is thrown along forceDir.
class Spring : public Engine::Component {
public:
    static constexpr const char* kSpringTrigger = "Spring";

    Engine::Vector2 forceDir;
    /// Impulse strength; with 1 kg fighter bodies it is the launch speed.
    float force = 0;
    /// Its animator, found on the same object at creation.
    Engine::Ref<Engine::Animator> m_Animator;

protected:
    void Awake() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
};

} // namespace Scrapfur
