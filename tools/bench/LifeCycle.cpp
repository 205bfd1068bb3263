// The desktop host: how soon it shows a frame, and how still it keeps in the background.

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <optional>
#include <thread>

#include "core/NativeEntry.h"
#include "hosts/desktop/MainLoop.h"
#include "tools/bench/Bench.h"
#include "tools/bench/Display.h"

using namespace std::chrono_literals;

namespace bench {
namespace {

bool readUpTo(FILE* log, const char* text) {
    for (char line[256]; std::fgets(line, sizeof line, log);) {
        if (std::strstr(line, text)) return true;
    }
    return false;
}

/// Runs the real program on an empty store. Nothing if it never shows a frame.
std::optional<double> timeToFirstFrame() {
    const harness::Stage stage;
    const std::string folder = stage.scratchFolder() + "/game";
    int ends[2];
    if (pipe(ends) != 0) return {};

    const Stopwatch watch;
    const pid_t game = fork();
    if (game == 0) {
        dup2(ends[1], STDERR_FILENO);
        _exit(execl(GAME_PROGRAM, GAME_PROGRAM, "--verbose", "--size", "480x800", "--data-dir",
                    folder.c_str(), nullptr));
    }
    close(ends[1]);
    FILE* log = fdopen(ends[0], "r");
    const bool shown = readUpTo(log, MainLoop::kFirstFrameLine);
    const double elapsed = watch.elapsed();
    if (game > 0 && kill(game, SIGKILL) == 0) waitpid(game, nullptr, 0);
    std::fclose(log);
    return shown ? std::optional(elapsed) : std::nullopt;
}

void startToFirstFrame(benchmark::State& state) {
    const auto starts = sampleRuns(state, amount(15, 1), timeToFirstFrame, "the game showed no frame");
    if (!starts) return;
    state.counters["fastest_ms"] = starts->percentile(0);
    state.counters["slowest_ms"] = starts->percentile(100);
    report(Measure::Start, starts->percentile(50), "median");
}
BENCHMARK(startToFirstFrame)->Apply(runOnce);

/// What the window system would do: minimises the window, waits, and closes it. Returns the share of
/// one processor that the game used meanwhile, in percent.
double minimizeAndWatch() {
    const std::chrono::milliseconds settle(amount(1000, 10));
    std::this_thread::sleep_for(settle);
    SDL_Event minimize{.type = SDL_WINDOWEVENT};
    minimize.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&minimize);
    std::this_thread::sleep_for(settle);

    const Stopwatch watch;
    std::this_thread::sleep_for(5 * settle);
    const double percent = 100 * watch.processorTime() / watch.elapsed();
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    return percent;
}

void background(benchmark::State& state) {
    const harness::Stage stage;
    DesktopBridge bridge;
    const auto window = openWindow();
    const auto game = HostedGame::open({ASSET_FOLDER, stage.scratchFolder() + "/game"}, bridge);
    if (!game || !game->adoptContext() || !game->launch(native::createApplication(), window->pixels()))
        return fail(state, "the game did not start");

    for ([[maybe_unused]] auto _ : state) {
        const std::jthread desktop([] { report(Measure::Background, minimizeAndWatch()); });
        MainLoop(*game, *window, bridge).run();
    }
}
BENCHMARK(background)->Apply(runOnce);

}  // namespace
}  // namespace bench
