#pragma once

#include <chrono>

#include "hosts/common/HostedGame.h"
#include "hosts/desktop/DesktopBridge.h"
#include "hosts/desktop/Window.h"

/// Turns the window's events into touches and life-cycle calls, and real time into frames.
class MainLoop {
public:
    /// A routine log line, which the start can be timed by.
    static constexpr const char* kFirstFrameLine = "The first frame is shown.";

    MainLoop(HostedGame& game, Window& window, DesktopBridge& bridge)
        : game_(game), window_(window), bridge_(bridge) {}

    /// Returns when the game has ended.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void runFrame();
    void waitInBackground();
    void show();

    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleMouse(engine::TouchPhase phase, int x, int y);
    void handleFinger(engine::TouchPhase phase, const SDL_TouchFingerEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);

    HostedGame& game_;
    Window& window_;
    DesktopBridge& bridge_;
    Clock::time_point lastFrame_ = Clock::now();
};
