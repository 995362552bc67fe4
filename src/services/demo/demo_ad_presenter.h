#pragma once

#include "engine/scene/world.h"
#include "services/sdk/vanta_enums.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Vanta {

/// What the desktop shows for the demo channel's advertisements, so that a person can play
/// every advertising path (and find the clips that sharing a screen recording keeps). The screens install their
/// handlers on the run's world; a handler left empty (or none installed: headless runs, tests) makes the demo play that
/// kind unattended: a video succeeds after its count-down, an interstitial closes on the next frame, a banner only
/// logs.
class DemoAdPresenter final : public Engine::WorldSubsystem {
public:
    /// true when the count-down ran out, false when the player closed the video early. Call it
    /// once; calls after the first, or for a video that a newer one replaced, are ignored.
    using VideoFinished = std::function<void(bool completed)>;

    struct Handlers {
        /// Show a rewarded video for the scene with a count-down of `seconds`.
        std::function<void(const std::string& sceneName, float seconds, VideoFinished finished)> showVideo;
        /// Show an interstitial placeholder labelled with the scene; `closed` when the player closes it.
        std::function<void(const std::string& sceneName, std::function<void()> closed)> showInters;
        /// Show a banner placeholder at the bottom or top until hideBanner.
        std::function<void(BannerType type)> showBanner;
        std::function<void()> hideBanner;
        /// A shared screen recording was kept at `clip`: tell the player where.
        std::function<void(const std::filesystem::path& clip)> recordSaved;
    };

    /// Replaces the world's handlers; empty handlers uninstall them.
    static void Install(Engine::World& world, Handlers handlers);
    /// The installed handlers; nullptr when none were installed on the world.
    static const Handlers* Of(Engine::World& world);

private:
    Handlers m_Handlers;
};

} // namespace Vanta
