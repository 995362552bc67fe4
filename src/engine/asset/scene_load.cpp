/*
 * Records the request to activate a loaded scene as one shared SceneActivation, created on the
 * first call.
 */
#include "engine/asset/scene_load.h"

#include "engine/core/time.h"

namespace Engine {

void SceneLoad::SetAllowSceneActivation(bool allow) {
    if (allow) {
        // Once activation has been asked for, passing false has no effect: the request cannot be
        // withdrawn.
        Activate();
    } else if (!m_Activation) {
        m_AllowSceneActivation = false;
    }
}

std::shared_ptr<SceneActivation> SceneLoad::Activate() {
    if (!m_Activation) {
        m_Activation = std::make_shared<SceneActivation>();
        m_ActivationFrame = Time::frameCount();
    }
    m_AllowSceneActivation = true;
    return m_Activation;
}

} // namespace Engine
