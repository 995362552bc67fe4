#pragma once

#include "engine/core/math.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/frame_schedule.h"
#include "engine/platform/letterbox.h"
#include "engine/platform/window_placement.h"

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

struct WindowOptions {
    std::string title = "Scrapfur";
    /// Window size in points; the output may have more pixels on HiDPI screens.
    int width = kReferenceWidth;
    int height = kReferenceHeight;
    bool fullscreen = false;
    /// Where the window's top-left corner goes; none: centred.
    std::optional<WindowPlacement::Corner> corner;
    /// The placement was remembered from an earlier run, so today's displays may not fit it:
    /// FitToDisplays first. A size the command line asked for is taken as it is.
    bool fitToDisplays = false;
    bool vsync = true;
    double targetFps = 60;
};

/// The game window and its SDL renderer. The app makes one for a windowed run; headless runs and
/// tests never do (opening it is what starts SDL's video). Resizable; the game view keeps its
/// 16:9 shape inside it with black bars. F11 and Alt+Enter toggle fullscreen.
class Window {
public:
    /// Opens the window with an accelerated renderer, else the software one. Nullptr, with an
    /// error line, when there is no display.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* renderer() const { return m_Renderer; }
    SDL_Window* sdlWindow() const { return m_Window; }

    /// Handles closing, the fullscreen keys, moving and resizing; hands every event to `forward`
    /// (input). False once the player has closed the window.
    bool PumpEvents(const std::function<void(const SDL_Event&)>& forward = {});

    bool fullscreen() const { return m_Fullscreen; }
    /// Desktop-sized fullscreen (no mode change), or back to the window it was.
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!m_Fullscreen); }
    /// The corner and size the window has when it is not fullscreen (nor maximised or
    /// minimised), and whether it is fullscreen: what the next run opens with.
    WindowPlacement placement() const;
    /// What the player can see of it now.
    WindowActivity activity() const;
    /// The picture the desktop shows for the window (task bar, switcher). A warning line when
    /// it cannot be read; the window keeps the system's.
    void SetIcon(const std::filesystem::path& picture);

    /// Pixels of the drawable area.
    int outputWidth() const;
    int outputHeight() const;
    /// Where the game view lies in the output, pixels.
    PixelRect gameView() const;
    SDL_Rect gameViewport() const;
    /// A mouse position in window points (SDL's mouse events) → the UI's screen pixels: the game
    /// view's output pixels, origin at its bottom-left, y up. HiDPI screens have more output
    /// pixels than window points.
    Vector2 WindowToScreen(Vector2 windowPoint) const;
    /// The other way: a UI screen pixel → window points.
    Vector2 ScreenToWindow(Vector2 screenPoint) const;

    /// Clears the whole output to black (the bars) before a frame is drawn.
    void BeginFrame();
    /// Frames from now on come at this rate (the target or slower).
    void SetFrameRate(double fps) { m_Pacer.SetRate(fps); }
    /// Shows the frame, then waits as the pacer says.
    void Present();
    /// For a frame that is not drawn: waits as the pacer says, without showing anything.
    void SkipPresent();
    /// Vsync was granted by the renderer.
    bool vsync() const { return m_Vsync; }
    const char* rendererName() const { return m_RendererName; }

private:
    Window(SDL_Window* window, SDL_Renderer* renderer, bool vsync, const WindowOptions& options);
    void TrackPlacement(const SDL_WindowEvent& event);
    void WaitForNextFrame(bool presented);

    SDL_Window* m_Window;
    SDL_Renderer* m_Renderer;
    bool m_Vsync;
    bool m_Fullscreen;
    const char* m_RendererName = "";
    FramePacer m_Pacer;
    WindowPlacement m_Windowed; // the last placement while neither fullscreen, maximised nor minimised
};

/// F11, or Alt with Enter: the keys that toggle fullscreen (a held key's repeats do not).
bool IsFullscreenToggle(const SDL_KeyboardEvent& key);

} // namespace Engine
