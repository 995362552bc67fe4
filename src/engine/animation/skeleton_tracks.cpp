/*
 * Plays clips on numbered tracks, reports the events and clip ends that each advance passes, and
 * samples the result into a pose. Set and Add put entries on a track; Advance moves their clocks,
 * starts queued entries and collects notices. Apply only reads those clocks, so it can run for
 * several sets of parts between two advances. An entry that replaces another may keep it in
 * mixingFrom, and both clocks then run until the fade ends.
 */
#include "engine/animation/skeleton_tracks.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace Engine {

namespace {
// Entry clocks add float frame deltas; a key at 0.3 s must be reached on the fifteenth 0.02 s frame.
constexpr float kTimeTolerance = 1e-5f;

// Passes of a loop are counted in whole numbers: a float count stops growing once it is large,
// and the walk would never end. Past 2^24 passes a float clock has no distinct pass times left.
constexpr std::int32_t kPassLimit = 1 << 24;

// A clip of zero length counts as not looping, which keeps ClipTime and Collect from dividing by
// its duration.
bool Loops(const SkeletonTracks::Entry& e) { return e.loop && e.clip->duration > 0; }
} // namespace

float ClipTime(const SkeletonTracks::Entry& entry) {
    const float duration = entry.clip->duration;
    if (entry.time <= 0) return 0;
    if (!Loops(entry)) return std::fmin(entry.time, duration);
    // With a duration of 1, a time of 2.3 gives 0.3, and exactly 2 gives 0, the start of the next
    // pass.
    return std::fmod(entry.time, duration);
}

void SkeletonTracks::SetMix(const std::string& from, const std::string& to, float seconds) {
    m_Mixes[{from, to}] = seconds;
}

// The pair is ordered, so a time set for one direction does not serve the other. With nothing to
// fade from the result is 0, whatever the default.
float SkeletonTracks::MixDuration(const SkeletonClip* from, const SkeletonClip& to) const {
    if (!from) return 0;
    const auto it = m_Mixes.find({from->name, to.name});
    return it == m_Mixes.end() ? defaultMix : it->second;
}

SkeletonTracks::Track& SkeletonTracks::At(int track) {
    // Growing may move the tracks in memory, so a Track reference taken earlier must not be used
    // after this call.
    if (track >= static_cast<int>(m_Tracks.size())) m_Tracks.resize(track + 1);
    return m_Tracks[track];
}

void SkeletonTracks::Start(Track& track, std::shared_ptr<Entry> entry) {
    std::shared_ptr<Entry> old = std::move(track.current);
    entry->mixDuration = old ? MixDuration(old->clip, *entry->clip) : 0;
    if (entry->mixDuration > 0) {
        // AdvanceTrack and Apply look only one level down mixingFrom, so the chain must not grow
        // deeper than that.
        old->mixingFrom.reset(); // one fade at a time: the older one is dropped
        entry->mixingFrom = std::move(old);
    }
    track.current = std::move(entry);
}

SkeletonTracks::Entry& SkeletonTracks::Set(int track, const SkeletonClip& clip, bool loop) {
    Track& t = At(track);
    // Notices carry the generation they were made under, so raising it here outdates those of the
    // replaced clip. Starting a queued entry in AdvanceTrack does not raise it.
    ++t.generation;
    t.queue.clear();
    auto entry = std::make_shared<Entry>();
    entry->clip = &clip;
    entry->loop = loop;
    // Moving the shared pointer leaves the entry in place, so this reference stays good for as
    // long as the track keeps the entry.
    Entry& result = *entry;
    Start(t, std::move(entry));
    return result;
}

SkeletonTracks::Entry& SkeletonTracks::Add(int track, const SkeletonClip& clip, bool loop, float delay) {
    Track& t = At(track);
    auto entry = std::make_shared<Entry>();
    entry->clip = &clip;
    entry->loop = loop;
    entry->delay = delay;
    Entry& result = *entry;
    if (t.current) {
        t.queue.push_back(std::move(entry));
    } else {
        ++t.generation;
        // The delay becomes a negative clock: with a delay of 0.5 the entry starts at -0.5, and
        // AdvanceTrack and Apply pass it over until it reaches 0.
        entry->time = -delay;
        Start(t, std::move(entry));
    }
    return result;
}

void SkeletonTracks::Clear(int track) {
    if (track < 0 || track >= static_cast<int>(m_Tracks.size())) return;
    Track& t = m_Tracks[track];
    // The track object itself stays, so its generation goes on rising instead of starting again at
    // 0.
    ++t.generation;
    t.current.reset();
    t.queue.clear();
}

void SkeletonTracks::ClearAll() {
    for (int i = 0; i < trackCount(); ++i) Clear(i);
}

const SkeletonTracks::Entry* SkeletonTracks::Current(int track) const {
    if (track < 0 || track >= static_cast<int>(m_Tracks.size())) return nullptr;
    return m_Tracks[track].current.get();
}

SkeletonTracks::Entry* SkeletonTracks::Current(int track) {
    return const_cast<Entry*>(std::as_const(*this).Current(track));
}

