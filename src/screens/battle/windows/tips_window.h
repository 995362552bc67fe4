#pragma once

#include "battle/core/battle_enums.h"
#include "engine/object/object.h"
#include "framework/ui/simple_mono.h"

#include <string>

namespace Engine {
class GameObject;
class SkeletonAnimation;
class Text;
class Transform;
} // namespace Engine

namespace Scrapfur {

class Role;

/// The kill feed down the right, the player's kill-streak banner with its voice, and the
/// game-over tip. Its layout is "UI/PlayUI/TipsWindow".
class TipsWindow : public VantaFramework::SimpleMono {
public:
    static constexpr const char* kKillTipsKey = "UI/UIItem/Obj_KillTips";
    static constexpr const char* kBannerAnimation = "Serial_killing";
    static constexpr const char* kRevengeSfx = "Sfx/sfx_revenge";
    static constexpr const char* kKillSfx = "Kill/sfx_kill";
    static constexpr float kGameOverTipSeconds = 0.3f;

    /// Where the kill-feed entries go; the layout stacks them, oldest first.
    Engine::Ref<Engine::Transform> killTipsRoot;
    Engine::Ref<Engine::GameObject> gameOverTip;
    /// The streak banner (skins named like VoiceBroadcastType) and the words that ride on it.
    Engine::Ref<Engine::SkeletonAnimation> killTips;
    Engine::Ref<Engine::Text> txtKillTips;

    /// The streak's voice: "Sfx/sfx_revenge" for a revenge, else "Kill/sfx_kill" and the streak
    /// clamped to 1..5 (a legendary streak keeps the fifth voice).
    static std::string VoiceOf(VoiceBroadcastType type);
    /// The words on the banner ("双杀！"); empty for None.
    static std::string WordsOf(VoiceBroadcastType type);

    /// Plays the banner once with the streak's skin and words, and the streak's voice.
    void VoiceBroadcast(VoiceBroadcastType type);
    /// A kill-feed entry for a fighter killed by a fighter; it removes itself after two seconds.
    void Notification(Role* kill, Role* killed);
    void ShowGameOverTip();

    void Awake() override;

private:
    void HideBanner();
};

} // namespace Scrapfur
