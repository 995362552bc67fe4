#pragma once

#include "battle/core/battle_enums.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/routine/routine.h"

#include <memory>
#include <unordered_map>

namespace Engine {
class Canvas;
class GameObject;
class Image;
class SkeletonAnimation;
struct SkeletonData;
class Text;
class Transform;
} // namespace Engine

namespace Scrapfur {

class Unit;

namespace Overlay {

class OverlayHud;

/// The small bar over one fighter or zombie: name, health, shield, a reload mark and the item
/// tip. It follows its unit's health-bar anchor on the screen; the damage numbers of hits on the
/// unit ride on it.
class UnitBar : public Engine::Component {
public:
    /// Anchored position is the anchor's screen point in canvas units; the bar stands on it.
    Engine::Ref<Engine::Transform> target;
    Engine::Ref<Engine::Image> hp;
    Engine::Ref<Engine::Image> shield;
    Engine::Ref<Engine::Text> reloadMark;
    /// The item-pickup tip: the item's pill and its name over it.
    Engine::Ref<Engine::GameObject> tip;
    Engine::Ref<Engine::SkeletonAnimation> tipSpine;
    Engine::Ref<Engine::Text> itemTip;
    Engine::RoutineHandle tipTimer;
};

/// Every unit's bar, kept in step with what the HUD recorded (made, shown, hidden, fills, reload
/// marks) and placed over its unit through the main camera after the frame's movement.
class UnitBars : public Engine::Component {
public:
    Engine::Ref<OverlayHud> hud;

    /// The bar of a unit once the HUD has one for it, or nullptr.
    UnitBar* BarOf(const Unit* unit) const;
    /// A number that pops and rises above the hit point `pos` (world), riding on the unit's bar.
    void JumpHp(Unit* unit, float value, Engine::Vector3 pos);
    /// The picked-up item's name over the fighter's bar for a moment.
    void ShowItemTip(Unit* unit, ItemType itemType);

    static constexpr float kNumberRiseSeconds = 0.5f;
    /// As long as the tip's animation.
    static constexpr float kItemTipSeconds = 1.2f;
    static constexpr Engine::Vector2 kItemTipSize{150, 48};

    void Awake() override;
    void LateUpdate() override;

private:
    void Sync();
    UnitBar* MakeBar(Unit* unit, bool isZombie);
    /// Canvas units of a world point on the current screen; nothing without a camera.
    bool ToCanvas(Engine::Vector3 point, Engine::Vector2& out) const;

    std::unordered_map<Engine::Ref<Unit>, Engine::Ref<UnitBar>> m_Bars;
    /// One item-tip skeleton shared by every bar, read once.
    std::shared_ptr<const Engine::SkeletonData> m_ItemTip;
    /// The numbers' sideways scatter; a generator of its own so the HUD never shifts the match's
    /// random sequence.
    Engine::RandomGenerator m_Scatter;
};

} // namespace Overlay
} // namespace Scrapfur
