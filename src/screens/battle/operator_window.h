#pragma once

#include "battle/hud/held_control.h"
#include "engine/core/math.h"
#include "engine/object/object.h"
#include "engine/routine/routine.h"
#include "framework/ui/simple_mono.h"

#include <vector>

namespace Engine {
class Button;
class Image;
class Text;
struct PointerEventData;
} // namespace Engine

namespace Scrapfur {

class PlayerControls;
class Role;

/// The battle controls on the screen: a floating stick on the left that steers the player's
/// fighter left and right, the shoot, jump, grenade and reload buttons and the plant or defuse
/// button on the right, the ammunition and grenade counters with the reload and grenade-recovery
/// fills, and the screen-recording buttons of the short-video channel. Every press goes through
/// the world's PlayerControls, the same handlers the keyboard and controllers press; each
/// pointer is a holder of its own, so a finger on the stick and one on the fire button work at
/// once and a key on the same control does not fight a finger.
///
/// The stick's base is a child of the touch area, whose origin is the screen's bottom-left, so a
/// press position in layout units (pixels ÷ _radio) puts the base under the finger.
class OperatorWindow : public VantaFramework::SimpleMono {
public:
    /// The layout's reference height: pixels ÷ _radio are layout units.
    static constexpr float kReferenceHeight = 720;
    static constexpr float kPopScale = 1.1f;
    static constexpr float kPopSeconds = 0.1f;
    /// Below this share of a full magazine the rounds left turn red.
    static constexpr float kLowAmmoShare = 0.3f;
    /// A thrown grenade comes back after this long in the grenades mode; the fill shows it.
    static constexpr float kGrenadeRecoverySeconds = 2;
    /// Recordings shorter than this are discarded when they stop.
    static constexpr float kShortestRecordSeconds = 10;
    static constexpr const char* kRecordTooShortTip = "录制时长小于10秒";
    static constexpr Engine::Color kLowAmmoColor{1, 0.25f, 0.2f, 1};
    static constexpr Engine::Color kKnobHeld{1, 1, 1, 1};
    static constexpr Engine::Color kKnobIdle{1, 1, 1, 0.5f};

    Engine::Ref<Engine::Image> imgTouch;
    Engine::Ref<Engine::Image> imgDirBg;
    Engine::Ref<Engine::Image> imgDirPoint;
    Engine::Ref<Engine::Image> imgShoot;
    Engine::Ref<Engine::Image> imgReload;
    Engine::Ref<Engine::Image> imgReloadFill;
    Engine::Ref<Engine::Image> imgGrenade;
    Engine::Ref<Engine::Image> imgGrenadeFill;
    Engine::Ref<Engine::Image> imgJump;
    Engine::Ref<Engine::Image> imgInstallBomb;
    Engine::Ref<Engine::Image> imgUnInstallBomb;
    Engine::Ref<Engine::Text> txtBulletCount;
    Engine::Ref<Engine::Text> txtGrenadeCount;
    Engine::Ref<Engine::Button> btnStartRecord;
    Engine::Ref<Engine::Button> btnStopRecord;
    /// Screen pixels where the current stick press began.
    Engine::Vector2 _startPos;
    /// The base's resting anchored position, read at Init.
    Engine::Vector2 _defaultPos;
    /// Screen height ÷ 720.
    float _radio = 1;
    /// The knob's largest offset, compared with the drag in screen pixels.
    float _pointDis = 85;

    void Awake() override;

    /// Reads the screen, hooks the stick, the buttons and the four messages; on the short-video
    /// channel that can record, the record buttons too. Called by the battle panel's OnInit.
    void Init();
    /// Removes the message hooks and lets go of everything a pointer still holds (a finger on
    /// fire or the stick as the panel closes). Called by the battle panel's OnClose.
    void UnInit();

    /// The player's fighter was activated: the controls now steer it.
    void SetPlayer(Role* player);
    /// The plant button for a Loader, the defuse button otherwise.
    void ShowInstallBtn();
    void HideInstallBtn();
    /// The reload fill over the reload button, for `time` seconds.
    void PlayReloadAni(float time);

    // The stick, for the touch area's pointer events.
    void OnDirDown(const Engine::PointerEventData& event);
    void OnDirDrag(const Engine::PointerEventData& event);
    void OnDirUp(const Engine::PointerEventData& event);

    // The buttons, each pressed by `holder` (a pointer). Presses the match status refuses do
    // nothing, not even the pop.
    void OnShoot(bool isShoot, ControlHolder holder);
    void OnJumpDown();
    void OnGrenadeDown();
    void OnReloadDown();
    void OnInstallBomb(ControlHolder holder);
    void OnCancelInstanllBomb(ControlHolder holder);

    void OnUpdateAmmoCount(const VantaFramework::MessageData* data);
    void OnReloadDone(const VantaFramework::MessageData* data);
    void OnUpdateGrenadeCount(const VantaFramework::MessageData* data);
    void OnRecoverGrenade(const VantaFramework::MessageData* data);

    void OnBtnStartRecord();
    void OnBtnStopRecord();

    /// The grenade-recovery fill is running.
    bool IsRecoveringGrenade() const { return m_Recovery.IsRunning(); }

private:
    /// The key caps name the keys the player bound.
    void ShowBoundKeys();
    PlayerControls& controls() const;
    Role* player() const;
    /// Hooks one button's press and release to the controls.
    void BindHold(Engine::Image* button, void (OperatorWindow::*onDown)(ControlHolder),
                  void (OperatorWindow::*onUp)(ControlHolder));
    void BindPress(Engine::Image* button, void (OperatorWindow::*onDown)());
    void OnShootDown(ControlHolder holder) { OnShoot(true, holder); }
    void OnShootUp(ControlHolder holder) { OnShoot(false, holder); }
    /// The rounds-left counter with its plate.
    void ShowBulletCount(bool shown);
    /// The install button for the player's side.
    Engine::Image* InstallButton() const;
    static void Pop(Engine::Image* button);
    /// Shows `fill` and raises its amount from 0 to 1 over `seconds`, then hides it.
    Engine::Routine Fill(Engine::Ref<Engine::Image> fill, float seconds);
    bool CanRecord() const;

    /// The pointer that holds the stick; the stick follows one finger.
    int m_StickPointer = 0;
    bool m_StickHeld = false;
    /// The pointers on the plant or defuse button.
    std::vector<ControlHolder> m_BombHolders;
    Engine::RoutineHandle m_Recovery;
};

} // namespace Scrapfur
