#pragma once

#include "engine/animation/affine2d.h"
#include "engine/animation/skeleton_bindings.h"
#include "engine/animation/skeleton_data.h"
#include "engine/animation/skeleton_pose.h"
#include "engine/animation/skeleton_tracks.h"
#include "engine/object/component.h"
#include "engine/tween/alpha_target.h"
#include "engine/tween/color_target.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One picture to draw: the list is in draw order (first at the back).
struct SkeletonDrawItem {
    /// Picture key without the ".png" suffix ("RoleArt/Fox/head"); lives as long as the data.
    const std::string* picture = nullptr;
    /// Maps the picture's centred rectangle, (±size.x/2, ±size.y/2) with +y up, to skeleton
    /// space (`local`) and to world space (`world`, through the object's transform). The
    /// picture's top-left pixel goes to (−size.x/2, +size.y/2).
    Affine2D local;
    Affine2D world;
    Vector2 size;
    /// Slot colour times the component's colour.
    Color color;
    int slot = 0;
};

/// Passed to the completion and event callbacks.
struct SkeletonAnimationEvent {
    int track = 0;
    std::string_view animation;
    /// Empty for a completion.
    std::string_view name;
};

/// Plays a skeleton's animations on tracks and works out its pose every frame, headless too.
/// Each advance poses the bones that objects follow (and the bones above them) and moves those
/// objects; the other bones, the slots and the draw list a renderer draws are worked out from
/// the same moment's animations and bindings only when something reads them, which headless
/// runs never do. Track 0 is applied first; a higher track replaces what its
/// animation keys. Named events go to `onEvent` and to every AnimationEventReceiver on this
/// object and its ancestors (nearest first). A SkeletonRenderer on the same object draws it.
class SkeletonAnimation : public Component, public ColorTarget, public AlphaTarget {
public:
    /// Shows the setup pose of `data` with the default skin and no tracks.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return m_Data; }

    /// Replaces what plays on the track (and its queue). False, with a warning, for an unknown
    /// name or a negative track; the track is left as it was.
    bool SetAnimation(int track, std::string_view animation, bool loop);
    /// Plays after the track's last queued animation: `delay` seconds after its first pass
    /// ends (after `delay` seconds on an empty track).
    bool AddAnimation(int track, std::string_view animation, bool loop, float delay = 0);
    void ClearTrack(int track);
    void ClearTracks();
    /// The animation on the track; empty when nothing plays.
    std::string_view CurrentAnimation(int track) const;
    /// Seconds since the track's animation started, not wrapped; 0 when nothing plays.
    float TrackTime(int track) const;
    /// Multiplies the clock of the track's current animation (not the queued ones).
    void SetTrackTimeScale(int track, float scale);

    /// Multiplies every track's clock.
    float timeScale = 1;
    /// Cross-fade seconds between two animations on one track; `defaultMix` for other pairs.
    void SetMix(const std::string& from, const std::string& to, float seconds);
    void SetDefaultMix(float seconds);

    /// Shows the skin's attachments (the default skin's where it has none) from the next
    /// advance on. False, with a warning, for an unknown skin.
    bool SetSkin(std::string_view skin);
    const std::string& skin() const;
    /// Changes what the slot shows outside of animations, from the next advance on; an empty
    /// name shows nothing. False, with a warning, for an unknown slot or attachment.
    bool SetAttachment(std::string_view slot, std::string_view attachment);

    /// Once for each pass a looping animation completes; once when a non-looping one reaches
    /// its end (it then holds its last pose).
    std::function<void(const SkeletonAnimationEvent&)> onComplete;
    std::function<void(const SkeletonAnimationEvent&)> onEvent;
    /// Named events also go to the AnimationEventReceivers up the hierarchy. Bodies whose
    /// animator states fire the game's events turn this off, so nothing fires twice.
    bool notifyReceivers = true;

    /// Advances the tracks by `dt` seconds (times `timeScale`), applies them, then the bound
    /// bones and objects; callbacks run last. LateUpdate calls it with the frame's game delta.
    void Advance(float dt);
    /// The current pose's pictures, through the object's transform as it is now; made on the
    /// first call after each pose.
    const std::vector<SkeletonDrawItem>& drawList() const;
    /// The bone's current map in skeleton space, or nullptr for an unknown bone.
    const Affine2D* BoneTransform(std::string_view bone) const;

    /// Bindings to other objects; see SkeletonBindings.
    SkeletonBindings& bindings() { return m_Bindings; }

    Color color() const override { return m_Color; }
    void SetColor(Color color) override { m_Color = color; }
    float alpha() const override { return m_Color.a; }
    void SetAlpha(float alpha) override { m_Color.a = alpha; }

protected:
    void LateUpdate() override;

private:
    bool HasData(std::string_view what) const;
    const SkeletonClip* FindClip(int track, std::string_view animation) const;
    void Pose();
    /// The part of the pose Pose left for later, if nobody has read it yet.
    void PoseRest() const;
    void BuildDrawList() const;
    void Dispatch(const std::vector<SkeletonNotice>& notices);

    std::shared_ptr<const SkeletonData> m_Data;
    SkeletonTracks m_Tracks;
    SkeletonPose m_Base; // setup pose with the attachments set from outside
    mutable SkeletonPose m_Pose;
    mutable SkeletonPose m_Incoming; // scratch of cross-fades
    mutable std::vector<Affine2D> m_World;
    mutable bool m_RestPending = false;
    mutable std::vector<SkeletonDrawItem> m_DrawList;
    mutable bool m_DrawListStale = true;
    std::vector<SkeletonNotice> m_Notices;
    SkeletonBindings m_Bindings;
    int m_Skin = 0;
    Color m_Color = Color::white();
};

} // namespace Engine
