/*
 * Takes one clip at a time through its life on the world's ScreenRecorder. Start clears the
 * previous clip and begins a new file, Stop either remembers the finished file in m_Clip or
 * deletes a failed one, and Share renames it so that a later Clear no longer reaches it. m_Clip
 * stays set from a successful Stop until a successful Share or a Clear.
 */
#include "services/demo/demo_recording.h"

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/video/screen_recorder.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>

namespace Vanta {

namespace {

// The error_code overload keeps a failed delete, such as that of a locked file, from throwing; the
// file then stays on disk.
void RemoveQuietly(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

} // namespace

DemoRecording& DemoRecording::Of(Engine::World& world) { return world.GetOrAddSubsystem<DemoRecording>(world); }

std::filesystem::path DemoRecording::Folder() {
    const Engine::PreferenceStore& prefs = Engine::PreferenceStore::Current();
    if (!prefs.IsOpen()) return {};
    return prefs.FilePath().parent_path() / kFolder;
}

bool DemoRecording::CanRecord() const { return Engine::ScreenRecorder::Find(m_World) != nullptr; }

bool DemoRecording::recording() const {
    Engine::ScreenRecorder* screen = Engine::ScreenRecorder::Find(m_World);
    return screen && screen->recording();
}

bool DemoRecording::Start() {
    Engine::ScreenRecorder* screen = Engine::ScreenRecorder::Find(m_World);
    if (!screen || screen->recording()) return false;
    // Each clip is recorded under the same stem, so the waiting one is deleted before the new one
    // takes its place. It is gone even if the start then fails.
    Clear();
    const std::filesystem::path folder = Folder();
    if (folder.empty()) {
        Engine::Log::Error("Screen recording cannot start: the data folder is not open; the game goes on without it");
        return false;
    }
    std::error_code error; // a folder that cannot be made shows as the clip failing to open
    std::filesystem::create_directories(folder, error);
    return screen->Start(folder / kClipStem);
}

bool DemoRecording::Stop() {
    Engine::ScreenRecorder* screen = Engine::ScreenRecorder::Find(m_World);
    if (!screen) return false;
    std::optional<Engine::VideoRecording> clip = screen->Stop();
    if (!clip) return false;
    m_Duration = static_cast<float>(screen->seconds());
    if (clip->framesDropped > 0)
        Engine::Log::Info(fmt::format("Screen recording: {} frames written, {} dropped while the encoder was busy",
                                      clip->framesWritten, clip->framesDropped));
    // A clip without frames counts as failed even when the recorder gave no error, so an empty
    // file is never offered for sharing.
    if (!clip->error.empty() || clip->framesWritten == 0) {
        RemoveQuietly(clip->file);
        return false;
    }
    m_Clip = clip->file;
    return true;
}

float DemoRecording::Duration() const {
    if (Engine::ScreenRecorder* screen = Engine::ScreenRecorder::Find(m_World); screen && screen->recording())
        return static_cast<float>(screen->seconds());
    return m_Duration;
}

std::filesystem::path DemoRecording::SharedName(const std::filesystem::path& clip) const {
    const auto now =
        std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(m_World.timeSource().UtcMillis()));
    // Floored to whole seconds because %S on a millisecond time would print the fraction too:
    // 03:04:05.678 UTC gives 030405.
    const std::string stem =
        fmt::format("{}{:%Y%m%d_%H%M%S}", kSharedPrefix, std::chrono::floor<std::chrono::seconds>(now));
    const std::filesystem::path folder = clip.parent_path();
    std::filesystem::path name = folder / (stem + clip.extension().string());
    // Two shares within the same second get the same stem, so the second is named with _2, the
    // third with _3; a rename onto an existing name could replace that file.
    for (int n = 2; std::filesystem::exists(name); ++n)
        name = folder / fmt::format("{}_{}{}", stem, n, clip.extension().string());
    return name;
}

std::optional<std::filesystem::path> DemoRecording::Share(std::string& error) {
    if (!m_Clip) {
        error = "no clip";
        return std::nullopt;
    }
    const std::filesystem::path target = SharedName(*m_Clip);
    std::error_code code;
    std::filesystem::rename(*m_Clip, target, code);
    // On failure m_Clip is left set, so the clip is still waiting and the share can be tried
    // again.
    if (code) {
        error = "cannot keep " + target.string() + ": " + code.message();
        Engine::Log::Warning("Screen recording not shared: " + error);
        return std::nullopt;
    }
    m_Clip.reset();
    return target;
}

void DemoRecording::Clear() {
    if (Engine::ScreenRecorder* screen = Engine::ScreenRecorder::Find(m_World); screen && screen->recording()) {
        // The recorder is stopped before its file is deleted, and the path comes from its result
        // because m_Clip is set only by Stop.
        if (std::optional<Engine::VideoRecording> clip = screen->Stop()) RemoveQuietly(clip->file);
    }
    if (m_Clip) RemoveQuietly(*m_Clip);
    m_Clip.reset();
    m_Duration = 0;
}

} // namespace Vanta
