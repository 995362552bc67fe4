#pragma once

#include "data/save/save_role.h"
#include "engine/object/object.h"
#include "framework/ui/base_ui.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace Engine

namespace Scrapfur {

class RoleSpineController;

/// The limited offer: three diamond fighters the player does not own, each free for one video,
/// under a count-down of the offer's time. The count-down runs only while the panel is open and
/// is saved at every tick, so a restart carries on from where it stood.
class LimitedRoleUI : public VantaFramework::BaseUI {
public:
    static constexpr int kSlots = SaveRole::LimitedRoleSlotCount;
    static constexpr const char* kScene = "LimitedRoleUI_BtnReceiveRole";
    static constexpr const char* kUnlockedTip = "解锁角色成功";
    static constexpr float kPortraitScale = 0.6f;

    Engine::Ref<Engine::Image> imgMask;
    Engine::Ref<Engine::Transform> main;
    Engine::Ref<Engine::Text> txtCountDown;
    Engine::Ref<Engine::Button> btnClose;
    std::array<Engine::Ref<Engine::Button>, kSlots> btnReceives;
    std::array<Engine::Ref<Engine::Transform>, kSlots> trsRoleRoots;
    std::array<Engine::Ref<Engine::GameObject>, kSlots> objAdIcons;
    std::array<Engine::Ref<Engine::GameObject>, kSlots> objCharacters;
    std::array<Engine::Ref<Engine::Text>, kSlots> txtNames;
    /// Unscaled time of the last count-down tick.
    float m_LastTime = 0;
    /// The fighter of each slot, -1 for an empty one.
    std::vector<std::int32_t> m_LimitedRoleList;
    /// The portrait on show in each slot.
    std::map<int, Engine::Ref<RoleSpineController>> m_RoleSpineDic;

    void Awake() override;
    void OnInit(const VantaFramework::ObjectArgs& args) override;
    void OnShow() override;
    void Dispose() override;

    /// Reads the offer, draws again any slot whose fighter is owned by now, and shows the slots.
    void Refresh();
    void SetCountDownText(int countDownTime);
    void LoadRoleSpine(int stageIndex, int roleID);
    void OnBtnReceiveClick(int index);
    void OnBtnClose();

    /// Whether slot `index` holds a fighter that can be taken.
    bool SlotOnOffer(int index) const;

protected:
    void Update() override;

private:
    void ReleaseRoleSpine(int stageIndex);
    /// Shows the slots that hold a fighter; false when none does.
    bool ShowSlots();
    void Dismiss();
    /// The reward of a watched video for slot `index`, taken while it offered `roleID`.
    void OnReceived(int index, int roleID);

    bool m_Closing = false;
};

} // namespace Scrapfur
