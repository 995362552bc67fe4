/*
 * Takes a match from the first head shown to the loaded battle scene. Init picks Model1 or Model2
 * by the match's grouping; the routine draws the participants into m_RoleDatas and reveals their
 * heads one at a time. Each reveal that has a participant leads to CheckLoadProcess, at once for a
 * missing slot and otherwise when LoadSpriteAsync calls back. The call that brings m_Counter to
 * m_TargetCount starts LoadScene, which passes the same m_RoleDatas to the replay and to the new
 * scene's GameManager.
 */
#include "screens/flow/match_ui.h"

#include "battle/core/game_data.h"
#include "battle/match/game_manager.h"
#include "battle/match/roster.h"
#include "data/save/data_mgr.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/asset/scene_load.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "framework/core/emathf.h"
#include "framework/core/korvo.h"
#include "screens/common/role_head.h"
#include "screens/flow/match_replays.h"
#include "services/channel/app_config.h"
#include "services/game/sdk_extension.h"
#include "services/sdk/vanta_sdk.h"

#include <fmt/format.h>

namespace Scrapfur {

namespace {

constexpr int kTeamSlots = 6;

/// The transition as the match controller waits for it: done once the skeleton has played its
/// animation through, or when the skeleton is gone.
class SkeletonCutTo final : public IBattleScreens::CutTo {
public:
    SkeletonCutTo(Engine::SkeletonAnimation* skeleton, std::shared_ptr<bool> done)
        : m_Skeleton(skeleton), m_Done(std::move(done)) {}
    // A destroyed skeleton can no longer report its end, so its absence counts as complete;
    // otherwise whoever polls this would wait for ever.
    bool IsComplete() const override { return *m_Done || !m_Skeleton.get(); }

private:
    Engine::Ref<Engine::SkeletonAnimation> m_Skeleton;
    std::shared_ptr<bool> m_Done;
};

class FinishedCutTo final : public IBattleScreens::CutTo {
public:
    bool IsComplete() const override { return true; }
};

void ShowLayout(Engine::Transform* layout, bool visible) {
    if (layout) layout->gameObject()->SetActive(visible);
}

} // namespace

// A child that is not found leaves its reference null, and the match can still start: ShowLayout
// skips it, GetImages returns empty entries, and RevealHead counts those as arrived.
void MatchUI::Awake() {
    if (Engine::Transform* found = Find<Engine::Transform>("bg")) bg = found->gameObject();
    match1 = Find<Engine::Transform>("match1");
    match2 = Find<Engine::Transform>("match2");
    match3 = Find<Engine::Transform>("match3");
    cutTo = Find<Engine::SkeletonAnimation>("cutTo");
}

void MatchUI::Init(int roleCount) {
    // A request for 8 becomes 6 here, and this is the count the scene load waits for.
    m_TargetCount = std::min(roleCount, kMaxRoles);
    m_RoleHeadList.clear();
    SaveWeapon& weapons = DataMgr::weapon();
    Table::SaveWeaponTable saved;
    m_PlayerSelectSaveWeaponTable =
        weapons.TryGetSaveWeaponTable(weapons.CurrentSelectWeaponID(), saved) ? saved : Table::SaveWeaponTable{};
    if (const Table::RoleTable* role = DataMgr::role().GetCurrentSelectRoleTable()) m_PlayerSelectRoleCfg = *role;

    switch (GameData::gameTemeType) {
    case GameTemeType::PVP_Single:
    case GameTemeType::PVE: StartRoutine(Model1()); break;
    case GameTemeType::PVP_Team: StartRoutine(Model2()); break;
    case GameTemeType::None: Engine::Log::Error("MatchUI: no mode chosen; nothing to match"); return;
    }
    SdkExtension::ReportGameEvent(NameOf(GameData::gameModelType), SS_Game::match);
}

void MatchUI::OnShow() {
    const bool oppo = Vanta::VantaSdk::Instance()->GetChannelName() == Vanta::ChannelName::Oppo;
    if (!oppo && Vanta::AppConfig::CHANNEL() != Vanta::AppChannel::ByteDanceMiniGame)
        SdkExtension::ShowInters("MatchUI");
    Engine::Log::Info("显示banner");
    SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
}

void MatchUI::Dispose() {
    for (const Engine::Ref<Engine::Image>& head : m_RoleHeadList) Release(head.get());
    m_RoleHeadList.clear();
}

std::vector<RoleData> MatchUI::GetRoleData(int roleCount) { return Roster::GetRoleData(roleCount); }

std::vector<RoleData> MatchUI::FakeRoleData(int gunID, int gunLv, int count) {
    return Roster::FakeRoleData(gunID, gunLv, count);
}

std::vector<int> MatchUI::MatchRoleID() { return Roster::MatchRoleID(); }

std::vector<Engine::Image*> MatchUI::GetImages(Engine::Transform* trs, int length) {
    // Sized up front so that entry i stays slot i: with length 6 and 4 children, entries 0 to 3
    // are looked up, 4 and 5 stay null, and one error is logged.
    std::vector<Engine::Image*> images(std::max(length, 0), nullptr);
    Engine::Transform* content = trs ? trs->Find("content") : nullptr;
    if (!content) {
        Engine::Log::Error("MatchUI: a slot layout has no \"content\"");
        return images;
    }
    for (int i = 0; i < length; ++i) {
        if (i >= content->childCount()) {
            Engine::Log::Error(fmt::format("MatchUI: no slot {} for {} participants", i, length));
            break;
        }
        Engine::Transform* slot = content->GetChild(i);
        slot->gameObject()->SetActive(true);
        images[i] = Find<Engine::Image>(slot, "imgRoleIcon");
    }
    return images;
}

Engine::Routine MatchUI::Model1() {
    ShowLayout(match1.get(), true);
    m_RoleDatas = GetRoleData(m_TargetCount);
    std::vector<Engine::Image*> slots = GetImages(match1.get(), m_TargetCount);
    // The routine is suspended between reveals, and an image may be destroyed meanwhile; a Ref
    // then gives null where a raw pointer would dangle.
    std::vector<Engine::Ref<Engine::Image>> heads(slots.begin(), slots.end());
    for (int i = 0; i < static_cast<int>(heads.size()); ++i) {
        RevealHead(heads[i].get(), i);
        co_await RandomPause();
    }
}

Engine::Routine MatchUI::Model2() {
    ShowLayout(match2.get(), true);
    m_RoleDatas = GetRoleData(kTeamSlots);
    std::vector<Engine::Image*> slots = GetImages(match2.get(), kTeamSlots);
    std::vector<Engine::Ref<Engine::Image>> heads(slots.begin(), slots.end());
    // Slot 0 is the player and comes first, with no pause after it; only the other five arrive in
    // random order.
    RevealHead(heads[0].get(), 0);
    std::vector<int> remaining{1, 2, 3, 4, 5};
    while (!remaining.empty()) {
        // Nothing else here shrinks the list, so the end of the loop depends on GetRandomIndex
        // taking the drawn slot out.
        const int slot = VantaFramework::EMathf::GetRandomIndex(remaining);
        RevealHead(heads[slot].get(), slot);
        co_await RandomPause();
    }
}

void MatchUI::RevealHead(Engine::Image* slot, int index) {
    if (index >= static_cast<int>(m_RoleDatas.size())) return;
    if (!slot) {
        // A layout without the slot still lets the match start.
        CheckLoadProcess();
        return;
    }
    // Recorded before the load starts, so Dispose also covers a head whose picture is still on its
    // way.
    m_RoleHeadList.emplace_back(slot);
    LoadSpriteAsync(slot, RoleHeadPicture(m_RoleDatas[index]), [this](Engine::Image*) { CheckLoadProcess(); });
}

Engine::WaitForSeconds MatchUI::RandomPause() const {
    // With the default 0.25 to 0.8, Model1 reveals six heads over about 1.25 to 4 seconds (five
    // pauses); its pause after the last head does not hold up the scene load.
    return Engine::WaitForSeconds{Engine::Random::Range(loadInterval.x, loadInterval.y)};
}

void MatchUI::CheckLoadProcess() {
    ++m_Counter;
    Engine::Log::Info(fmt::format("加载进度:{0}/ {1}", m_Counter, m_TargetCount));
    // Pictures may arrive in a different order from the reveals, so only their number matters.
    // With a target of 6 the sixth call passes and a seventh fails the comparison; m_SceneLoading
    // also bars a second load.
    if (m_Counter != m_TargetCount || m_SceneLoading) return;
    m_SceneLoading = true;
    Engine::Log::Info("加载场景完成,正在进入......");
    StartRoutine(LoadScene());
}

Engine::Routine MatchUI::LoadScene() {
    co_await Engine::WaitForSeconds{kSceneDelay};
    MatchReplays::Of(world()).BeginMatch(GameData::gameModelType, m_RoleDatas);
    // The list is copied into the callback, which therefore does not need this panel once the
    // scene has loaded.
    VantaFramework::Korvo::Asset()->LoadSceneAsync(
        kGameScene, [participants = m_RoleDatas](std::shared_ptr<Engine::SceneLoad> load) {
            if (!load) return; // the catalogue has named the scene
            GameManager* gm = GameManager::Instance.get();
            if (!gm) {
                Engine::Log::Error("The scene \"Game\" has no GameManager");
                return;
            }
            gm->Init(participants);
        });
}

std::shared_ptr<IBattleScreens::CutTo> MatchUI::PlayCutTo() {
    Engine::SkeletonAnimation* skeleton = cutTo.get();
    if (!skeleton || !skeleton->skeletonData()) return std::make_shared<FinishedCutTo>();
    skeleton->gameObject()->SetActive(true);
    // Shared by the handler and the returned object, so whichever outlives the other still has a
    // valid flag.
    auto done = std::make_shared<bool>(false);
    skeleton->onComplete = [done](const Engine::SkeletonAnimationEvent&) { *done = true; };
    if (!skeleton->SetAnimation(0, kCutAnimation, false)) return std::make_shared<FinishedCutTo>();
    return std::make_shared<SkeletonCutTo>(skeleton, done);
}

void MatchUI::CloseBG() {
    if (Engine::GameObject* background = bg.get()) background->SetActive(false);
    ShowLayout(match1.get(), false);
    ShowLayout(match2.get(), false);
    ShowLayout(match3.get(), false);
}

} // namespace Scrapfur
