/*
 * Shows the talent tree and spends talent points on it. m_SaveTalent holds the owned talents and
 * the points, and the handlers ask it again before they act. A click remembers the talent in
 * selectTalentID and opens a window to confirm or to go to another screen; confirming unlocks the
 * talent and animates its link. Holding an icon down shows its description. Opening the panel and
 * unlocking both run coroutines over the same dots and marks, so a reset has to stop these first.
 */
#include "screens/progression/intensify_ui.h"

#include "data/save/data_mgr.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/game/sdk_extension.h"

#include <algorithm>
#include <string>

namespace Scrapfur {

namespace {

// Talent ids run from 1 to 13: talent t has its icon at icons[t - 1] and its link at pointGroups[t
// - 2], since talent 1 has no link leading to it.
constexpr int kTalentCount = 13;
const char* const kHomeUI = "HomeUI";

std::string ReplaceValue(std::string desc, int value) {
    const std::string placeholder = "[#value]";
    const std::string number = std::to_string(value);
    // The search goes on behind the inserted number: in "+[#value]%" with 15 the placeholder at 1
    // is replaced to give "+15%", and the next search starts at 3.
    for (size_t at = desc.find(placeholder); at != std::string::npos; at = desc.find(placeholder, at + number.size()))
        desc.replace(at, placeholder.size(), number);
    return desc;
}

} // namespace

void IntensifyUI::Awake() {
    btnReturn = Find<Engine::Button>("btnReturn");
    txtAvailableTalentPoint = Find<Engine::Text>("points/txtAvailableTalentPoint");
    btnResetIntensify = Find<Engine::Button>("btnResetIntensify");
    // Nodes that are not found are stored as empty references, so the index arithmetic holds for
    // the rest of the tree.
    for (int t = 2; t <= kTalentCount; ++t)
        pointGroups.emplace_back(Find<Engine::Transform>("tree/pointGroups/point_" + std::to_string(t)));
    for (int t = 1; t <= kTalentCount; ++t)
        icons.emplace_back(Find<Engine::Transform>("tree/icons/icon_" + std::to_string(t)));
    trsDesc = Find<Engine::Transform>("trsDesc");
    txtTalentName = Find<Engine::Text>("trsDesc/txtTalentName");
    txtValue = Find<Engine::Text>("trsDesc/txtValue");
    txtTalentPoint = Find<Engine::Text>("trsDesc/txtTalentPoint");
    tipsWnd = Find<Engine::Transform>("tipsWnd");
    imgWndBg = Find<Engine::Transform>("tipsWnd/imgWndBg");
    imgTitle_1 = Find<Engine::Transform>("tipsWnd/imgWndBg/imgTitle_1");
    imgTitle_2 = Find<Engine::Transform>("tipsWnd/imgWndBg/imgTitle_2");
    btnThink = Find<Engine::Button>("tipsWnd/imgWndBg/btnThink");
    btnOk = Find<Engine::Button>("tipsWnd/imgWndBg/btnOk");
    btnGoto = Find<Engine::Button>("tipsWnd/imgWndBg/btnGoto");
    btnClose = Find<Engine::Button>("tipsWnd/imgWndBg/btnClose");
}

void IntensifyUI::OnInit(const VantaFramework::ObjectArgs& /*args*/) {
    // Set first, because SetAvailableTalentPoint, the loop over the icons and the click handlers
    // go through this pointer.
    m_SaveTalent = &DataMgr::talent();
    if (BaseUI* home = VantaFramework::Korvo::UI()->GetBase(kHomeUI)) home->Hide();
    AddListener(btnReturn.get(), [this] { OnBtnReturn(); });
    AddListener(btnResetIntensify.get(), [this] { OnBtnResetIntensify(); });
    SetAvailableTalentPoint();
    AddListener(btnThink.get(), [this] {
        PlayClickSFX();
        HideWnd();
    });
    AddListener(btnClose.get(), [this] {
        PlayClickSFX();
        HideWnd();
    });
    AddListener(btnOk.get(), [this] { OnBtnOk(); });
    AddListener(btnGoto.get(), [this] { OnBtnGoto(); });
    for (size_t i = 0; i < icons.size(); ++i) {
        Engine::Transform* node = icons[i].get();
        if (!node) continue;
        const int t = static_cast<int>(i) + 1;
        if (const Table::TalentTable* record = m_SaveTalent->GetTalentTable(t))
            SetText(Find<Engine::Text>(node, "Text"), record->Name);
        OnClick(node->gameObject(),
                [this, t](Engine::PointerEventData&, const VantaFramework::ObjectArgs&) { OnClickTalent(t); });
        // The position is read at the moment of the press, from a reference that is empty if the
        // icon has gone by then.
        Engine::Ref<Engine::Transform> pressed(node);
        OnClickDown(node->gameObject(),
                    [this, t, pressed](Engine::PointerEventData&, const VantaFramework::ObjectArgs&) {
                        if (Engine::Transform* at = pressed.get()) ShowDesc(t, at->position());
                    });
        OnClickUp(node->gameObject(),
                  [this](Engine::PointerEventData&, const VantaFramework::ObjectArgs&) { HideTip(); });
    }
    // The saved tree is drawn once the panel is up, link by link.
    UpdateUnlockIcon();
}

void IntensifyUI::OnShow() {
    SdkExtension::ShowInters("IntensifyUI");
    SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
}

void IntensifyUI::OnClose() {
    if (BaseUI* home = VantaFramework::Korvo::UI()->GetBase(kHomeUI)) home->Show();
}

void IntensifyUI::OnClickTalent(int talentID) {
    // An owned talent, or one whose conditions are not met, ignores the click; it can still be
    // held to read its description.
    if (m_SaveTalent->HasTalent(talentID) || !m_SaveTalent->MeetTalentUnlockConditions(talentID)) return;
    // OnBtnOk unlocks this one, as the window itself carries no talent id.
    selectTalentID = talentID;
    if (m_SaveTalent->CanUnlockTalent(talentID)) OpenIntensifyWnd();
    else OpenGoToWnd();
}

void IntensifyUI::ShowDesc(int talentID, Engine::Vector3 position) {
    const Table::TalentTable* record = m_SaveTalent->GetTalentTable(talentID);
    Engine::Transform* bubble = trsDesc.get();
    if (!record || !bubble) return;
    // The raise is in reference pixels; the canvas scales them to the window.
    const float scale = bubble->parent() ? bubble->parent()->lossyScale().y : 1.0f;
    bubble->SetPosition(position + Engine::Vector3{0, kDescRaise * scale, 0});
    SetText(txtTalentName.get(), record->Name);
    SetText(txtValue.get(), ReplaceValue(record->Desc, record->Value));
    SetText(txtTalentPoint.get(), "(强化点:" + std::to_string(record->NeedTalentPoint) + ")");
    SetActive(bubble, true);
    bubble->SetAsLastSibling();
}

void IntensifyUI::HideTip() { SetActive(trsDesc.get(), false); }

void IntensifyUI::ShowTipsWnd() {
    SetActive(tipsWnd.get(), true);
    Engine::Transform* bg = imgWndBg.get();
    if (!bg) return;
    // Both windows share this background, so all its children go dark and the caller then lights
    // its own title and buttons.
    for (Engine::Transform* child : bg->children()) SetActive(child->gameObject(), false);
    // A tween left from the last opening would fight the new growth from zero.
    Engine::Tween::KillTweensOf(bg);
    bg->SetLocalScale(Engine::Vector3::zero());
    Engine::Tween::Scale(bg, 1.0f, kWindowSeconds).SetEase(Engine::Ease::OutBack);
}

void IntensifyUI::OpenIntensifyWnd() {
    ShowTipsWnd();
    SetActive(imgTitle_1.get(), true);
    SetActive(btnThink.get(), true);
    SetActive(btnOk.get(), true);
}

void IntensifyUI::OpenGoToWnd() {
    ShowTipsWnd();
    SetActive(imgTitle_2.get(), true);
    SetActive(btnGoto.get(), true);
    SetActive(btnClose.get(), true);
}

void IntensifyUI::HideWnd() { SetActive(tipsWnd.get(), false); }

void IntensifyUI::OnBtnOk() {
    PlayClickSFX();
    // The window only opens for a node that can be unlocked, but the points may have changed
    // under it (or a second press came in the same frame): the store refuses what cannot be paid.
    const bool unlocked = m_SaveTalent->UnlockTalent(selectTalentID);
    HideWnd();
    // A refusal leaves the tree as it was; the window has closed either way.
    if (!unlocked) return;
    SetAvailableTalentPoint();
    PlayUnlockTalentAnimation(selectTalentID);
    // The new talent may meet the conditions of others, so the whole tree is tinted again.
    UpdateMaterial();
}

void IntensifyUI::OnBtnGoto() {
    PlayClickSFX();
    Close();
    VantaFramework::Korvo::UI()->Open("AthleticsUI");
    SdkExtension::ReportUIEvent("AthleticsUI", "IntensifyUI_BtnGoto", -1);
}

void IntensifyUI::SetAvailableTalentPoint() { SetText(txtAvailableTalentPoint.get(), m_SaveTalent->AvailableTalent()); }

void IntensifyUI::SetNodeColor(int index, bool full) {
    if (index < 0 || index >= static_cast<int>(icons.size()) || !icons[index]) return;
    const Engine::Color tint = full ? Engine::Color::white() : grayMat;
    SetColor(icons[index]->gameObject()->GetComponent<Engine::Image>(), tint);
    SetColor(Find<Engine::Image>(icons[index].get(), "imgIcon"), tint);
}

void IntensifyUI::SetMark(int index, bool shown) {
    // The mark is the icon's first child, so an icon without children has none to switch.
    if (index < 0 || index >= static_cast<int>(icons.size()) || !icons[index] || icons[index]->childCount() == 0)
        return;
    SetActive(icons[index]->GetChild(0)->gameObject(), shown);
}

Engine::Transform* IntensifyUI::PointGroup(int talentID) const {
    // Talent 2 gives group 0 and talent 13 gives 11; talent 1 gives -1 and so no group.
    const int group = talentID - 2;
    return group >= 0 && group < static_cast<int>(pointGroups.size()) ? pointGroups[group].get() : nullptr;
}

void IntensifyUI::PlayUnlockTalentAnimation(int talentID) {
    if (talentID == 1) {
        SetMark(0, true);
        return;
    }
    StartRoutine(UnlockLink(talentID));
}

Engine::Routine IntensifyUI::UnlockLink(int talentID) {
    // The dots appear one after another, kDotSeconds apart, and the mark and sound wait for the
    // last; without a group they come at once.
    if (Engine::Transform* group = PointGroup(talentID)) {
        SetActive(group->gameObject(), true);
        for (Engine::Transform* dot : group->children()) {
            SetActive(dot->gameObject(), true);
            co_await Engine::WaitForSeconds{kDotSeconds};
        }
    }
    SetMark(talentID - 1, true);
    PlayAudio("Sfx/sfx_buy");
}

void IntensifyUI::UpdateMaterial() {
    for (size_t i = 0; i < icons.size(); ++i)
        SetNodeColor(static_cast<int>(i), m_SaveTalent->MeetTalentUnlockConditions(static_cast<int>(i) + 1));
}

void IntensifyUI::UpdateUnlockIcon() {
    // RedrawTree takes its list by value, so the copy lives in the coroutine and outlasts this
    // call across its waits.
    std::vector<std::int32_t> sorted = m_SaveTalent->GetSortTalentID();
    StartRoutine(RedrawTree(std::vector<int>(sorted.begin(), sorted.end())));
}

Engine::Routine IntensifyUI::RedrawTree(std::vector<int> unlocked) {
    // A binary search needs ascending ids, so the order from GetSortTalentID must be kept.
    auto has = [&unlocked](int t) { return std::binary_search(unlocked.begin(), unlocked.end(), t); };
    SetNodeColor(0, true);
    if (has(1)) SetMark(0, true);
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
        const int t = i + 1;
        // Each dot costs one frame, so the links fill in talent order. Talent 1 has no link and
        // takes the else branch even when owned; its mark was set above.
        if (i > 0 && has(t)) {
            if (Engine::Transform* group = PointGroup(t)) {
                SetActive(group->gameObject(), true);
                for (Engine::Transform* dot : group->children()) {
                    SetActive(dot->gameObject(), true);
                    co_await Engine::NextFrame{};
                }
            }
            SetNodeColor(i, true);
            SetMark(i, true);
        } else {
            SetNodeColor(i, m_SaveTalent->MeetTalentUnlockConditions(t));
        }
    }
}

void IntensifyUI::OnBtnResetIntensify() {
    PlayClickSFX();
    // A routine still drawing the tree would switch dots and marks back on after the reset.
    StopAllRoutines();
    m_SaveTalent->ResetTalent();
    SetAvailableTalentPoint();
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
        SetNodeColor(i, false);
        SetMark(i, false);
    }
    SetNodeColor(0, true);
    for (const Engine::Ref<Engine::Transform>& group : pointGroups) {
        if (!group) continue;
        // The dots go off while their groups keep their own state; a later unlock lights the dots
        // again one by one.
        for (Engine::Transform* dot : group->children()) SetActive(dot->gameObject(), false);
    }
    ShowTips("重置成功");
}

void IntensifyUI::OnBtnReturn() {
    PlayClickSFX();
    Close();
}

} // namespace Scrapfur
