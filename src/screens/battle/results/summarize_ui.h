#pragma once

#include "battle/core/score.h"
#include "battle/match/match_rewards.h"
#include "engine/object/object.h"
#include "engine/routine/routine.h"
#include "framework/ui/base_ui.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace Engine

namespace Scrapfur::Table {
struct MilitaryRankTable;
}

namespace Scrapfur {

/// The summary after the scoreboard: the match's rank experience fills the bar (crossing into
/// the next rank on the way), the coins and diamonds wait to be claimed, once, plainly or doubled
/// by a rewarded video, and two seconds after the claim the game goes home.
class SummarizeUI : public VantaFramework::BaseUI {
public:
    static constexpr const char* kDoubleRewardScene = "SummarizeUI_BtnDoubleReward";
    /// Seconds of the window's pop-in, after which the rewards are worked out and shown.
    static constexpr float kPopSeconds = 0.5f;
    /// Seconds from a claim to the way home.
    static constexpr float kHomeDelay = 2;
    /// Shortest recording worth sharing, seconds.
    static constexpr float kMinShareSeconds = 10;

    Engine::Ref<Engine::Transform> main;
    Engine::Ref<Engine::Image> imgExpFill;
    Engine::Ref<Engine::Image> imgCurRankIcon;
    Engine::Ref<Engine::Image> imgNextRankIcon;
    Engine::Ref<Engine::Text> txtCurRankName;
    Engine::Ref<Engine::Text> txtNextRankName;
    Engine::Ref<Engine::Text> txtCoinCount;
    Engine::Ref<Engine::Text> txtDiamondCount;
    Engine::Ref<Engine::Text> txtAddExp;
    Engine::Ref<Engine::Button> btnUpgrateWeapon;
    Engine::Ref<Engine::Button> btnOrdinary;
    Engine::Ref<Engine::Button> btnDouble;
    Engine::Ref<Engine::Button> btnShareRecord;
    /// "回放": plays the match just finished again (shown when the window recorded it).
    Engine::Ref<Engine::Button> btnReplay;
    Engine::Ref<Engine::GameObject> objMvp;

    Score m_PlayerScore;
    const Table::MilitaryRankTable* m_CurrentMilitaryRankTable = nullptr;
    const Table::MilitaryRankTable* m_NextMilitaryRankTable = nullptr;
    /// Experience from the rank held to the next one; 0 at the top rank.
    int m_ExpOffset = 0;
    int m_AddExp = 0;
    int m_AddCoin = 0;
    int m_AddDiamond = 0;
    /// Experience points per second of the bar's animation.
    float m_FillSpeed = 30;

    void Awake() override;
    void OnInit(const VantaFramework::ObjectArgs& args) override;
    void OnShow() override;
    /// Releases the two rank icons.
    void Dispose() override;

    /// Works out the rewards, shows them, starts the experience and lets the player claim.
    void Summarize();
    /// Saves the experience at once and animates the bar up to it.
    void AddExp(int exp);
    void LoadRank();
    void UpdateRank();
    /// The bar for this much experience: the share of the way from the rank held to the next.
    void UpdateExp(float exp);
    void SetObjMvp();
    /// A rank reached while the bar fills.
    void Upgrade(const Table::MilitaryRankTable& rank);

    void OnBtnOrdinaryClick();
    void OnBtnDoubleClick();
    void OnBtnShareRecord();
    void OnBtnReplay();
    void OnBtnUpgrateWeaponClick() {}
    void OnBtnReturnHome();

    /// True once a claim has credited the coins and diamonds.
    bool claimed() const { return m_Claimed; }

private:
    Engine::Routine SummarizeLater();
    Engine::Routine FillExp(float from, int to);
    Engine::Routine ReturnHomeLater();
    /// The one claim: credits, flies the coins and diamonds in, and goes home after kHomeDelay.
    void Claim(bool doubled);
    void SetClaimButtons(bool interactable);

    bool m_Summarized = false;
    bool m_Claimed = false;
    /// What the save took of m_AddExp (it stops at the top rank's experience).
    int m_ExpSaved = 0;
};

} // namespace Scrapfur
