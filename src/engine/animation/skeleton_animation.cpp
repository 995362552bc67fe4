/*
 * Plays clips on a skeleton, poses its bones and lists the pictures to draw. Posing is split in
 * two: Pose works out the part that followers need on each Advance, and PoseRest completes the
 * remainder only when someone reads it. Both halves must see the same base pose and tracks, so
 * methods that change these call PoseRest first. Notices collected while the tracks advance go out
 * last, when the new pose is in place.
 */
#include "engine/animation/skeleton_animation.h"

#include "engine/animation/animation_event.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace Engine {

namespace {

// Reads the map off three points: the image of the origin is the translation, and the images of
// the unit axes minus it are the columns. An unrotated object at (5, 2) with scale 2 gives {2, 0,
// 0, 2, 5, 2}, which takes (1, 1) to (7, 4). Depth is dropped.
Affine2D WorldMap(const Transform& t) {
    const Vector3 o = t.TransformPoint(Vector3::zero());
    const Vector3 x = t.TransformPoint(Vector3::right()) - o;
    const Vector3 y = t.TransformPoint(Vector3::up()) - o;
    return {x.x, x.y, y.x, y.y, o.x, o.y};
}

} // namespace

// The tracks go first because their entries point at clips of the old data. A pending rest is
// dropped for the same reason, not completed. Skin 0 is selected unchecked, so the data needs at
// least one skin. Null data leaves an empty pose.
void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    m_Data = std::move(data);
    m_Tracks.ClearAll();
    m_Skin = 0;
    m_Base = m_Data ? SkeletonPose::Setup(*m_Data) : SkeletonPose{};
    m_Pose = m_Base;
    m_RestPending = false;
    if (m_Data) m_Bindings.Resolve(*m_Data);
    Pose();
}

bool SkeletonAnimation::HasData(std::string_view what) const {
    if (m_Data) return true;
    Log::Warning("SkeletonAnimation on " + gameObject()->name() + " has no skeleton to " + std::string(what));
    return false;
}

// The clip belongs to m_Data. Null, with a warning logged, for a missing skeleton, a negative
// track or an unknown name; callers then leave the tracks untouched.
const SkeletonClip* SkeletonAnimation::FindClip(int track, std::string_view animation) const {
    if (!HasData("play \"" + std::string(animation) + "\"")) return nullptr;
    if (track < 0) {
        Log::Warning("Skeleton " + m_Data->name + " has no track " + std::to_string(track));
        return nullptr;
    }
    const SkeletonClip* clip = m_Data->FindAnimation(animation);
    if (!clip) Log::Warning("Skeleton " + m_Data->name + " has no animation \"" + std::string(animation) + "\"");
    return clip;
}

bool SkeletonAnimation::SetAnimation(int track, std::string_view animation, bool loop) {
    const SkeletonClip* clip = FindClip(track, animation);
    if (!clip) return false;
    // Completes the current pose with the tracks it was begun with; otherwise its two halves would
    // mix the old and the new animation.
    PoseRest();
    m_Tracks.Set(track, *clip, loop);
    return true;
}

bool SkeletonAnimation::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
    const SkeletonClip* clip = FindClip(track, animation);
    if (!clip) return false;
    PoseRest();
    m_Tracks.Add(track, *clip, loop, delay);
    return true;
}

void SkeletonAnimation::ClearTrack(int track) {
    PoseRest();
    m_Tracks.Clear(track);
}

void SkeletonAnimation::ClearTracks() {
    PoseRest();
    m_Tracks.ClearAll();
}

// The view points at the clip's name inside the skeleton data and is good only as long as that
// data lives.
std::string_view SkeletonAnimation::CurrentAnimation(int track) const {
    const SkeletonTracks::Entry* e = m_Tracks.Current(track);
    return e ? std::string_view(e->clip->name) : std::string_view();
}

float SkeletonAnimation::TrackTime(int track) const {
    const SkeletonTracks::Entry* e = m_Tracks.Current(track);
    return e ? e->time : 0.0f;
}

// The scale is stored in the track's current entry, so on an empty track the call does nothing.
void SkeletonAnimation::SetTrackTimeScale(int track, float scale) {
    if (SkeletonTracks::Entry* e = m_Tracks.Current(track)) e->timeScale = scale;
}

void SkeletonAnimation::SetMix(const std::string& from, const std::string& to, float seconds) {
    m_Tracks.SetMix(from, to, seconds);
}
void SkeletonAnimation::SetDefaultMix(float seconds) { m_Tracks.defaultMix = seconds; }

bool SkeletonAnimation::SetSkin(std::string_view skin) {
    if (!HasData("wear skin \"" + std::string(skin) + "\"")) return false;
    const int i = m_Data->FindSkin(skin);
    if (i < 0) {
        Log::Warning("Skeleton " + m_Data->name + " has no skin \"" + std::string(skin) + "\"");
        return false;
    }
    m_Skin = i;
    return true;
}

const std::string& SkeletonAnimation::skin() const {
    static const std::string none;
    return m_Data ? m_Data->skins[m_Skin].name : none;
}

bool SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view attachment) {
    if (!HasData("show \"" + std::string(attachment) + "\"")) return false;
    const int s = m_Data->FindSlot(slot);
    // -1 stands both for "show nothing", asked for with an empty name, and for "not found"; the
    // next check tells them apart by the name.
    const int a = s < 0 || attachment.empty() ? -1 : m_Data->slots[s].FindAttachment(attachment);
    if (s < 0 || (a < 0 && !attachment.empty())) {
        Log::Warning("Skeleton " + m_Data->name + " has no attachment \"" + std::string(attachment) + "\" in slot \"" +
                     std::string(slot) + "\"");
        return false;
    }
    PoseRest();
    // Changes the base pose that each later Pose starts from, so the choice lasts until a track or
    // binding overrides it in a given frame.
    m_Base.attachments[s] = a;
    return true;
}

