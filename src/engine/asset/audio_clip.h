#pragma once

#include "engine/asset/asset.h"

namespace Engine {

/// A sound file (WAV, OGG or MP3). Headless it knows only its length; the mixer adds samples.
class AudioClip final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Audio;
    AudioClip(std::string key, std::string path, float length)
        : Asset(kKind, std::move(key), std::move(path)), m_Length(length) {}
    /// Seconds.
    float length() const { return m_Length; }

private:
    float m_Length;
};

} // namespace Engine
