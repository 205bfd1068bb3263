// Loaded into the real program before its libraries, so that the start can be timed to what it shows:
// each frame that it presents is first read back and told on the standard error.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "tools/bench/frames/FrameWatch.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWatchedFrames = 300;

long long nanoseconds(Clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

/// The mean of the red, green and blue of every pixel, 0 to 255.
double brightness(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::uint64_t sum = 0;
    for (std::size_t at = 0; at < pixels.size(); at += 4) sum += pixels[at] + pixels[at + 1] + pixels[at + 2];
    return pixels.empty() ? 0 : static_cast<double>(sum) / (3.0 * width * height);
}

}  // namespace

extern "C" [[gnu::visibility("default")]] void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static int frames = 0;
    if (frames >= kWatchedFrames) return swap(window);
    // The back buffer can only be read before it is presented. The time it takes is left out.
    const Clock::time_point drawn = Clock::now();
    const double shown = brightness(window);
    const Clock::duration reading = Clock::now() - drawn;
    swap(window);
    dprintf(STDERR_FILENO, "%s %d %lld %.4f\n", frameWatch::kLine, ++frames,
            nanoseconds(Clock::now() - reading), shown);
}
