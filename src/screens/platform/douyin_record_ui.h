#pragma once

#include "engine/object/object.h"
#include "framework/ui/base_ui.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace Engine

namespace Scrapfur {

/// The record button laid over a battle on the short-video channels. One press starts recording
/// through the platform facade and turns the button into its stop face (with the time recorded
/// under it); the next stops, and when the platform can share the clip a dialog offers to.
class DouyinRecordUI : public VantaFramework::BaseUI {
public:
    static constexpr const char* kShareTitle = "烽火突围";
    static constexpr const char* kShareSucceeded = "录屏分享成功";
    static constexpr const char* kShareFailed = "录屏分享失败";
    static constexpr const char* kShareCancelled = "录屏分享已取消";
    static constexpr float kDialogSeconds = 0.3f;
    static constexpr float kMaskAlpha = 0.8f;

    /// The stop face shown while recording; the time recorded sits in its txtMessage.
    Engine::Ref<Engine::Image> imgStopRecord;
    Engine::Ref<Engine::Text> txtMessage;
    Engine::Ref<Engine::Image> imgDot;
    Engine::Ref<Engine::Button> btnRecord;
    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::Button> btnShare;
    Engine::Ref<Engine::Button> btnCancel;
    Engine::Ref<Engine::GameObject> shareDialog;
    Engine::Ref<Engine::Image> imgMask;
    Engine::Ref<Engine::Transform> main;
    bool isRecording = false;

    void Awake() override;
    void OnShow() override;
    /// A recording still running when the panel goes is stopped and thrown away: with the button
    /// gone nobody could stop or share it.
    void OnClose() override;
    void Update() override;

    void OnBtnRecord();
    void OnBtnShare();
    void OnBtnCancel();
    void OnBtnClose();

    void ShowShareDialog();
    void HideShareDialog();

    /// "mm:ss" of whole seconds.
    static std::string FormatDuration(float seconds);
};

} // namespace Scrapfur
