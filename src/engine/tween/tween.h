#pragma once

#include "engine/core/math.h"
#include "engine/object/rect_transform.h"
#include "engine/object/transform.h"
#include "engine/tween/alpha_target.h"
#include "engine/tween/color_target.h"
#include "engine/tween/tween_handle.h"

#include <concepts>
#include <functional>

namespace Engine::Tween {

// Tweens of the current world. Each starts at once (its clock runs from the next frame), reads
// its start value when it starts (after its delay), eases out-quad unless told otherwise, and
// dies silently with its target. A missing or destroyed target logs a warning and gives an empty
// handle. Durations are seconds.

/// World position.
TweenHandle Move(Transform* target, Vector3 to, float duration);
TweenHandle LocalMove(Transform* target, Vector3 to, float duration);
/// Anchored position of a UI rectangle, in canvas pixels.
TweenHandle AnchorMove(RectTransform* target, Vector2 to, float duration);
/// Local scale.
TweenHandle Scale(Transform* target, Vector3 to, float duration);
TweenHandle Scale(Transform* target, float to, float duration);
/// Euler angles in degrees, world or local. Angles are not wrapped: the start is read in
/// [0, 360) and the tween turns through every degree between start and end (0 to 360 is a full
/// turn, 350 to 10 turns back 340 degrees).
TweenHandle Rotate(Transform* target, Vector3 to, float duration);
TweenHandle LocalRotate(Transform* target, Vector3 to, float duration);
/// The z angle only, for 2D turns.
TweenHandle RotateZ(Transform* target, float to, float duration);
TweenHandle LocalRotateZ(Transform* target, float to, float duration);

/// A value from `from` to `to`, handed to `onValue` on every update. It has no target: link it
/// to its owner (SetLink) so that it dies with it.
TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue);
TweenHandle Value(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> onValue);
TweenHandle Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onValue);
TweenHandle Value(Color from, Color to, float duration, std::function<void(Color)> onValue);

/// An empty sequence to fill before it starts.
SequenceHandle Sequence();

/// Ends every tween of `target` (see TweenSystem::KillTweensOf); with `complete` they jump to
/// their end first. Returns how many ended.
int KillTweensOf(const Object* target, bool complete = false);

namespace detail {
TweenHandle FadeAlpha(const Object* owner, AlphaTarget* target, float to, float duration);
TweenHandle TintColor(const Object* owner, ColorTarget* target, Color to, float duration);
} // namespace detail

/// Alpha of a sprite renderer, image, text or canvas group, 0 to 1.
template <class T>
requires std::derived_from<T, Object> && std::derived_from<T, AlphaTarget> TweenHandle Fade(T* target, float to,
                                                                                            float duration) {
    return detail::FadeAlpha(target, target, to, duration);
}

/// Tint colour of a sprite renderer, image or text.
template <class T>
requires std::derived_from<T, Object> && std::derived_from<T, ColorTarget> TweenHandle Tint(T* target, Color to,
                                                                                            float duration) {
    return detail::TintColor(target, target, to, duration);
}

} // namespace Engine::Tween
