#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/routine/routine.h"

namespace Engine {
class GameObject;
class SkeletonAnimation;
} // namespace Engine

namespace Scrapfur {

class HeadlessBattleScreens;

namespace Overlay {

/// The full-screen wipe shown each time the match plays its transition, on a canvas above the
/// HUD. It only draws: the match keeps the headless screens' timing.
class MatchCut : public Engine::Component {
public:
    /// As long as the wipe's animation.
    static constexpr float kSeconds = 1.3f;
    static constexpr int kSortingOrder = 100;

    /// The wipe; null when its skeleton did not load.
    Engine::SkeletonAnimation* cutTo() const { return m_CutTo.get(); }
    bool IsShown() const;

    void Awake() override;
    void Update() override;

private:
    Engine::Routine HideLater();

    Engine::Ref<HeadlessBattleScreens> m_Screens;
    Engine::Ref<Engine::GameObject> m_Root;
    Engine::Ref<Engine::SkeletonAnimation> m_CutTo;
    Engine::RoutineHandle m_HideTimer;
    int m_Played = 0;
};

} // namespace Overlay
} // namespace Scrapfur
