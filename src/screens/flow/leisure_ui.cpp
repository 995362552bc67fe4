/*
 * Finds the menu's widgets in Awake, binds their clicks in OnInit and replays the entrance in
 * OnShow. The mode order of ModeButtons is shared by kTipButtons, btnTips and kTips, so an index
 * means the same mode in each of them; only the entrance uses an order of its own. A mode click
 * first stores the mode in GameData and then goes through EnterGame to ModeEntry, while an info
 * click ends in the description window.
 */
#include "screens/flow/leisure_ui.h"

#include "battle/core/game_data.h"
#include "data/save/data_mgr.h"
#include "engine/object/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "screens/common/idle_bounce.h"
#include "screens/common/introduce_window.h"
#include "screens/flow/mode_entry.h"
#include "services/game/sdk_extension.h"
#include "services/sdk/vanta_sdk.h"

#include <fmt/format.h>

namespace Scrapfur {

namespace {

// Must keep the order of ModeButtons(): Awake looks for entry i under card i, so index 2 finds the
// grenade tip under the grenade card.
constexpr const char* kTipButtons[] = {"btnTipOuterSpace", "btnTipCaptureFlag", "btnTipGrenade", "btnTipBiochemical"};

} // namespace

void LeisureUI::Awake() {
    m_IntroduceWindow = Find<IntroduceWindow>("IntroduceWindow");
    btnReturn = Find<Engine::Button>("main/btnReturn");
    btnOuterSpaceModel = Find<Engine::Button>("main/cards/btnOuterSpaceModel");
    btnCaptureFlagModel = Find<Engine::Button>("main/cards/btnCaptureFlagModel");
    btnGrenadeModel = Find<Engine::Button>("main/cards/btnGrenadeModel");
    btnBiochemicalModel = Find<Engine::Button>("main/cards/btnBiochemicalModel");
    // Reads the four card refs, so it has to follow their lookups above.
    const std::array<Engine::Button*, 4> cards = ModeButtons();
    for (size_t i = 0; i < btnTips.size(); ++i) btnTips[i] = Find<Engine::Button>(cards[i], kTipButtons[i]);
    // The idles start once the cards have popped up.
    for (Engine::Button* card : cards) SetIdle(card, false);
}

void LeisureUI::OnInit(const VantaFramework::ObjectArgs& /*args*/) {
    AddListener(btnReturn.get(), [this] { OnBtnReturn(); });
    AddListener(btnOuterSpaceModel.get(), [this] { OnBtnOuterSpaceModel(); });
    AddListener(btnCaptureFlagModel.get(), [this] { OnBtnCaptureFlagModel(); });
    AddListener(btnGrenadeModel.get(), [this] { OnBtnGrenadeModel(); });
    AddListener(btnBiochemicalModel.get(), [this] { OnBtnBiochemicalModel(); });
    // `i` is captured by value, so a listener keeps its own index after the loop has moved on.
    for (size_t i = 0; i < btnTips.size(); ++i) {
        AddListener(btnTips[i].get(), [this, i] { ShowTip(kTips[i]); });
    }
}

void LeisureUI::OnShow() {
    // Grenades first, then capture the flag, outer space and zombie survival, 0.1 s apart.
    const std::array<Engine::Button*, 4> order{btnGrenadeModel.get(), btnCaptureFlagModel.get(),
                                               btnOuterSpaceModel.get(), btnBiochemicalModel.get()};
    Engine::SequenceHandle pops = Engine::Tween::Sequence();
    // Start times come from the slot, not from the cards found: 0, 0.1, 0.2 and 0.3 s. With 0.3 s
    // per pop the last card ends at 0.6 s, and a missing card leaves a gap without shifting the
    // others.
    for (size_t i = 0; i < order.size(); ++i) {
        if (!order[i]) continue;
        SetIdle(order[i], false);
        // Zero at once, so a card waiting for its slot is not seen at full size.
        order[i]->transform()->SetLocalScale(Engine::Vector3::zero());
        pops.Insert(0.1f * static_cast<float>(i), PlayBtnAnimation(order[i]));
    }
    // The completion callbacks capture `this`, so the sequence is linked to the panel.
    pops.SetLink(this);
    VantaFramework::Korvo::UI()->HideUI("HomeUI");
    // Oppo alone skips ShowInters; the banner is hidden on every channel.
    if (Vanta::VantaSdk::Instance()->GetChannelName() != Vanta::ChannelName::Oppo)
        SdkExtension::ShowInters("LeisureUI");
    SdkExtension::HideBanner();
}

// Undoes OnShow: the idles stop and the home panel that was hidden there comes back.
void LeisureUI::OnHide() {
    for (Engine::Button* card : ModeButtons()) SetIdle(card, false);
    VantaFramework::Korvo::UI()->ShowUI("HomeUI");
}

// Older tweens on the card are killed first, so a pop started again does not compete with the last
// one for the scale. The callback holds a Ref to the button, and SetIdle ignores null if the
// button has gone by then. A null button gives an empty handle.
Engine::TweenHandle LeisureUI::PlayBtnAnimation(Engine::Button* button) {
    if (!button) return {};
    Engine::Transform* card = button->transform();
    Engine::Tween::KillTweensOf(card);
    Engine::Ref<Engine::Button> popped(button);
    return Engine::Tween::Scale(card, 1.0f, kPopSeconds).SetEase(Engine::Ease::OutBack).OnComplete([this, popped] {
        SetIdle(popped.get(), true);
    });
}

void LeisureUI::ShowTip(const std::string& text) {
    PlayClickSFX();
    if (IntroduceWindow* window = m_IntroduceWindow.get()) window->ShowTip(text);
}

void LeisureUI::OnBtnReturn() {
    PlayClickSFX();
    Hide();
}

// EnterGame is not passed the mode, so GameData has to hold it before the call. The other mode
// handlers follow the same order.
void LeisureUI::OnBtnOuterSpaceModel() {
    PlayClickSFX();
    GameData::Set(GameModelType::OuterSpace, GameTemeType::PVP_Team);
    EnterGame(kRoleCount, ModeEntry::kRecommendRoleUI, "LeisureUI_BtnOuterSpaceModel");
}

void LeisureUI::OnBtnCaptureFlagModel() {
    PlayClickSFX();
    GameData::Set(GameModelType::CaptureFlag, GameTemeType::PVP_Team);
    EnterGame(kRoleCount, ModeEntry::kRecommendRoleUI, "LeisureUI_BtnCaptureFlagModel");
}

void LeisureUI::OnBtnGrenadeModel() {
    PlayClickSFX();
    GameData::Set(GameModelType::Grenades, GameTemeType::PVP_Team);
    EnterGame(kRoleCount, ModeEntry::kRecommendRoleUI, "LeisureUI_BtnGrenadeModel");
}

// The one mode here set as PVE, entered with 3 roles instead of 6.
void LeisureUI::OnBtnBiochemicalModel() {
    PlayClickSFX();
    GameData::Set(GameModelType::Biochemical, GameTemeType::PVE);
    EnterGame(kZombieRoleCount, ModeEntry::kRecommendRoleUI, "LeisureUI_BtnBiochemicalModel");
}

void LeisureUI::EnterGame(int roleCount, const std::string& uiName, const std::string& fromName) {
    ModeEntry::EnterGame(roleCount, uiName, fromName, DataMgr::role().HasAllNoramlRole());
}

// Raw pointers for immediate use; an entry is null when its card is missing, which SetIdle
// tolerates.
std::array<Engine::Button*, 4> LeisureUI::ModeButtons() const {
    return {btnOuterSpaceModel.get(), btnCaptureFlagModel.get(), btnGrenadeModel.get(), btnBiochemicalModel.get()};
}

void LeisureUI::SetIdle(Engine::Button* button, bool on) {
    if (!button) return;
    if (IdleBounce* idle = button->gameObject()->GetComponent<IdleBounce>()) idle->SetEnabled(on);
}

} // namespace Scrapfur
