/*
 * Builds tweens from a pair of accessor lambdas and enters them in the current world's tween
 * system. The property functions go through Animate, which checks the target and ties the tween to
 * its life token, while the Value overloads go through AnimateValue, which has neither getter nor
 * target. Both end in Register, whose handle shares the tween with the caller. Nothing is read or
 * written here: the accessors run later, when the system drives the tween.
 */
#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tween/property_tween.h"
#include "engine/tween/tween_system.h"

namespace Engine::Tween {
namespace {

template <class V>
TweenHandle Register(std::shared_ptr<PropertyTween<V>> tween) {
    // Add has to come first, because the move into the handle leaves `tween` null.
    TweenSystem::Of(World::Current()).Add(tween);
    return TweenHandle(std::move(tween));
}

/// A tween of a property of `target`. The accessors hold raw pointers: they only run while the
/// target's life token says it is alive.
template <class V>
TweenHandle Animate(const Object* target, std::function<V()> get, std::function<void(V)> set, V to, float duration) {
    // Checked before the tween is built, since its constructor takes the life token from the
    // target. The empty handle returned on failure still accepts chained options, so callers need
    // no check of their own.
    if (!target || !target->IsAlive()) {
        Log::Warning("Tween not started: its target is missing or destroyed");
        return {};
    }
    return Register(std::make_shared<PropertyTween<V>>(target, std::move(get), std::move(set), to, duration));
}

template <class V>
TweenHandle AnimateValue(V from, V to, float duration, std::function<void(V)> onValue) {
    // An empty std::function would throw std::bad_function_call at the first update, so it is
    // turned down here.
    if (!onValue) {
        Log::Warning("Value tween not started: it has no callback");
        return {};
    }
    return Register(std::make_shared<PropertyTween<V>>(from, to, duration, std::move(onValue)));
}

TweenHandle AnimateZ(Transform* target, float to, float duration, bool local) {
    return Animate<float>(
        target, [target, local] { return (local ? target->localEulerAngles() : target->eulerAngles()).z; },
        [target, local](float z) {
            // The angles are read afresh on each update and only z is replaced, so x and y changed
            // by other code during the tween are kept.
            Vector3 e = local ? target->localEulerAngles() : target->eulerAngles();
            e.z = z;
            local ? target->SetLocalEulerAngles(e) : target->SetEulerAngles(e);
        },
        to, duration);
}

} // namespace

TweenHandle Move(Transform* target, Vector3 to, float duration) {
    return Animate<Vector3>(
        target, [target] { return target->position(); }, [target](Vector3 v) { target->SetPosition(v); }, to, duration);
}

TweenHandle LocalMove(Transform* target, Vector3 to, float duration) {
    return Animate<Vector3>(
        target, [target] { return target->localPosition(); }, [target](Vector3 v) { target->SetLocalPosition(v); }, to,
        duration);
}

TweenHandle AnchorMove(RectTransform* target, Vector2 to, float duration) {
    return Animate<Vector2>(
        target, [target] { return target->anchoredPosition(); },
        [target](Vector2 v) { target->SetAnchoredPosition(v); }, to, duration);
}

TweenHandle Scale(Transform* target, Vector3 to, float duration) {
    return Animate<Vector3>(
        target, [target] { return target->localScale(); }, [target](Vector3 v) { target->SetLocalScale(v); }, to,
        duration);
}

TweenHandle Scale(Transform* target, float to, float duration) { return Scale(target, Vector3{to, to, to}, duration); }

TweenHandle Rotate(Transform* target, Vector3 to, float duration) {
    return Animate<Vector3>(
        target, [target] { return target->eulerAngles(); }, [target](Vector3 v) { target->SetEulerAngles(v); }, to,
        duration);
}

TweenHandle LocalRotate(Transform* target, Vector3 to, float duration) {
    return Animate<Vector3>(
        target, [target] { return target->localEulerAngles(); },
        [target](Vector3 v) { target->SetLocalEulerAngles(v); }, to, duration);
}

TweenHandle RotateZ(Transform* target, float to, float duration) { return AnimateZ(target, to, duration, false); }

TweenHandle LocalRotateZ(Transform* target, float to, float duration) { return AnimateZ(target, to, duration, true); }

TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return AnimateValue(from, to, duration, std::move(onValue));
}

TweenHandle Value(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> onValue) {
    return AnimateValue(from, to, duration, std::move(onValue));
}

TweenHandle Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onValue) {
    return AnimateValue(from, to, duration, std::move(onValue));
}

TweenHandle Value(Color from, Color to, float duration, std::function<void(Color)> onValue) {
    return AnimateValue(from, to, duration, std::move(onValue));
}

// Registered while still empty; the caller fills it through the returned handle.
SequenceHandle Sequence() {
    auto sequence = std::make_shared<TweenSequence>();
    TweenSystem::Of(World::Current()).Add(sequence);
    return SequenceHandle(std::move(sequence));
}

// The lookup may give null, and a world without a tween system has nothing to end, so the count is
// 0.
int KillTweensOf(const Object* target, bool complete) {
    TweenSystem* system = World::Current().GetSubsystem<TweenSystem>();
    return system ? system->KillTweensOf(target, complete) : 0;
}

namespace detail {

// `owner` and `target` are two views of one object: AlphaTarget has no life token, so the Object
// pointer supplies it while the lambdas use the interface.
TweenHandle FadeAlpha(const Object* owner, AlphaTarget* target, float to, float duration) {
    return Animate<float>(
        owner, [target] { return target->alpha(); }, [target](float a) { target->SetAlpha(a); }, to, duration);
}

// All four channels are mixed, so the alpha of `to` counts as well: a `to` with alpha 0 ends by
// passing alpha 0 to SetColor.
TweenHandle TintColor(const Object* owner, ColorTarget* target, Color to, float duration) {
    return Animate<Color>(
        owner, [target] { return target->color(); }, [target](Color c) { target->SetColor(c); }, to, duration);
}

} // namespace detail

} // namespace Engine::Tween
