#pragma once

#include "engine/core/math.h"
#include "engine/object/object.h"
#include "engine/ui/pointer_event.h"
#include "framework/event/message_data.h"
#include "framework/ui/simple_mono.h"

namespace Engine {
class RectTransform;
class SkeletonAnimation;
class Transform;
} // namespace Engine

namespace Scrapfur {

class RoleSpineController;

/// The crab of hidden fighter 21. The fighter hides under the sibling node "root" with only its
/// tail showing; the player drags the crab (its "stop" animation while held) to the tail, which
/// it catches, and on release the fighter stays out in the open: a click on it opens the offer.
/// Released anywhere else, the crab walks on from its start and nothing changes.
class PangXie : public VantaFramework::SimpleMono,
                public Engine::BeginDragHandler,
                public Engine::DragHandler,
                public Engine::EndDragHandler {
public:
    static constexpr int kRoleID = 21;
    static constexpr const char* kStopAnimation = "stop";
    static constexpr const char* kWalkAnimation = "walk";
    /// Where the crab starts and comes back to, and where it catches the tail.
    static constexpr Engine::Vector2 kHome{-130, -215};
    static constexpr Engine::Vector2 kTailSpot{55, -65};
    static constexpr float kCatchDistance = 10;
    /// The hidden fighter under "root": place, size and scale, and where it sits among the
    /// covers before and after it was caught.
    static constexpr Engine::Vector2 kHiddenPosition{150, -52};
    static constexpr Engine::Vector2 kHiddenSize{360, 410};
    static constexpr float kHiddenScale = 0.5f;
    static constexpr int kHiddenSibling = 4;
    static constexpr int kCaughtSibling = 5;

    Engine::Ref<Engine::Transform> root;
    Engine::Ref<RoleSpineController> m_Crocodile;
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::SkeletonAnimation> m_Spine;
    bool m_CanDrag = false;
    bool m_Succ = false;

    void OnBeginDrag(Engine::PointerEventData& event) override;
    void OnDrag(Engine::PointerEventData& event) override;
    void OnEndDrag(Engine::PointerEventData& event) override;
    void OnUpdateHiddenRole(const VantaFramework::MessageData* data = nullptr);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCrocodileLoaded(RoleSpineController* portrait);
    void SetPointerInput(bool on);
    void PlayAnimation(const char* name);

    bool m_Listening = false;
};

} // namespace Scrapfur
