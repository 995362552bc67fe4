/*
 * Turns a source's distance settings and its offset from the listener into a gain and a pan. Blend
 * scales both effects, so at zero the mix is neutral.
 */
#include "engine/audio/audio_spatial.h"

#include <algorithm>

namespace Engine {
namespace {

float Rolloff(const SpatialSettings& s, float distance) {
    float near = std::max(s.minDistance, 1e-3f);
    // Far is never below near, and when they are equal the checks below return before the division
    // by their difference.
    float far = std::max(s.maxDistance, near);
    if (distance <= near) return 1.0f;
    if (s.rolloff == AudioRolloffMode::Logarithmic) return near / std::min(distance, far);
    if (distance >= far) return 0.0f;
    return (far - distance) / (far - near);
}

} // namespace

SpatialSettings SpatialSettings::Of(const AudioSource& source) {
    return {source.spatialBlend(), source.spread(), source.minDistance(), source.maxDistance(), source.rolloffMode()};
}

SpatialMix SpatialMixAt(const SpatialSettings& settings, Vector3 offset) {
    float blend = Mathf::Clamp01(settings.blend);
    if (blend <= 0.0f) return {};
    float distance = offset.magnitude();
    // A spread of 90 degrees leaves 0.75 of the panning width.
    float width = 1.0f - Mathf::Clamp(settings.spread, 0.0f, 360.0f) / 360.0f;
    float direction = offset.x / std::max(distance, std::max(settings.minDistance, 1e-3f));
    return {Mathf::Lerp(1.0f, Rolloff(settings, distance), blend),
            Mathf::Clamp(direction, -1.0f, 1.0f) * width * blend};
}

} // namespace Engine
