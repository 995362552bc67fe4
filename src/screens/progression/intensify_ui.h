#pragma once

#include "engine/core/math.h"
#include "engine/object/object.h"
#include "engine/routine/routine.h"
#include "framework/ui/base_ui.h"

#include <vector>

namespace Engine {
class Button;
class Image;
class Text;
class Transform;
} // namespace Engine

namespace Scrapfur {

class SaveTalent;

/// The talent tree: points earned from rank awards are spent here, one node at a time along the
/// tree; a node opens once one of its prerequisite nodes is unlocked. A free reset gives every
/// point back.
class IntensifyUI : public VantaFramework::BaseUI {
public:
    /// Seconds between the dots of a link as a node unlocks.
    static constexpr float kDotSeconds = 0.05f;
    /// How long the confirmation window takes to pop up.
    static constexpr float kWindowSeconds = 0.3f;
    /// How far above the pressed node's centre the description bubble sits (reference pixels).
    static constexpr float kDescRaise = 70.0f;

    Engine::Ref<Engine::Button> btnReturn;
    Engine::Ref<Engine::Text> txtAvailableTalentPoint;
    Engine::Ref<Engine::Button> btnResetIntensify;
    /// Group t − 2 holds the dots leading to talent t (talent 1 has none).
    std::vector<Engine::Ref<Engine::Transform>> pointGroups;
    /// Node i is talent i + 1; its first child is the unlocked mark.
    std::vector<Engine::Ref<Engine::Transform>> icons;
    /// The tint of a node whose prerequisites are not met.
    Engine::Color grayMat{0.45f, 0.45f, 0.5f, 1.0f};
    SaveTalent* m_SaveTalent = nullptr;

    Engine::Ref<Engine::Transform> trsDesc;
    Engine::Ref<Engine::Text> txtTalentName;
    Engine::Ref<Engine::Text> txtValue;
    Engine::Ref<Engine::Text> txtTalentPoint;

    Engine::Ref<Engine::Transform> tipsWnd;
    Engine::Ref<Engine::Transform> imgWndBg;
    Engine::Ref<Engine::Transform> imgTitle_1;
    Engine::Ref<Engine::Transform> imgTitle_2;
    Engine::Ref<Engine::Button> btnThink;
    Engine::Ref<Engine::Button> btnOk;
    Engine::Ref<Engine::Button> btnGoto;
    Engine::Ref<Engine::Button> btnClose;
    int selectTalentID = 0;

    void Awake() override;
    void OnInit(const VantaFramework::ObjectArgs& args) override;
    void OnShow() override;
    void OnClose() override;

    /// Draws the tree from the saved talents, link by link.
    void UpdateUnlockIcon();
    void PlayUnlockTalentAnimation(int talentID);
    /// Full colour for every node whose prerequisites are met, grey for the rest.
    void UpdateMaterial();
    void ShowDesc(int talentID, Engine::Vector3 position);
    void HideTip();
    void ShowTipsWnd();
    void OpenIntensifyWnd();
    void OpenGoToWnd();
    void SetAvailableTalentPoint();

    /// What a click on node `talentID` does (the node's click handler).
    void OnClickTalent(int talentID);
    void OnBtnResetIntensify();
    void OnBtnOk();
    void OnBtnGoto();

private:
    void OnBtnReturn();
    void HideWnd();
    void SetNodeColor(int index, bool full);
    void SetMark(int index, bool shown);
    Engine::Transform* PointGroup(int talentID) const;
    Engine::Routine UnlockLink(int talentID);
    Engine::Routine RedrawTree(std::vector<int> unlocked);
};

} // namespace Scrapfur
