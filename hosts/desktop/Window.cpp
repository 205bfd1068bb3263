#include "hosts/desktop/Window.h"

#include <string>

#include "hosts/desktop/Log.h"

using namespace engine;

namespace {

constexpr const char* kTitle = "Sugar Orbit";
constexpr Size kDesignSize{480, 800};
constexpr float kShareOfDisplayHeight = 0.88f;
constexpr int kSmallestSide = 120;

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would fall back on a driver that shows nothing.
bool startVideo() {
    if (!isSet("SDL_VIDEODRIVER")) {
        std::string drivers = isSet("DISPLAY") ? "x11," : "";
        if (isSet("WAYLAND_DISPLAY")) drivers += "wayland";
        if (drivers.empty()) return SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY is set") == 0;
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    }
    // A finger must not count as a mouse as well, nor the other way round.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

void requestContext(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

}  // namespace

std::unique_ptr<Window> Window::open(std::optional<Size> size, const SurfaceFormat& format) {
    std::unique_ptr<Window> window(new Window);
    if (!startVideo()) {
        desktop::logError("There is no display to show the game on: %s.", SDL_GetError());
        return nullptr;
    }
    requestContext(format);
    if (!window->create(size ? *size : sizeForDisplay())) {
        desktop::logError("Cannot open a window with OpenGL ES 2: %s.", SDL_GetError());
        return nullptr;
    }
    window->opened_ = true;
    return window;
}

Size Window::sizeForDisplay() {
    SDL_Rect usable;
    if (!startVideo() || SDL_GetDisplayUsableBounds(0, &usable) != 0) return kDesignSize;
    // In twentieths, so that both sides are whole and the picture fills the window.
    return kDesignSize * (std::floor(usable.h * kShareOfDisplayHeight / kDesignSize.height * 20) / 20);
}

bool Window::fitsTheDisplay(Size size) {
    SDL_Rect display;
    // Without a display, opening the window says why. An unseen window has none, whatever SDL says.
    if (!startVideo() || SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0 ||
        SDL_GetDisplayBounds(0, &display) != 0)
        return true;
    if (size.width <= display.w && size.height <= display.h) return true;
    desktop::logError("--size %gx%g is larger than the display, which is %dx%d.", size.width, size.height,
                      display.w, display.h);
    return false;
}

bool Window::create(Size size) {
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) return false;
    finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    SDL_SetWindowMinimumSize(window_, kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    return true;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    // While a window that failed to open is given up, the game may still be coming up on a thread of its
    // own and opening its sound, which quitting would pull away from under it.
    if (opened_) SDL_Quit();
}

void Window::present() const {
    SDL_GL_SwapWindow(window_);
    if (finish_) finish_();
}

Size Window::pixels() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Window::toPixels(int x, int y) const {
    int widthInPoints = 1;
    SDL_GetWindowSize(window_, &widthInPoints, nullptr);
    return Vec2{x + 0.5f, y + 0.5f} * (pixels().width / widthInPoints);
}

bool Window::hasFocus() const {
    return SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS;
}
