#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"

namespace Engine {

/// What a source's placement does to its sound.
struct SpatialMix {
    float gain = 1.0f; // 0 to 1, multiplies the source's volume
    float pan = 0.0f;  // -1 full left, 0 centre, 1 full right
};

/// How a source is heard from where it is.
struct SpatialSettings {
    float blend = 0.0f;  // 0 plain stereo, 1 fully positional
    float spread = 0.0f; // degrees; 180 keeps the panning at half width, 360 removes it
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloffMode rolloff = AudioRolloffMode::Logarithmic;

    static SpatialSettings Of(const AudioSource& source);
};

/// `offset` is the source's position minus the listener's, in world units. Linear roll-off is
/// full volume up to the minimum distance and silent from the maximum; logarithmic falls as
/// minimum / distance and holds its value beyond the maximum. Custom has no curve here and
/// rolls off linearly. The pan follows the horizontal direction, fading to centre inside the
/// minimum distance so a sound passing the listener does not jump sides.
SpatialMix SpatialMixAt(const SpatialSettings& settings, Vector3 offset);

} // namespace Engine
