#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/tween/tween_handle.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace VantaFramework {
struct MessageData;
}

namespace Scrapfur {


namespace Overlay {

class OverlayHud;

/// The player's own state along the bottom: health and shield, rounds left and the reload,
/// grenades, the plant or defuse prompt and the key help. Health follows the player's bar as the
/// HUD recorded it; rounds and grenades come from the gun's and fighter's messages.
class PlayerPanel : public Engine::Component {
public:
    Engine::Ref<OverlayHud> hud;

    static constexpr const char* kKeyHelp = "A/D 移动   W 跳跃   J 射击   K 手雷   R 换弹   E 安放/拆除";

    /// The reload fill runs for `seconds`.
    void PlayReloadAni(float seconds);

    Engine::Text* healthText() const { return m_HealthText.get(); }
    Engine::Text* ammoText() const { return m_AmmoText.get(); }
    Engine::Text* grenadeText() const { return m_GrenadeText.get(); }
    Engine::Image* reloadFill() const { return m_ReloadFill.get(); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnUpdateAmmoCount(const VantaFramework::MessageData* data);
    void OnReloadDone(const VantaFramework::MessageData* data);
    void OnUpdateGrenadeCount(const VantaFramework::MessageData* data);

    Engine::Ref<Engine::Image> m_Health;
    Engine::Ref<Engine::Image> m_Shield;
    Engine::Ref<Engine::Text> m_HealthText;
    Engine::Ref<Engine::Text> m_AmmoText;
    Engine::Ref<Engine::Image> m_ReloadFill;
    Engine::Ref<Engine::Text> m_GrenadeText;
    Engine::Ref<Engine::Text> m_BombPrompt;
    Engine::TweenHandle m_Reload;
};

} // namespace Overlay
} // namespace Scrapfur
