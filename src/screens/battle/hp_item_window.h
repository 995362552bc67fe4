#pragma once

#include "battle/core/battle_enums.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/object/object.h"
#include "framework/ui/simple_mono.h"

#include <unordered_map>
#include <vector>

namespace Scrapfur {

class HpItem;
class Role;
class Unit;

/// The overlays over the units of a match: one per fighter and zombie, each placed at its unit's
/// anchor every frame, and the damage numbers that pop up on them. Overlays come from the
/// templates "UI/UIItem/Obj_HpItem_Role" and "UI/UIItem/Obj_HpItem_Zombie", loaded on a later
/// frame; calls for a unit whose overlay has not arrived are dropped with an error line (the
/// overlay starts full anyway). The numbers are JumpItem pool objects: every one goes back to the
/// pool, when its rise ends or when the window closes.
class HpItemWindow : public VantaFramework::SimpleMono {
public:
    static constexpr const char* kRoleItemKey = "UI/UIItem/Obj_HpItem_Role";
    static constexpr const char* kZombieItemKey = "UI/UIItem/Obj_HpItem_Zombie";
    static constexpr float kReferenceHeight = 720;
    /// A number starts this far left or right of the hit, at random.
    static constexpr float kNumberScatter = 10;
    static constexpr float kNumberRise = 100;
    static constexpr float kNumberRiseSeconds = 0.5f;
    static constexpr float kNumberPopSeconds = 1.0f;
    static constexpr float kNumberStartScale = 0.5f;

    std::unordered_map<Engine::Ref<Unit>, Engine::Ref<HpItem>> m_HpItemDic;

    /// Starts with no overlays (the battle panel's OnInit).
    void Init();
    /// Sends the numbers still rising back to the pool, releases every overlay, last first, and
    /// forgets them (the battle panel's OnClose).
    void UnInit();

    void LoadRoleHpItem(Role* role);
    /// Hidden until the zombie's spawn phase ends.
    void LoadZombieHpItem(Unit* unit);
    /// A second overlay for a unit is refused with an error line and released.
    void AddHpItem(Unit* unit, HpItem* item);
    /// The unit's overlay, or nullptr with an error line.
    HpItem* GetHpItem(Unit* unit);
    void ShowHpItem(Unit* unit);
    void HideHpItem(Unit* unit);
    /// Refills the bars (a rebirth).
    void ShowReloadMark(Unit* unit);
    void SetHpBar(Unit* unit, float value);
    /// Fighters' overlays only.
    void SetShieldBar(Unit* unit, float value);
    void SetReloadGunStatus(Unit* unit, bool isShow);
    void PlayGetItemTips(ItemType itemType, Unit* unit);
    /// "-" and the whole `value` at the world point `pos`, rising on the unit's overlay.
    void JumpHp(Unit* unit, float value, Engine::Vector3 pos);
    /// Releases one unit's overlay and forgets it.
    void RemoveHPItemInfo(Unit* unit);

    /// Damage numbers out of the pool now.
    int numbersShown() const;

protected:
    void LateUpdate() override;

private:
    /// The screen point of a world point in layout units; false without a camera.
    bool ToLayout(Engine::Vector3 point, Engine::Vector2& out) const;
    void OnNumber(Engine::GameObject* number, Engine::Ref<Unit> unit, float value, Engine::Vector3 pos);
    void RecycleNumber(Engine::GameObject* number);
    /// Releases an overlay through the asset service, after sending the numbers on it back.
    void ReleaseItem(Engine::GameObject* item);

    std::vector<Engine::Ref<Engine::GameObject>> m_Numbers;
    /// The numbers' scatter draws from a generator of its own, so the HUD never shifts the
    /// match's random sequence (a seed replays a match).
    Engine::RandomGenerator m_Scatter;
};

} // namespace Scrapfur
