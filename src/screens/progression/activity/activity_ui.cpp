/*
 * Runs the popup around the activity pages and shows, by a marker on each page, whether a reward
 * waits there. Awake resolves the nodes, OnInit keeps the save and wires the close button, and
 * OnShow refreshes the markers. PlayCoinEft and PlayDiamondEft refresh them again before their
 * fly-in starts.
 */
#include "screens/progression/activity/activity_ui.h"

#include "data/save/data_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/common/popup_animation.h"
#include "screens/common/red_point_rules.h"
#include "screens/common/res_fly_in.h"
#include "services/game/sdk_extension.h"

#include <fmt/format.h>

namespace Scrapfur {

using VantaFramework::MessageName;

namespace {

constexpr const char* kHomeUI = "HomeUI";

} // namespace

void ActivityUI::Awake() {
    imgMask = Find<Engine::Image>("imgMask");
    main = Find<Engine::Transform>("main");
    btnClose = Find<Engine::Button>("main/btnClose");
    for (int id = 0; id < SaveActivity::ActivityCount; ++id) {
        auto* point = Find<Engine::Transform>(fmt::format("main/pages/page_{}/redPoint", id));
        // A missing marker still gets an empty entry, so the index in redPoints stays equal to the
        // activity id that RefreshRedPoint hands to the rule.
        redPoints.emplace_back(point ? point->gameObject() : nullptr);
    }
}

void ActivityUI::OnInit(const VantaFramework::ObjectArgs& /*args*/) {
    m_SaveActivity = &DataMgr::activity();
    AddListener(btnClose.get(), [this] { OnBtnClose(); });
}

void ActivityUI::OnShow() {
    PopupAnimation::Open(imgMask.get(), main.get());
    RefreshRedPoint();
    SdkExtension::ShowInters("ActivityUI");
    SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
}

void ActivityUI::OnClose() { VantaFramework::Korvo::UI()->ShowUI(kHomeUI); }

void ActivityUI::RefreshRedPoint() {
    // Falls back to the live save while OnInit has not set the pointer yet.
    const SaveActivity& activity = m_SaveActivity ? *m_SaveActivity : DataMgr::activity();
    for (int id = 0; id < static_cast<int>(redPoints.size()); ++id)
        SetActive(redPoints[static_cast<size_t>(id)].get(), RedPointRules::ActivityAwaits(activity, id));
}

void ActivityUI::PlayCoinEft(int count) {
    RefreshRedPoint();
    FlyInThenUpdate(Table::ResourcesType::coin, count);
}

void ActivityUI::PlayDiamondEft(int count) {
    RefreshRedPoint();
    FlyInThenUpdate(Table::ResourcesType::diamond, count);
}

void ActivityUI::OnBtnClose() {
    PlayClickSFX();
    PopupAnimation::Close(this, imgMask.get(), main.get());
    // Sent on every close, whether or not a reward was collected while the popup was open.
    SendEvent(MessageName::UpdateCoin);
    SendEvent(MessageName::UpdateDiamond);
}

} // namespace Scrapfur
