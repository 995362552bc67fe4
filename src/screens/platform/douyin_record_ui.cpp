/*
 * Starts and stops a screen recording from one button and offers to share the result. isRecording
 * carries the state: OnBtnRecord flips it, Update refreshes the time and the blinking dot while it
 * is set, and OnClose uses it to discard an unfinished recording. After a stop the share dialog
 * opens if the platform can share the clip. Cancel hides that dialog directly, while sharing hides
 * it from whichever callback the platform answers with.
 */
#include "screens/platform/douyin_record_ui.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_manager.h"
#include "services/sdk/vanta_sdk.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

namespace Scrapfur {

namespace {

Vanta::VantaSdk* Sdk() { return Vanta::VantaSdk::Instance(); }

} // namespace

void DouyinRecordUI::Awake() {
    btnRecord = Find<Engine::Button>("btnRecord");
    imgStopRecord = Find<Engine::Image>("btnRecord/imgStopRecord");
    txtMessage = Find<Engine::Text>("btnRecord/imgStopRecord/time/txtMessage");
    imgDot = Find<Engine::Image>("btnRecord/imgStopRecord/time/imgDot");
    btnClose = Find<Engine::Button>("btnClose");
    if (Engine::Transform* dialog = Find<Engine::Transform>("shareDialog")) shareDialog = dialog->gameObject();
    imgMask = Find<Engine::Image>("shareDialog/imgMask");
    main = Find<Engine::Transform>("shareDialog/main");
    btnShare = Find<Engine::Button>("shareDialog/main/btnShare");
    btnCancel = Find<Engine::Button>("shareDialog/main/btnCancel");

    isRecording = false;
    SetActive(imgStopRecord.get(), false);
    AddListener(btnRecord.get(), [this] { OnBtnRecord(); });
    AddListener(btnClose.get(), [this] { OnBtnClose(); });
    AddListener(btnShare.get(), [this] { OnBtnShare(); });
    AddListener(btnCancel.get(), [this] { OnBtnCancel(); });
}

void DouyinRecordUI::OnShow() {
    SetActive(shareDialog.get(), false);
    SetActive(imgStopRecord.get(), false);
    // Hiding the button hides the stop face too, as that is its child.
    SetActive(btnRecord.get(), Sdk()->CanRecord());
}

void DouyinRecordUI::OnClose() {
    if (!isRecording) return;
    // Cleared before the calls to the platform, so a repeated OnClose does not stop and clear a
    // second time.
    isRecording = false;
    Vanta::VantaSdk* sdk = Sdk();
    sdk->StopRecord();
    sdk->ClearRecord();
}

void DouyinRecordUI::Update() {
    if (!isRecording) return;
    SetText(txtMessage.get(), FormatDuration(Sdk()->GetRecordDuration()));
    // The light blinks once a second, on real time so a paused game still shows it recording.
    if (Engine::Image* dot = imgDot.get())
        dot->SetAlpha(std::fmod(Engine::Time::realtimeSinceStartup(), 1.0f) < 0.6f ? 1.0f : 0.0f);
}

void DouyinRecordUI::OnBtnRecord() {
    Vanta::VantaSdk* sdk = Sdk();
    if (!isRecording) {
        sdk->StartRecord();
        SetActive(imgStopRecord.get(), true);
        // Puts 00:00 up at once; otherwise the time of the previous recording could show until the
        // next Update.
        SetText(txtMessage.get(), FormatDuration(0));
        isRecording = true;
        return;
    }
    sdk->StopRecord();
    Engine::Log::Info(fmt::format("录屏时长:{}", sdk->GetRecordDuration()));
    SetActive(imgStopRecord.get(), false);
    isRecording = false;
    // When the clip cannot be shared, the button just goes back to its idle face.
    if (sdk->CanShareRecord()) ShowShareDialog();
}

void DouyinRecordUI::ShowShareDialog() {
    SetActive(shareDialog.get(), true);
    if (Engine::Image* mask = imgMask.get()) {
        Engine::Tween::KillTweensOf(mask);
        mask->SetAlpha(0);
        Engine::Tween::Fade(mask, kMaskAlpha, kDialogSeconds).SetUnscaledTime();
    }
    if (Engine::Transform* body = main.get()) {
        // A shrink still running from HideShareDialog would pull the body back towards zero while
        // it grows.
        Engine::Tween::KillTweensOf(body);
        body->SetLocalScale(Engine::Vector3::zero());
        Engine::Tween::Scale(body, 1.0f, kDialogSeconds).SetEase(Engine::Ease::OutBack).SetUnscaledTime();
    }
}

void DouyinRecordUI::HideShareDialog() {
    SetActive(shareDialog.get(), false);
    if (Engine::Image* mask = imgMask.get()) {
        Engine::Tween::KillTweensOf(mask);
        Engine::Tween::Fade(mask, 0.0f, kDialogSeconds).SetUnscaledTime();
    }
    if (Engine::Transform* body = main.get()) {
        Engine::Tween::KillTweensOf(body);
        Engine::Tween::Scale(body, 0.0f, kDialogSeconds).SetUnscaledTime();
    }
}

void DouyinRecordUI::OnBtnShare() {
    PlayClickSFX();
    // A channel may answer on a later frame, when the panel can be gone.
    Engine::Ref<DouyinRecordUI> self(this);
    auto finish = [self](const char* tip) {
        // Only the dialog needs the panel to be alive; the tip goes through the UI manager and
        // shows either way.
        if (DouyinRecordUI* panel = self.get()) panel->HideShareDialog();
        VantaFramework::Korvo::UI()->ShowTips(tip);
    };
    // A clip that was shared is cleared. After a failure or a cancel this panel leaves the clip
    // alone and just hides the dialog and shows the tip.
    Sdk()->ShareRecord(
        [finish] {
            Vanta::VantaSdk::Instance()->ClearRecord();
            finish(kShareSucceeded);
        },
        [finish](const std::string&) { finish(kShareFailed); }, [finish] { finish(kShareCancelled); }, kShareTitle,
        std::vector<std::string>{"", ""});
}

void DouyinRecordUI::OnBtnCancel() {
    PlayClickSFX();
    HideShareDialog();
}

void DouyinRecordUI::OnBtnClose() {
    PlayClickSFX();
    Close();
}

std::string DouyinRecordUI::FormatDuration(float seconds) {
    // Fractions are cut, not rounded, and zero or less gives 00:00: 75.9 becomes 75 and reads
    // 01:15. Minutes do not roll over into hours, so 3725 reads 62:05.
    const int whole = seconds > 0 ? static_cast<int>(seconds) : 0;
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

} // namespace Scrapfur
