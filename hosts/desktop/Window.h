#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/app/Application.h"
#include "engine/base/Geometry.h"

/// The game's window, whose OpenGL ES 2 context is current while it lives.
class Window {
public:
    /// Without a size, one that suits the display. Null, with the reason logged, when it cannot be opened.
    static std::unique_ptr<Window> open(std::optional<engine::Size> size,
                                        const engine::SurfaceFormat& format);
    /// Says so in the log when the display cannot show a window of this size whole. Drawing one would only
    /// take longer, and show no more.
    static bool fitsTheDisplay(engine::Size size);
    /// What a window opened without a size would have: the design size without a display.
    static engine::Size sizeForDisplay();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// More than the window's size in points on a dense display.
    engine::Size pixels() const;
    /// Where a mouse event lies among the pixels.
    engine::Vec2 toPixels(int x, int y) const;
    bool hasFocus() const;
    /// Waits until the frame is drawn. A software driver would otherwise take frames far faster than it
    /// draws them, and a game that ends would wait for all of them.
    void present() const;

private:
    Window() = default;
    bool create(engine::Size size);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool opened_ = false;
    void (*finish_)() = nullptr;
};
