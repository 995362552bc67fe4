/*
 * Opens an SDL window with its renderer, runs its event queue and paces its frames. Open builds
 * everything in order and undoes the finished steps if a later one fails; the destructor takes
 * down the same set. PumpEvents feeds window events to TrackPlacement, which keeps the last
 * windowed corner and size in m_Windowed; SetFullscreen restores from it and placement reports it.
 * Drawing goes between BeginFrame and Present, and a frame that is not drawn calls SkipPresent
 * instead, so both paths wait through the same pacer.
 */
#include "engine/platform/window.h"

#include "engine/core/log.h"
#include "engine/ui/ui_draw_pass.h"

#include <SDL_image.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace Engine {
namespace {

/// Whether the machine has a graphics device for OpenGL. Without one (a virtual display, a
/// container) SDL's OpenGL is Mesa's software rasteriser, whose LLVM code and context hold some
/// 80 MB and draw no faster than SDL's own software renderer.
bool HasGraphicsDevice() {
#if defined(__linux__)
    // With an error_code a lookup that fails counts as absent instead of throwing.
    std::error_code error;
    return std::filesystem::exists("/dev/dri", error) || std::filesystem::exists("/dev/nvidiactl", error);
#else
    return true;
#endif
}

/// The usable bounds of every display, the primary one first.
std::vector<PixelRect> UsableDisplays() {
    // A display whose bounds cannot be read is left out, and a failed count (negative) gives an
    // empty list, for which FitToDisplays checks the size alone.
    std::vector<PixelRect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0) displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    return displays;
}

SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
    Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // A renderer named in SDL_RENDER_DRIVER is the user's choice.
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // An unset hint and an empty one both count as no choice; with a named driver the accelerated
    // attempt below still comes first.
    if (!HasGraphicsDevice() && (!chosen || !*chosen)) {
        Log::Info("No graphics device; drawing in software");
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | sync);
    }
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync)) return renderer;
    // The error text is read before the second attempt, which could replace it.
    Log::Info(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | sync);
}

} // namespace

bool IsFullscreenToggle(const SDL_KeyboardEvent& key) {
    // Repeats are refused because a held key would otherwise flip the window back and forth.
    if (key.type != SDL_KEYDOWN || key.repeat != 0) return false;
    const SDL_Keycode sym = key.keysym.sym;
    // KMOD_ALT holds the bits of both Alt keys, so either one works with either Enter.
    return sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0);
}

std::unique_ptr<Window> Window::Open(const WindowOptions& given) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot start the display: ") + SDL_GetError());
        return nullptr;
    }
    WindowOptions options = given;
    if (options.fitToDisplays) {
        // Needs the video subsystem started above, since it asks for the displays. With one
        // display of 1920x1050 usable at 0,0, a remembered 2560x1400 window at 2000,100 leaves no
        // grip (it starts past 1920), so it loses its corner and opens centred at 1920x1050.
        const WindowPlacement fitted =
            FitToDisplays({options.corner, options.width, options.height, options.fullscreen}, UsableDisplays());
        options.corner = fitted.corner;
        options.width = fitted.width;
        options.height = fitted.height;
    }
    IMG_Init(IMG_INIT_PNG);
    // A software renderer's frames go straight to the window; through OpenGL (SDL's default on
    // X11) every frame is uploaded again, which costs more than drawing it on Mesa's llvmpipe.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const int x = options.corner ? options.corner->x : SDL_WINDOWPOS_CENTERED;
    const int y = options.corner ? options.corner->y : SDL_WINDOWPOS_CENTERED;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), x, y, options.width, options.height, flags);
    if (!window) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        IMG_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = CreateRenderer(window, options.vsync);
    if (!renderer) {
        // SDL_GetError comes before the clean-up, whose own calls could overwrite the message.
        Log::Error(std::string("Cannot draw in the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        IMG_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // The renderer may not grant the vsync that was asked for, so the pacer and the log go by the
    // flag it reports, not by the option.
    bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // The constructor is private, which make_unique could not call. From here the Window owns both
    // SDL handles.
    auto opened = std::unique_ptr<Window>(new Window(window, renderer, vsync, options));
    opened->m_RendererName = info.name ? info.name : "";
    Log::Info(std::string("Drawing with ") + opened->m_RendererName + (vsync ? ", vsync" : ", frame limiter"));
    return opened;
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer, bool vsync, const WindowOptions& options)
    : m_Window(window),
      m_Renderer(renderer),
      m_Vsync(vsync),
      m_Fullscreen(options.fullscreen),
      m_Pacer(options.targetFps, vsync),
      m_Windowed{options.corner, options.width, options.height, false} {
    // A centred window has no corner in the options, so the real one is asked for. In fullscreen
    // the position would be the fullscreen window's, so the corner from the options is kept for
    // the way back.
    if (!options.fullscreen) {
        WindowPlacement::Corner corner;
        SDL_GetWindowPosition(m_Window, &corner.x, &corner.y);
        m_Windowed.corner = corner;
    }
}

Window::~Window() {
    // The renderer goes before the window it draws into, and SDL's video last.
    SDL_DestroyRenderer(m_Renderer);
    SDL_DestroyWindow(m_Window);
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PumpEvents(const std::function<void(const SDL_Event&)>& forward) {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Closing is only noted; the rest of the queue is still handled and forwarded.
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_KEYDOWN && IsFullscreenToggle(event.key)) ToggleFullscreen();
        // Events of another window must not change this one's remembered placement.
        if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(m_Window))
            TrackPlacement(event.window);
        // The default argument is an empty function, and calling that would throw.
        if (forward) forward(event);
    }
    return open;
}

