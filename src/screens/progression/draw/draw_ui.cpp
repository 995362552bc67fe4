/*
 * Runs the prize wheel: a press on the draw button picks a sector by weight, credits its prize and
 * then turns the wheel to match. StartDraw drives that path through GetReward and Span, and the
 * tween's completion ends it in OnSpinEnd. Between payout and reveal the prize waits in m_Message,
 * m_ResourcesType and m_ResCount, while m_IsSpinning holds off further presses. Awake has to run
 * before OnInit, because it finds the nodes that OnInit attaches listeners to. The side button
 * opens the hidden fighter's offer and shares none of the draw state.
 */
#include "screens/progression/draw/draw_ui.h"

#include "data/save/data_mgr.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/rect_transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/common/panel_seams.h"
#include "screens/common/popup_animation.h"
#include "screens/common/res_fly_in.h"
#include "screens/progression/draw/draw_prizes.h"
#include "services/game/sdk_extension.h"
#include "services/sdk/vanta_sdk.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Scrapfur {

using VantaFramework::MessageName;

namespace {

constexpr const char* kHomeUI = "HomeUI";

} // namespace

void DrawUI::Awake() {
    imgMask = Find<Engine::Image>("imgMask");
    main = Find<Engine::Transform>("main");
    btnClose = Find<Engine::Button>("main/btnClose");
    btnDraw = Find<Engine::Button>("main/btnDraw");
    if (auto* icon = Find<Engine::Transform>("main/btnDraw/imgAdIcon")) imgAdIcon = icon->gameObject();
    btnHiddenRole = Find<Engine::Button>("main/btnHiddenRole");
    trsCenter = Find<Engine::Transform>("main/trsCenter");
    spinTrans = Find<Engine::Transform>("main/trsCenter/spinTrans");
    if (auto* effect = Find<Engine::Transform>("main/trsCenter/drawEffect")) drawEffect = effect->gameObject();
    // The position in m_Targets is the prize index that DrawPrizes::Choose returns, so target_0
    // must be the sector of prize 0 and so on. A node that is not found still takes its place as
    // an empty reference, which keeps the later sectors from shifting.
    if (Engine::Transform* wheel = spinTrans.get()) {
        for (int i = 0; i < DrawPrizes::kSectorCount; ++i)
            m_Targets.emplace_back(Find<Engine::Transform>(wheel, fmt::format("target_{}", i)));
    }
    if (auto* detail = Find<Engine::Transform>("main/detailPanel")) detailPanel = detail->gameObject();
    btnCloseDetail = Find<Engine::Button>("main/detailPanel/btnCloseDetail");
    btnOpenDetail = Find<Engine::Button>("main/btnOpenDetail");
    m_RateArr.assign(DrawPrizes::kWeights.begin(), DrawPrizes::kWeights.end());
}

void DrawUI::OnInit(const VantaFramework::ObjectArgs& /*args*/) {
    AddListener(btnDraw.get(), [this] { OnBtnDraw(); });
    AddListener(btnClose.get(), [this] { OnBtnClose(); });
    AddListener(btnHiddenRole.get(), [this] { OnBtnHiddenRole(); });
    AddListener(btnOpenDetail.get(), [this] { OnBtnOpenDetail(); });
    AddListener(btnCloseDetail.get(), [this] { OnBtnCloseDetail(); });
    SetActive(detailPanel.get(), false);
    SetActive(drawEffect.get(), false);
    if (!DataMgr::activity().CanFreeDraw()) ShowVideoIcon();
}

void DrawUI::OnShow() {
    PopupAnimation::Open(imgMask.get(), main.get());
    SdkExtension::ShowInters("DrawUI");
    SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
}

void DrawUI::OnClose() {
    // The home screen reads its red points again (the free draw's is gone after the first draw).
    VantaFramework::Korvo::UI()->ShowUI(kHomeUI);
}

void DrawUI::ShowVideoIcon() {
    SetActive(imgAdIcon.get(), true);
    if (auto* word = Find<Engine::RectTransform>(btnDraw.get(), "ImgWord"))
        word->SetAnchoredPosition({kWordWithIconX, 0});
}

void DrawUI::OnBtnDraw() {
    PlayClickSFX();
    if (m_IsSpinning) return;
    SaveActivity& activity = DataMgr::activity();
    if (activity.CanFreeDraw()) {
        ShowVideoIcon();
        activity.SetCanFreeDraw(false);
        StartDraw();
        return;
    }
    SdkExtension::Report_RewardAd_BtnClick(kVideoScene);
    if (!Vanta::VantaSdk::Instance()->GetVideoFlag()) {
        ShowTips("暂无广告");
        return;
    }
    // The panel may be destroyed while the video plays, so the callback holds a reference it can
    // test instead of a bare this.
    Engine::Ref<DrawUI> self(this);
    SdkExtension::ShowAD(kVideoScene, [self] {
        if (DrawUI* panel = self.get()) {
            panel->StartDraw();
            return;
        }
        // The video was watched but the wheel is gone: the prize is still the player's.
        const DrawPrizes::Reward reward =
            DrawPrizes::Credit(DrawPrizes::Choose(DrawPrizes::kWeights, Engine::Random::Global()));
        FlyInThenUpdate(reward.resourcesType, reward.count);
        VantaFramework::Korvo::UI()->ShowTips(reward.message);
    });
}

