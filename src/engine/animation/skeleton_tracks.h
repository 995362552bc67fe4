#pragma once

#include "engine/animation/skeleton_pose.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// What happened on a track during one advance, in time order.
struct SkeletonNotice {
    enum class Kind { Event, Complete };
    Kind kind = Kind::Event;
    int track = 0;
    const SkeletonClip* clip = nullptr;
    /// For events.
    const SkeletonEvent* event = nullptr;
    /// The track's generation when it happened; a later Set or Clear of the track outdates it.
    uint64_t generation = 0;
};

/// The animation tracks of one skeleton instance. Each track plays one clip (with a queue of
/// clips to follow it); higher tracks are applied over lower ones and replace what they key.
/// A new clip on a track can cross-fade from the one it replaces.
class SkeletonTracks {
public:
    struct Entry {
        const SkeletonClip* clip = nullptr;
        bool loop = false;
        /// Seconds since the entry started, not wrapped; negative while a delay runs.
        float time = 0;
        float timeScale = 1;
        /// Queued entries: seconds after the previous entry's first pass ends.
        float delay = 0;
        float mixDuration = 0;
        float mixTime = 0;
        bool completed = false;
        bool eventsStarted = false;
        /// The entry being faded out while this one fades in.
        std::shared_ptr<Entry> mixingFrom;
    };

    /// Cross-fade seconds when `to` replaces `from`; the default for pairs without their own.
    float defaultMix = 0;
    void SetMix(const std::string& from, const std::string& to, float seconds);
    float MixDuration(const SkeletonClip* from, const SkeletonClip& to) const;

    Entry& Set(int track, const SkeletonClip& clip, bool loop);
    /// Queues after the last entry of the track; on an empty track it starts after `delay`.
    Entry& Add(int track, const SkeletonClip& clip, bool loop, float delay);
    void Clear(int track);
    void ClearAll();

    const Entry* Current(int track) const;
    Entry* Current(int track);
    int trackCount() const { return static_cast<int>(m_Tracks.size()); }
    uint64_t Generation(int track) const;

    /// Moves every track on by `dt` seconds (each entry scaled by its own time scale); starts
    /// queued entries and appends what happened to `notices`.
    void Advance(float dt, std::vector<SkeletonNotice>& notices);
    /// Applies the tracks in order over the parts of `pose` (the caller resets them to the base
    /// pose first); `scratch` holds the incoming side of a cross-fade.
    void Apply(const SkeletonData& data, SkeletonPose& pose, const PoseParts& parts, SkeletonPose& scratch) const;

private:
    struct Track {
        std::shared_ptr<Entry> current;
        std::vector<std::shared_ptr<Entry>> queue;
        uint64_t generation = 0;
    };

    Track& At(int track);
    void Start(Track& track, std::shared_ptr<Entry> entry);
    void AdvanceTrack(int index, float dt, std::vector<SkeletonNotice>& notices);
    static void Collect(int track, const Track& t, const Entry& e, float from, float to,
                        std::vector<SkeletonNotice>& notices);

    std::vector<Track> m_Tracks;
    std::map<std::pair<std::string, std::string>, float> m_Mixes;
};

/// Seconds into one pass of the entry's clip: wrapped when looping, held at the end otherwise.
float ClipTime(const SkeletonTracks::Entry& entry);

} // namespace Engine