void Window::SetFullscreen(bool fullscreen) {
    // On failure m_Fullscreen keeps its old value, so the next toggle tries the same change again.
    if (SDL_SetWindowFullscreen(m_Window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Cannot change fullscreen: ") + SDL_GetError());
        return;
    }
    m_Fullscreen = fullscreen;
    if (fullscreen) return;
    // Back to the window the player had: on the way out SDL (and some window managers) report
    // the fullscreen size first, which would otherwise be taken for the window's.
    SDL_SetWindowSize(m_Window, m_Windowed.width, m_Windowed.height);
    if (m_Windowed.corner) SDL_SetWindowPosition(m_Window, m_Windowed.corner->x, m_Windowed.corner->y);
}

void Window::TrackPlacement(const SDL_WindowEvent& event) {
    const Uint32 flags = SDL_GetWindowFlags(m_Window);
    // Sizes and corners reported in these states are not the player's own choice; storing them
    // would lose the window to return to. SDL's desktop fullscreen flag contains the
    // SDL_WINDOW_FULLSCREEN bit, so this test covers it.
    if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0) return;
    if (event.event == SDL_WINDOWEVENT_MOVED) m_Windowed.corner = WindowPlacement::Corner{event.data1, event.data2};
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        m_Windowed.width = event.data1;
        m_Windowed.height = event.data2;
    }
}

WindowPlacement Window::placement() const {
    // m_Windowed.fullscreen stays false; the current state is filled into the copy.
    WindowPlacement placement = m_Windowed;
    placement.fullscreen = m_Fullscreen;
    return placement;
}

void Window::SetIcon(const std::filesystem::path& picture) {
    SDL_Surface* icon = IMG_Load(picture.string().c_str());
    if (!icon) {
        Log::Warning("Window icon not readable: " + picture.string() + " (" + IMG_GetError() + ")");
        return;
    }
    SDL_SetWindowIcon(m_Window, icon);
    // SDL makes its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
}

WindowActivity Window::activity() const {
    const Uint32 flags = SDL_GetWindowFlags(m_Window);
    // Tested before focus, so a minimised window counts as Hidden whatever its focus flag says.
    if ((flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0) return WindowActivity::Hidden;
    return (flags & SDL_WINDOW_INPUT_FOCUS) != 0 ? WindowActivity::Focused : WindowActivity::Unfocused;
}

int Window::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    return w;
}

int Window::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    return h;
}

PixelRect Window::gameView() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    return Letterbox(w, h);
}

SDL_Rect Window::gameViewport() const {
    PixelRect view = gameView();
    return {view.x, view.y, view.width, view.height};
}

Vector2 Window::WindowToScreen(Vector2 windowPoint) const {
    int points = 0, pointsHigh = 0;
    SDL_GetWindowSize(m_Window, &points, &pointsHigh);
    // Pixels per point, taken from the width and used for both axes: 2560 pixels over 1280 points
    // is 2, so the point 100,50 is output pixel 200,100. A zero width falls back to 1 instead of
    // dividing by it.
    float density = points > 0 ? static_cast<float>(outputWidth()) / static_cast<float>(points) : 1.0f;
    return OutputToScreen(windowPoint.x * density, windowPoint.y * density, gameViewport());
}

Vector2 Window::ScreenToWindow(Vector2 screenPoint) const {
    int points = 0, pointsHigh = 0;
    SDL_GetWindowSize(m_Window, &points, &pointsHigh);
    float density = points > 0 ? static_cast<float>(outputWidth()) / static_cast<float>(points) : 1.0f;
    // Undoes WindowToScreen: adds the bar offset, flips y, then divides by the density. In a
    // 1280x800 window with 2560x1600 pixels the view is 2560x1440 at y 80, so screen 0,0
    // (bottom-left) becomes point 0,760, from (80 + 1440 - 0) / 2.
    const SDL_Rect view = gameViewport();
    return {(screenPoint.x + static_cast<float>(view.x)) / density,
            (static_cast<float>(view.y + view.h) - screenPoint.y) / density};
}

void Window::BeginFrame() {
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
    // SDL clears the whole target whatever the viewport is, so the bars are painted too.
    SDL_RenderClear(m_Renderer);
}

void Window::Present() {
    SDL_RenderPresent(m_Renderer);
    WaitForNextFrame(true);
}

void Window::SkipPresent() { WaitForNextFrame(false); }

void Window::WaitForNextFrame(bool presented) {
    double now = static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    double wait = m_Pacer.WaitAfter(now, presented);
    // SDL_Delay takes whole milliseconds and the cast rounds down: a wait of 0.0167 s sleeps 16
    // ms, and one below a millisecond becomes 0. The test keeps a negative wait from being cast to
    // unsigned.
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

} // namespace Engine
