#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class Image;
class SkeletonAnimation;
class Sprite;
} // namespace Engine

namespace Scrapfur {

/// One animated fighter portrait on a panel ("RoleSpine/RoleSpine_<Res>"): idles on "default",
/// reacts to clicks with "click", and holds a gun picture. Quick clicks on fighter 20's
/// portrait are one of the hidden-fighter easter eggs.
class RoleSpineController : public Engine::Component {
public:
    /// The fighter whose portrait hides the rapid-click easter egg.
    static constexpr int kClickEggRoleID = 20;
    /// Clicks closer together than this (game seconds) make a series.
    static constexpr float kQuickClickSeconds = 0.5f;
    /// The series opens the offer once the count passes this: on the eleventh click.
    static constexpr int kClickEggCount = 9;

    Engine::Ref<Engine::Image> imgGun;
    Engine::Ref<Engine::Button> btnClick;
    /// Per weapon id: where the gun picture is anchored so that it sits in the hands.
    std::vector<Engine::Vector2> gunPos;
    int m_RoleID = 0;

    /// Clears the tracks and loops "default".
    void PlayDefaultAni();
    /// Plays "click" once, then goes back to "default".
    void PlayInteractiveAni();
    /// Local scale one × radio.
    void SetScale(float radio);
    /// Shows the gun (nothing for 0): "GunIcon/gunNN", the gold "_1" look only for the player's
    /// gun at level 5, at its own size, anchored at gunPos[weaponID] once loaded.
    void SetWeaponSkin(int weaponID, bool isPlayer);
    /// The button stops reacting.
    void UnInteractable();
    void AddClickListen(std::function<void()> callback);
    /// Releases the gun picture and the portrait instance through the asset service.
    void Dispose();

    Engine::SkeletonAnimation* skeleton() const { return m_Skeleton.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnClick();
    void CountClick();
    void ReleaseGun();

    Engine::Ref<Engine::SkeletonAnimation> m_Skeleton;
    // No click yet: the first click of a series only starts the count.
    float m_LastClickTime = -1e9f;
    int m_ClickTimes = 0;
    // The gun picture shown, held here so that it is released however the portrait goes.
    std::shared_ptr<Engine::Sprite> m_GunSprite;
    bool m_Disposed = false;
};

} // namespace Scrapfur
