#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

#include <vector>

namespace Engine {
class Animator;
class Rigidbody2D;
} // namespace Engine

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
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;

private:
    /// Colliders of each body touching the pad: a fighter touches with several at once (body,
    /// frame, feet) and is thrown once, when the first of them arrives.
    struct Touch {
        const Engine::Rigidbody2D* body;
        int colliders;
    };
    std::vector<Touch> m_Touching;
};

} // namespace Scrapfur