void DrawUI::StartDraw() {
    m_IsSpinning = true;
    PlayAudio("Sfx/sfx_draw");
    SetActive(drawEffect.get(), true);
    const int index = DrawPrizes::Choose(m_RateArr, Engine::Random::Global());
    // Paying before the spin means that a wheel closed in mid-turn does not cost the player the
    // prize.
    GetReward(index);
    Span(index);
}

void DrawUI::GetReward(int rewardIndex) {
    const DrawPrizes::Reward reward = DrawPrizes::Credit(rewardIndex);
    m_Message = reward.message;
    m_ResourcesType = reward.resourcesType;
    m_ResCount = reward.count;
}

// Measures how far the sector's up direction stands from straight up, turning counter-clockwise,
// then takes off the full turns. A sector pointing right has cosine 0, so acos gives 90 and the
// cross product's z is positive: with 5 turns and no jitter the result is 90 - 1800 = -1710. One
// pointing left also gives 90, but z is negative and the angle becomes 270.
float DrawUI::SpinAngle(int index, int turns, float jitter) const {
    const Engine::Transform* target =
        index >= 0 && index < static_cast<int>(m_Targets.size()) ? m_Targets[index].get() : nullptr;
    if (!target) return -360.0f * static_cast<float>(turns) + jitter;
    const Engine::Vector3 u = target->up().normalized();
    // Rounding can carry the dot product just past 1, where acos would return NaN and spoil the
    // tween.
    const float cosine = std::clamp(Engine::Vector3::Dot(u, Engine::Vector3::up()), -1.0f, 1.0f);
    float angle = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
    // acos gives 0..180: the side the sector lies on decides whether the way up is the long one.
    if (Engine::Vector3::Cross(u, transform()->up()).z < 0) angle = 360.0f - angle;
    return angle - 360.0f * static_cast<float>(turns) + jitter;
}

void DrawUI::Span(int index) {
    Engine::Transform* wheel = spinTrans.get();
    if (!wheel || m_Targets.empty()) {
        Engine::Log::Error("DrawUI: the wheel has no spinTrans or no sectors; the prize shows without a spin");
        // The prize is already credited; ending the spin here shows it and clears m_IsSpinning,
        // without which the draw button would stay dead.
        OnSpinEnd();
        return;
    }
    // The upper bound is excluded, giving 5 or 6, and the same number is the tween's length, so
    // more turns do not look faster.
    const int turns = Engine::Random::Range(5, 7);
    // Eight sectors are 45 degrees each, so the jitter is at most 11.25 either way, well inside
    // the 22.5 from a sector's middle to its edge.
    const float quarter = 360.0f / static_cast<float>(m_Targets.size()) * 0.25f;
    const float jitter = Engine::Random::Range(-quarter, quarter);
    Engine::Tween::KillTweensOf(wheel);
    Engine::Ref<DrawUI> self(this);
    // The turn is relative because SpinAngle measures the sector as it stands now, wherever the
    // previous draw left the wheel.
    Engine::Tween::LocalRotateZ(wheel, SpinAngle(index, turns, jitter), static_cast<float>(turns))
        .SetRelative()
        .SetEase(easeType)
        .OnComplete([self] {
            if (DrawUI* panel = self.get()) panel->OnSpinEnd();
        });
}

void DrawUI::OnSpinEnd() {
    m_IsSpinning = false;
    SetActive(drawEffect.get(), false);
    PlayAudio("Sfx/sfx_getAward");
    FlyInThenUpdate(m_ResourcesType, m_ResCount);
    ShowTips(m_Message);
}

void DrawUI::OnBtnHiddenRole() {
    SaveRole& roles = DataMgr::role();
    const Table::RoleTable* role = roles.GetRoleTable(kHiddenRoleID);
    // No offer for a fighter that has no record, is already owned or is unlocked with diamonds;
    // the press then does nothing.
    if (!role || roles.HasRole(kHiddenRoleID) || role->Unlock == Table::UnlockType::Diamond) return;
    roles.SetHiddenRoleStatus(kHiddenRoleID);
    VantaFramework::Korvo::UI()->Open(kHiddenRolePanel, [](VantaFramework::BaseUI* opened) {
        if (auto* offer = dynamic_cast<IHiddenRoleUI*>(opened)) {
            offer->Init(kHiddenRoleID, {});
        } else {
            Engine::Log::Error(fmt::format("DrawUI: {} does not offer the hidden fighter's Init", kHiddenRolePanel));
        }
    });
}

void DrawUI::OnBtnOpenDetail() {
    PlayClickSFX();
    SetActive(detailPanel.get(), true);
}

void DrawUI::OnBtnCloseDetail() {
    PlayClickSFX();
    SetActive(detailPanel.get(), false);
}

void DrawUI::OnBtnClose() {
    PlayClickSFX();
    PopupAnimation::Close(this, imgMask.get(), main.get());
    SendEvent(MessageName::UpdateCoin);
    SendEvent(MessageName::UpdateDiamond);
}

} // namespace Scrapfur
