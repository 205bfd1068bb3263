#include "hosts/desktop/MainLoop.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "core/NativeEntry.h"
#include "hosts/desktop/Log.h"

using namespace engine;

namespace {

using Seconds = std::chrono::duration<double>;

constexpr int kMouseFinger = -1;
/// A signal that lands on another thread does not end the wait for an event.
constexpr int kLongestWaitMillis = 500;

}  // namespace

void MainLoop::run() {
    // The first step is due a step after the launch, so a first frame that takes less than that holds up
    // nothing; a slower one delays it, since a fade that began unseen would be missed.
    const Clock::time_point launched = Clock::now();
    show();
    desktop::logInfo("%s", kFirstFrameLine);
    lastFrame_ = std::max(launched, Clock::now() - std::chrono::duration_cast<Clock::duration>(
                                                       Seconds(game_.secondsUntilStep())));
    while (!game_.hasEnded()) game_.isAnimating() ? runFrame() : waitInBackground();
}

// Waiting until a step is due gives each frame one step, whatever the display's rate.
void MainLoop::runFrame() {
    std::this_thread::sleep_until(lastFrame_ + Seconds(game_.secondsUntilStep()));
    for (SDL_Event event; !game_.hasEnded() && SDL_PollEvent(&event);) handle(event);

    const Clock::time_point now = Clock::now();
    if (!game_.advance(Seconds(now - std::exchange(lastFrame_, now)).count())) return;
    show();
    bridge_.deliverAnswers();
}

void MainLoop::waitInBackground() {
    if (SDL_Event event; SDL_WaitEventTimeout(&event, kLongestWaitMillis)) handle(event);
    lastFrame_ = Clock::now();
}

void MainLoop::show() {
    game_.resize(window_.pixels());
    game_.draw();
    window_.present();
}

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return native::nativeDestory();
        case SDL_WINDOWEVENT: return handleWindow(event.window);
        case SDL_KEYDOWN: return handleKey(event.key);
        case SDL_FINGERDOWN: return handleFinger(TouchPhase::Began, event.tfinger);
        case SDL_FINGERMOTION: return handleFinger(TouchPhase::Moved, event.tfinger);
        case SDL_FINGERUP: return handleFinger(TouchPhase::Ended, event.tfinger);
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK)
                handleMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return handleMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                               event.button.x, event.button.y);
        default: return;
    }
}

void MainLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return game_.enterBackground();
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            if (window_.hasFocus()) game_.enterForeground();
            return;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // No frame is coming that would fill in what was uncovered.
            if (!game_.isAnimating()) show();
            return;
        default: return;
    }
}

void MainLoop::handleMouse(TouchPhase phase, int x, int y) {
    game_.touch(phase, kMouseFinger, window_.toPixels(x, y));
}

void MainLoop::handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Size pixels = window_.pixels();
    game_.touch(phase, static_cast<int>(event.fingerId), {event.x * pixels.width, event.y * pixels.height});
}

void MainLoop::handleKey(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_ESCAPE && !event.repeat && native::nativeBack() == 0) native::nativeExit();
}
