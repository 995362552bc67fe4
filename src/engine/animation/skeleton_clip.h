#pragma once

#include "engine/core/math.h"

#include <string>
#include <vector>

namespace Engine {

/// How a key eases into the next one: straight, held until the next key, or smoothstep.
enum class KeyCurve { Linear, Stepped, Smooth };

template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    KeyCurve curve = KeyCurve::Linear;
};

/// Bone timelines are relative to the setup pose: rotations add (degrees), translations add,
/// scales multiply.
struct BoneTimeline {
    int bone = 0;
    std::vector<Keyframe<float>> rotate;
    std::vector<Keyframe<Vector2>> translate;
    std::vector<Keyframe<Vector2>> scale;
};

/// Slot timelines replace: the attachment (an index into the slot's names, -1 hides) and the
/// colour.
struct SlotTimeline {
    int slot = 0;
    std::vector<Keyframe<int>> attachment;
    std::vector<Keyframe<Color>> color;
};

struct SkeletonEvent {
    float time = 0;
    std::string name;
};

/// One named animation. Keys of every timeline are in time order; before the first key a
/// timeline holds the first key's value, after the last the last one's.
struct SkeletonClip {
    std::string name;
    /// Seconds of one pass.
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    /// In time order.
    std::vector<SkeletonEvent> events;
};

float SampleKeys(const std::vector<Keyframe<float>>& keys, float time);
Vector2 SampleKeys(const std::vector<Keyframe<Vector2>>& keys, float time);
Color SampleKeys(const std::vector<Keyframe<Color>>& keys, float time);
/// Attachments are always held: the key at or before `time`.
int SampleKeys(const std::vector<Keyframe<int>>& keys, float time);

} // namespace Engine
