/*
 * Shows one button per sign-in day and pays the gift of a day when its button is tapped. Awake
 * gathers the buttons in day order, OnInit draws each from the save and makes only the collectable
 * ones tappable, and OnBtnReceiveAward checks the day again before it marks, redraws and pays it.
 * The save holds the state of each day; the buttons only mirror it.
 */
#include "screens/progression/activity/seven_sign_in_ui.h"

#include "data/save/data_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/common/popup_animation.h"
#include "screens/progression/activity/sign_in_gifts.h"
#include "services/game/sdk_extension.h"

#include <fmt/format.h>

namespace Scrapfur {

using VantaFramework::MessageName;

namespace {

constexpr const char* kHomeUI = "HomeUI";
constexpr const char* kCollectedMark = "imgMask";
constexpr const char* kGlow = "Eft_SignIn";

} // namespace

void SevenSignInUI::Awake() {
    imgMask = Find<Engine::Image>("imgMask");
    main = Find<Engine::Transform>("main");
    btnClose = Find<Engine::Button>("main/btnClose");
    btnPrivacyAgreement = Find<Engine::Button>("main/btnPrivacyAgreement");
    btnUserAgreement = Find<Engine::Button>("main/btnUserAgreement");
    for (int day = 0; day < SignInGifts::kDayCount; ++day)
        btns.emplace_back(Find<Engine::Button>(fmt::format("main/days/day_{}", day)));
}

void SevenSignInUI::OnInit(const VantaFramework::ObjectArgs& /*args*/) {
    AddListener(btnClose.get(), [this] { OnBtnClose(); });
    const SaveActivity& activity = DataMgr::activity();
    for (int day = 0; day < static_cast<int>(btns.size()); ++day) {
        Engine::Button* button = btns[static_cast<size_t>(day)].get();
        if (!button) continue;
        const bool collected = activity.IsReceivedSignInAward(day);
        // A day is ready while its index is below the sign-in count: with SignInTimes() at 3, days
        // 0, 1 and 2 can be collected and day 3 is still locked.
        const bool ready = !collected && day < activity.SignInTimes();
        SetActive(Find<Engine::Transform>(button, kCollectedMark), collected);
        SetActive(Find<Engine::Transform>(button, kGlow), ready);
        if (ready) AddListener(button, [this, day] { OnBtnReceiveAward(day); });
    }
}

void SevenSignInUI::OnShow() {
    PopupAnimation::Open(imgMask.get(), main.get());
    SdkExtension::ShowInters("SevenSignInUI");
    SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
}

void SevenSignInUI::OnClose() { VantaFramework::Korvo::UI()->ShowUI(kHomeUI); }

void SevenSignInUI::OnBtnReceiveAward(int day) {
    SaveActivity& activity = DataMgr::activity();
    // A second tap in the same frame, or a call for a day that is not ready, must not pay again.
    if (day < 0 || day >= SignInGifts::kDayCount || day >= activity.SignInTimes() ||
        activity.IsReceivedSignInAward(day))
        return;
    PlayAudio("Sfx/sfx_getAward");
    // Marked before the payout because Give neither checks nor sets the mark; from here on the
    // guard above turns a repeated call away.
    activity.SetReceiveSignInAwardStatus(day);
    if (day < static_cast<int>(btns.size())) {
        // Only the redraw depends on the button: the gift is paid even if its node is missing.
        if (Engine::Button* button = btns[static_cast<size_t>(day)].get()) {
            SetActive(Find<Engine::Transform>(button, kCollectedMark), true);
            SetActive(Find<Engine::Transform>(button, kGlow), false);
            button->onClick().RemoveAllListeners();
        }
    }
    SignInGifts::Give(day);
    // Give starts its fly-in without a completion callback, and the coins of day 3 do not fly at
    // all, so the counters are told of the new balance here.
    SendEvent(MessageName::UpdateCoin);
    SendEvent(MessageName::UpdateDiamond);
}

void SevenSignInUI::OnBtnClose() {
    PlayClickSFX();
    PopupAnimation::Close(this, imgMask.get(), main.get());
}

} // namespace Scrapfur
