#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Scrapfur {

/// Grows a picture with the screen along one axis, keeping its shape: a backdrop that must span
/// the width (or the height) of any window. Applied once, at creation.
class Adaption : public Engine::Component {
public:
    enum class AdaptionType { Width = 0, Height = 1 };
    static constexpr float kReferenceWidth = 1280;
    static constexpr float kReferenceHeight = 720;

    Engine::Ref<Engine::Image> img;
    AdaptionType adaptionType = AdaptionType::Width;

    void Start() override;
};

/// Turns its object about the view axis: the glow behind a reward.
class HaloRoate : public Engine::Component {
public:
    /// Degrees per second, counter-clockwise.
    float rotateSpeed = 30;

    void Update() override;
};

/// The stage picture of the easter egg: the player may drag it aside only while hidden fighter 19
/// cannot be unlocked yet, so the fighter behind it is found by moving it.
class ObjStage : public Engine::Component,
                 public Engine::BeginDragHandler,
                 public Engine::DragHandler,
                 public Engine::EndDragHandler {
public:
    static constexpr int kHiddenRoleID = 19;

    void Awake() override;
    void OnBeginDrag(Engine::PointerEventData& event) override;
    void OnDrag(Engine::PointerEventData& event) override;
    void OnEndDrag(Engine::PointerEventData& event) override;
    bool canDrag() const { return m_CanDrag; }

private:
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    bool m_CanDrag = false;
};

} // namespace Scrapfur