// The bone's map in the skeleton's own space, without the object's transform. The pointer leads
// into m_World, whose contents later posing rewrites, so copy the value to keep it.
const Affine2D* SkeletonAnimation::BoneTransform(std::string_view bone) const {
    const int i = m_Data ? m_Data->FindBone(bone) : -1;
    if (i < 0) return nullptr;
    PoseRest();
    return &m_World[i];
}

void SkeletonAnimation::Advance(float dt) {
    if (!m_Data) return;
    // The data and the callbacks' targets must outlive the callbacks, which may replace both.
    const std::shared_ptr<const SkeletonData> keep = m_Data;
    m_RestPending = false; // nobody read the last pose in full: this one replaces it
    m_Bindings.SyncAnimators(*this);
    m_Notices.clear();
    m_Tracks.Advance(dt * timeScale, m_Notices);
    Pose();
    // Moved to a local list because a callback may advance this component again, which clears and
    // refills m_Notices.
    std::vector<SkeletonNotice> notices;
    notices.swap(m_Notices);
    Dispatch(notices);
}

void SkeletonAnimation::Pose() {
    // Set even without data, so that drawList drops the pictures of a skeleton that was taken
    // away.
    m_DrawListStale = true;
    m_RestPending = false;
    if (!m_Data) return;
    m_Bindings.Capture(*m_Data);
    const PoseParts followed{&m_Bindings.followedBones(), true, false};
    // Starts from the base each time so that animation does not pile up over frames. Tracks write
    // over the base, bindings over the tracks, and only then are world maps computed and followers
    // moved.
    m_Pose.CopyParts(m_Base, followed);
    m_Tracks.Apply(*m_Data, m_Pose, followed, m_Incoming);
    m_Bindings.Apply(m_Pose, followed);
    m_Pose.ComputeWorld(*m_Data, m_World, followed);
    m_Bindings.MoveFollowers(m_World, *transform());
    m_RestPending = true;
}

// Repeats the steps of Pose for the parts it left out. m_Data needs no check: the flag is raised
// only when there is data, and SetSkeletonData lowers it on a change.
void SkeletonAnimation::PoseRest() const {
    if (!m_RestPending) return;
    m_RestPending = false;
    const PoseParts rest{&m_Bindings.followedBones(), false, true};
    m_Pose.CopyParts(m_Base, rest);
    m_Tracks.Apply(*m_Data, m_Pose, rest, m_Incoming);
    m_Bindings.Apply(m_Pose, rest);
    m_Pose.ComputeWorld(*m_Data, m_World, rest);
}

const std::vector<SkeletonDrawItem>& SkeletonAnimation::drawList() const {
    // Comes before the build, which reads the maps, colors and attachments of the whole skeleton.
    PoseRest();
    if (m_DrawListStale) BuildDrawList();
    return m_DrawList;
}

void SkeletonAnimation::BuildDrawList() const {
    m_DrawListStale = false;
    m_DrawList.clear();
    if (!m_Data) return;
    const Affine2D object = WorldMap(*transform());
    for (size_t s = 0; s < m_Data->slots.size(); ++s) {
        const int slot = static_cast<int>(s);
        const SkeletonAttachment* a = m_Data->ResolveAttachment(m_Skin, slot, m_Pose.attachments[s]);
        if (!a) continue;
        SkeletonDrawItem item;
        item.picture = &a->picture;
        // The right-hand map applies first: attachment offset, then bone, then object. Without
        // rotation or scale, an offset of (1, 2) on a bone at (10, 0) gives local (11, 2), and an
        // object at (5, 0) makes that world (16, 2).
        item.local = m_World[m_Data->slots[s].bone] *
                     Affine2D::FromPose(a->offset.position, a->offset.rotation, a->offset.scale);
        item.world = object * item.local;
        item.size = a->size;
        item.color = m_Pose.colors[s] * m_Color;
        item.slot = slot;
        m_DrawList.push_back(item);
    }
}

// Completions go to onComplete only; events go to onEvent and, if notifyReceivers is set, to the
// receivers as well. Each callback may destroy this component or replace a track, so both are
// checked again for every notice.
void SkeletonAnimation::Dispatch(const std::vector<SkeletonNotice>& notices) {
    for (const auto& n : notices) {
        if (!IsAlive()) return;
        if (n.generation != m_Tracks.Generation(n.track)) continue; // the track was replaced meanwhile
        if (n.kind == SkeletonNotice::Kind::Complete) {
            if (onComplete) onComplete({n.track, n.clip->name, {}});
            continue;
        }
        if (onEvent) onEvent({n.track, n.clip->name, n.event->name});
        if (!notifyReceivers) continue;
        std::vector<Ref<Component>> receivers;
        // Unlike Animator::Dispatch, this also climbs through the parents, the nearest object
        // first. The whole list is gathered before the first call, because a receiver may change
        // the hierarchy or its components.
        for (Transform* t = transform(); t; t = t->parent()) {
            for (const auto& c : t->gameObject()->components()) {
                if (dynamic_cast<AnimationEventReceiver*>(c.get())) receivers.emplace_back(c.get());
            }
        }
        for (const auto& r : receivers) {
            if (Component* c = r.get()) dynamic_cast<AnimationEventReceiver*>(c)->OnAnimationEvent(n.event->name);
        }
    }
}

void SkeletonAnimation::LateUpdate() { Advance(Time::deltaTime()); }

} // namespace Engine