uint64_t SkeletonTracks::Generation(int track) const {
    return track >= 0 && track < static_cast<int>(m_Tracks.size()) ? m_Tracks[track].generation : 0;
}

void SkeletonTracks::Collect(int track, const Track& t, const Entry& e, float from, float to,
                             std::vector<SkeletonNotice>& notices) {
    const SkeletonClip& clip = *e.clip;
    // A fresh entry fires what sits at its very start; later advances fire what lies in (from, to].
    auto inRange = [&](float at) {
        // Both ends shift by the same tolerance, so an event on the border of two advances fires
        // once. If one ends at 0.299999, a key at 0.3 fires there and is left out of the next.
        return (e.eventsStarted ? at > from + kTimeTolerance : at >= 0) && at <= to + kTimeTolerance;
    };
    auto event = [&](const SkeletonEvent& ev) {
        notices.push_back({SkeletonNotice::Kind::Event, track, &clip, &ev, t.generation});
    };
    auto complete = [&] { notices.push_back({SkeletonNotice::Kind::Complete, track, &clip, nullptr, t.generation}); };
    if (!Loops(e)) {
        for (const auto& ev : clip.events) {
            if (inRange(ev.time)) event(ev);
        }
        return;
    }
    const float d = clip.duration;
    const float firstPass = std::floor(std::fmax(from, 0.0f) / d);
    // The negated comparison also turns away NaN, which would otherwise reach the integer cast.
    if (!(firstPass < kPassLimit) || !std::isfinite(to)) return;
    for (std::int32_t n = static_cast<std::int32_t>(firstPass); n < kPassLimit; ++n) {
        const float pass = static_cast<float>(n);
        if (!(pass * d <= to + kTimeTolerance)) break;
        for (const auto& ev : clip.events) {
            if (inRange(pass * d + ev.time)) event(ev);
        }
        // With d = 1, going from 0.9 to 2.1 visits passes 0, 1 and 2 and reports the ends at 1 and
        // 2; the end at 3 is not reached yet.
        const float end = (pass + 1.0f) * d;
        if (end > from + kTimeTolerance && end <= to + kTimeTolerance) complete();
    }
}

void SkeletonTracks::AdvanceTrack(int index, float dt, std::vector<SkeletonNotice>& notices) {
    Track& t = m_Tracks[index];
    Entry& e = *t.current;
    if (e.mixingFrom) {
        // Only the clock of the outgoing entry moves; it is not given to Collect, so a clip fires
        // no events while it fades out.
        e.mixingFrom->time += dt * e.mixingFrom->timeScale;
        e.mixTime += dt;
        if (e.mixTime >= e.mixDuration) e.mixingFrom.reset();
    }
    const float before = e.time;
    e.time += dt * e.timeScale;
    if (e.time < 0) return;
    Collect(index, t, e, before, e.time, notices);
    e.eventsStarted = true;
    // Loops report their ends in Collect. Here the time keeps growing past the duration, so
    // `completed` limits this to one notice.
    if (!Loops(e) && !e.completed && e.time + kTimeTolerance >= e.clip->duration) {
        e.completed = true;
        notices.push_back({SkeletonNotice::Kind::Complete, index, e.clip, nullptr, t.generation});
    }
    if (t.queue.empty()) return;
    const float startAt = e.clip->duration + t.queue.front()->delay;
    if (e.time + kTimeTolerance < startAt) return;
    std::shared_ptr<Entry> next = std::move(t.queue.front());
    t.queue.erase(t.queue.begin());
    // The overshoot carries over: a 1 s clip with a following delay of 0.5 gives startAt 1.5, so
    // at 1.52 the next entry begins at 0.02. This must come before Start, which may free the entry
    // `e` refers to.
    next->time = e.time - startAt;
    Start(t, next);
    Collect(index, t, *next, 0, next->time, notices);
    next->eventsStarted = true;
}

void SkeletonTracks::Advance(float dt, std::vector<SkeletonNotice>& notices) {
    for (int i = 0; i < trackCount(); ++i) {
        if (m_Tracks[i].current) AdvanceTrack(i, dt, notices);
    }
}

void SkeletonTracks::Apply(const SkeletonData& data, SkeletonPose& pose, const PoseParts& parts,
                           SkeletonPose& scratch) const {
    for (const auto& t : m_Tracks) {
        const Entry* e = t.current.get();
        if (!e || e->time < 0) continue;
        if (!e->mixingFrom) {
            pose.Apply(data, *e->clip, ClipTime(*e), parts);
            continue;
        }
        // Both poses over the same base, then the fade between them.
        SkeletonPose& incoming = scratch;
        // Starting from the same base, properties that neither clip keys are equal on both sides
        // and pass through the blend unchanged.
        incoming.CopyParts(pose, parts);
        pose.Apply(data, *e->mixingFrom->clip, ClipTime(*e->mixingFrom), parts);
        incoming.Apply(data, *e->clip, ClipTime(*e), parts);
        pose.BlendTowards(incoming, e->mixDuration > 0 ? e->mixTime / e->mixDuration : 1.0f, parts);
    }
}

} // namespace Engine
