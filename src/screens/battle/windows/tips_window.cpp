/*
 * Shows three independent kinds of battle notice: streak banners, kill-feed entries and the
 * game-over tip. A streak starts the skeleton banner, the words and the voice together, and the
 * banner's completion callback then hides both banner and words. Feed entries are loaded
 * asynchronously and handed to ObjKillTips, which looks after its own lifetime. Starting a notice
 * again kills the tweens of the one before it, so repeated calls restart the animation.
 */
#include "screens/battle/windows/tips_window.h"

#include "battle/role/role.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/object/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "screens/battle/windows/obj_kill_tips.h"
#include "screens/battle/windows/window_widgets.h"

#include <algorithm>

namespace Scrapfur {

using Engine::GameObject;

namespace {

// The words follow the ribbon's own scaling: they pop in with it, hold, and flatten away with it
// over the last 0.3 s of its 1.5 s pass.
constexpr float kWordsPopSeconds = 0.18f;
// With the 0.18 s pop, the three steps below add up to the ribbon's 1.5 s: 0.18 + 0.12 + 0.9 +
// 0.3. Changing one of them puts the words out of step with the ribbon.
constexpr float kWordsSettleSeconds = 0.12f;
constexpr float kWordsHoldSeconds = 0.9f;
constexpr float kWordsLeaveSeconds = 0.3f;

} // namespace

std::string TipsWindow::VoiceOf(VoiceBroadcastType type) {
    // Tested before the clamp, which would otherwise turn a revenge into one of the numbered
    // streak voices.
    if (type == VoiceBroadcastType::Revenge) return kRevengeSfx;
    // The number is the enumerator's own value, so the order of VoiceBroadcastType decides which
    // file plays.
    return kKillSfx + std::to_string(std::clamp(static_cast<int>(type), 1, 5));
}

std::string TipsWindow::WordsOf(VoiceBroadcastType type) {
    // There is no default, so a compiler with switch warnings enabled can point out an enumerator
    // that has no words.
    switch (type) {
    case VoiceBroadcastType::Kill: return "击杀！";
    case VoiceBroadcastType::DoubleKill: return "双杀！";
    case VoiceBroadcastType::TripleKill: return "三杀！";
    case VoiceBroadcastType::QuadraKill: return "四杀！";
    case VoiceBroadcastType::PentaKill: return "五杀！";
    case VoiceBroadcastType::Legendary: return "超神！";
    case VoiceBroadcastType::Revenge: return "复仇！";
    case VoiceBroadcastType::None: break;
    }
    return "";
}

void TipsWindow::Awake() {
    killTipsRoot = Find<Engine::Transform>("killTipsRoot");
    gameOverTip = ObjectAt(this, "gameOverTip");
    killTips = Find<Engine::SkeletonAnimation>("killTips");
    txtKillTips = Find<Engine::Text>("txtKillTips");
}

// Banner and words are each optional: if the layout lacks one, the other still shows and the voice
// still plays.
void TipsWindow::VoiceBroadcast(VoiceBroadcastType type) {
    if (type == VoiceBroadcastType::None) return;
    if (Engine::SkeletonAnimation* banner = killTips.get()) {
        banner->SetSkeletonData(banner->skeletonData()); // back to the set-up pose
        // The enumerator's name is the skin name, so renaming one means renaming the skin in the
        // asset as well.
        banner->SetSkin(NameOf(type));
        Engine::Ref<TipsWindow> self(this);
        banner->onComplete = [self](const Engine::SkeletonAnimationEvent&) {
            if (TipsWindow* live = self.get()) live->HideBanner();
        };
        SetActive(banner->gameObject(), true);
        // Started as a loop, but the completion callback set above clears the tracks at the end of
        // the first pass, so it is seen once.
        banner->SetAnimation(0, kBannerAnimation, true);
    }
    if (Engine::Text* words = txtKillTips.get()) {
        SetText(words, WordsOf(type));
        SetActive(words->gameObject(), true);
        Engine::Transform* at = words->transform();
        // A second streak may arrive while the words of the first are still scaling; two sequences
        // on one transform would fight over its scale.
        Engine::Tween::KillTweensOf(at);
        at->SetLocalScale({0.2f, 0.2f, 1});
        // The words overshoot to 1.12, settle at 1 and hold, then widen to 1.25 while their height
        // drops to 0.
        Engine::Tween::Sequence()
            .Append(Engine::Tween::Scale(at, 1.12f, kWordsPopSeconds))
            .Append(Engine::Tween::Scale(at, 1.0f, kWordsSettleSeconds))
            .AppendInterval(kWordsHoldSeconds)
            .Append(Engine::Tween::Scale(at, Engine::Vector3{1.25f, 0, 1}, kWordsLeaveSeconds))
            .SetLink(at);
    }
    PlayAudio(VoiceOf(type));
}

void TipsWindow::HideBanner() {
    if (Engine::SkeletonAnimation* banner = killTips.get()) {
        banner->onComplete = nullptr;
        banner->ClearTracks();
        SetActive(banner->gameObject(), false);
    }
    // The words' own sequence merely flattens them; this is what deactivates them.
    SetActive(txtKillTips.get(), false);
}

void TipsWindow::Notification(Role* kill, Role* killed) {
    if (!kill || !killed || !killTipsRoot) return;
    // Either fighter may be destroyed while the entry loads. The Refs then give null, which Init
    // accepts.
    Engine::Ref<Role> killer(kill);
    Engine::Ref<Role> victim(killed);
    LoadTemplateAsync(kKillTipsKey, killTipsRoot.get(), [killer, victim](GameObject* entry) {
        // A failed load passes a null entry, and an entry without the component cannot be filled;
        // both are dropped here.
        auto* tips = entry ? entry->GetComponent<ObjKillTips>() : nullptr;
        if (!tips) return;
        tips->Init(killer.get(), victim.get());
    });
}

void TipsWindow::ShowGameOverTip() {
    GameObject* tip = gameOverTip.get();
    if (!tip) return;
    SetActive(tip, true);
    Engine::Transform* at = tip->transform();
    Engine::Tween::KillTweensOf(at);
    // Reset before each run, so a repeated call grows the tip from nothing again.
    at->SetLocalScale({0, 0, 1});
    Engine::Tween::Scale(at, 1.0f, kGameOverTipSeconds).SetEase(Engine::Ease::OutBack);
}

} // namespace Scrapfur
