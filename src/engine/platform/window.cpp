#include "engine/platform/window.h"

#include "engine/core/log.h"
#include "engine/ui/ui_draw_pass.h"

#include <SDL_image.h>

#include <filesystem>
#include <system_error>

namespace Engine {
namespace {

/// Whether the machine has a graphics device for OpenGL. Without one (a virtual display, a
/// container) SDL's OpenGL is Mesa's software rasteriser, whose LLVM code and context hold some
/// 80 MB and draw no faster than SDL's own software renderer.
bool HasGraphicsDevice() {
#if defined(__linux__)
    std::error_code error;
    return std::filesystem::exists("/dev/dri", error) || std::filesystem::exists("/dev/nvidiactl", error);
#else
    return true;
#endif
}

SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
    Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // A renderer named in SDL_RENDER_DRIVER is the user's choice.
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (!HasGraphicsDevice() && (!chosen || !*chosen)) {
        Log::Info("No graphics device; drawing in software");
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | sync);
    }
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync)) return renderer;
    Log::Info(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | sync);
}

} // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot start the display: ") + SDL_GetError());
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG);
    // A software renderer's frames go straight to the window; through OpenGL (SDL's default on
    // X11) every frame is uploaded again, which costs more than drawing it on Mesa's llvmpipe.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        IMG_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = CreateRenderer(window, options.vsync);
    if (!renderer) {
        Log::Error(std::string("Cannot draw in the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        IMG_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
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
      m_Pacer(options.targetFps, vsync) {}

Window::~Window() {
    SDL_DestroyRenderer(m_Renderer);
    SDL_DestroyWindow(m_Window);
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PumpEvents(const std::function<void(const SDL_Event&)>& forward) {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) ToggleFullscreen();
        if (forward) forward(event);
    }
    return open;
}

void Window::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(m_Window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Cannot change fullscreen: ") + SDL_GetError());
        return;
    }
    m_Fullscreen = fullscreen;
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
    float density = points > 0 ? static_cast<float>(outputWidth()) / static_cast<float>(points) : 1.0f;
    return OutputToScreen(windowPoint.x * density, windowPoint.y * density, gameViewport());
}

Vector2 Window::ScreenToWindow(Vector2 screenPoint) const {
    int points = 0, pointsHigh = 0;
    SDL_GetWindowSize(m_Window, &points, &pointsHigh);
    float density = points > 0 ? static_cast<float>(outputWidth()) / static_cast<float>(points) : 1.0f;
    const SDL_Rect view = gameViewport();
    return {(screenPoint.x + static_cast<float>(view.x)) / density,
            (static_cast<float>(view.y + view.h) - screenPoint.y) / density};
}

void Window::BeginFrame() {
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_Renderer);
}

void Window::Present() {
    SDL_RenderPresent(m_Renderer);
    double now = static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    double wait = m_Pacer.WaitAfter(now);
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

} // namespace Engine
