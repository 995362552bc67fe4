#pragma once

#include "engine/scene/world.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Vanta {

/// The demo channel's screen recording: one clip at a time, recorded from the window by the
/// engine's ScreenRecorder into the data folder's "recordings" folder. The clip being recorded,
/// and after it stops the clip waiting to be shared, is kClipStem there; sharing keeps it under
/// a name of its own ("Scrapfur_<date>_<time>"), clearing deletes it. Without a screen (headless
/// runs, tests without one) there is nothing to record.
class DemoRecording final : public Engine::WorldSubsystem {
public:
    static constexpr const char* kFolder = "recordings";
    static constexpr const char* kClipStem = ".recording";
    static constexpr const char* kSharedPrefix = "Scrapfur_";

    /// Made on first use.
    static DemoRecording& Of(Engine::World& world);
    explicit DemoRecording(Engine::World& world) : m_World(world) {}

    /// Where clips go: the data folder's kFolder; empty while the preference store is not open.
    static std::filesystem::path Folder();

    bool CanRecord() const;
    /// Starts a clip, dropping one that was not shared. False while recording, without a screen,
    /// or when the clip cannot be made (one error line).
    bool Start();
    /// Finishes the clip. False when nothing was recording or the clip failed.
    bool Stop();
    bool recording() const;
    /// Seconds recorded: running while recording, then the clip's length; 0 once cleared.
    float Duration() const;
    /// A finished clip is waiting to be shared.
    bool HasClip() const { return m_Clip.has_value(); }
    /// Keeps the waiting clip under a name of its own and returns where; the clip is no longer
    /// waiting. Empty, with the reason, when there is none or it cannot be moved.
    std::optional<std::filesystem::path> Share(std::string& error);
    /// Deletes a clip waiting to be shared (a shared one stays); stops a running recording first.
    void Clear();

private:
    std::filesystem::path SharedName(const std::filesystem::path& clip) const;

    Engine::World& m_World;
    std::optional<std::filesystem::path> m_Clip;
    float m_Duration = 0;
};

} // namespace Vanta
