#pragma once

#include "battle/core/battle_enums.h"
#include "engine/object/object.h"
#include "framework/ui/simple_mono.h"

#include <string>

namespace Engine {
class GameObject;
class Image;
class SkeletonAnimation;
struct SkeletonAnimationEvent;
class Text;
class Transform;
} // namespace Engine

namespace Scrapfur {

struct RoleData;

/// The small overlay that hovers over one unit on the battle panel: placed every frame at the
/// screen point of the unit's anchor (its trsHpItemRoot), in the panel's 720-high layout units
/// from the bottom-left. Its own anchor and pivot are the bottom-left corner and its bottom
/// centre, so it stands on the anchor.
class HpItem : public VantaFramework::SimpleMono {
public:
    /// The layout's reference height.
    static constexpr float kReferenceHeight = 720;

    /// The health bar; fill 1 is full health.
    Engine::Ref<Engine::Image> imgHp;
    /// The anchor the overlay follows; empty once its unit is gone.
    Engine::Ref<Engine::Transform> m_Target;

    void Awake() override;

    /// Places the overlay over its anchor through the main camera; nothing once the anchor is
    /// gone or without a camera.
    void UpdatePos();
    void SetHp(float value);
    /// Back to full health (a rebirth).
    virtual void Reload();
    /// Placed first, then visible.
    void Show();
    void Hide();
};

/// A fighter's overlay: its name, the health and shield bars in its side's colour, the reload
/// mark and the item pick-up tip.
class HpItem_Role : public HpItem {
public:
    static constexpr const char* kTipAnimation = "animation";
    static constexpr float kTipNamePopSeconds = 0.2f;

    Engine::Ref<Engine::Text> txtName;
    /// Drawn over the health bar; fill 0 is no shield.
    Engine::Ref<Engine::Image> imgShield;
    Engine::Ref<Engine::GameObject> reloadTip;
    /// The pick-up tip: one skin per item kind; hidden when idle.
    Engine::Ref<Engine::SkeletonAnimation> tipSpine;
    /// The item's name on the tip's pill.
    Engine::Ref<Engine::Text> txtTip;

    /// The side's shape mark beside the bars, shown in the colour-blind look only.
    Engine::Ref<Engine::Image> imgTeamMark;

    /// The side a fighter shows by the way the match groups its fighters: in a free-for-all the
    /// player is blue and every bot red, in a team match the team decides, against zombies all
    /// blue.
    static TeamType SideOf(const RoleData& data);
    /// The bar picture of that side in the normal or the colour-blind look.
    static std::string BloodKeyOf(const RoleData& data, bool colourBlind);
    /// What the tip shows for a kind; empty for None.
    static const char* ItemName(ItemType type);

    void Awake() override;
    void Init(Engine::Transform* target, const RoleData& data);
    /// Full health and no shield.
    void Reload() override;
    void SetShield(float value);
    void SetReloadGunStatus(bool isShow);
    /// Plays the tip once with the kind's skin; None is refused with an error line.
    void PlayGetItemTips(ItemType itemType);
    /// The tip's first completion: it hides again.
    void ItemTipsCompleteEvent(const Engine::SkeletonAnimationEvent& event);

private:
    Engine::GameObject* tip() const;
};

/// A zombie's overlay: a health bar only.
class HpItem_Zombie : public HpItem {
public:
    void Init(Engine::Transform* target);
};

} // namespace Scrapfur
