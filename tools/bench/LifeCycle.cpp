// The desktop host: how soon it shows a frame and its title, and how still it keeps in the background.

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/NativeEntry.h"
#include "hosts/desktop/MainLoop.h"
#include "tools/bench/Bench.h"
#include "tools/bench/Display.h"
#include "tools/bench/frames/FrameWatch.h"

using namespace std::chrono_literals;

namespace bench {
namespace {

/// When the real program, started on an empty store, presented these frames, in milliseconds from the start.
struct Start {
    double firstFrame = 0;
    /// The first frame that is not black.
    double picture = 0;
    /// The first frame of the title in full, once it has faded in from black.
    double title = 0;
};

/// Once the title is in full, the next frame brightens it by less than this share, or darkens it.
constexpr double kBrightening = 0.005;

/// Reads what the frame watch tells of each frame, until the title is in full, or with `firstPicture`
/// until the first frame that is not black.
std::optional<Start> readFrames(FILE* log, std::chrono::steady_clock::time_point started, bool firstPicture) {
    Start start;
    double lastTime = 0;
    double lastBrightness = 0;
    for (char line[256]; std::fgets(line, sizeof line, log);) {
        int frame = 0;
        long long presented = 0;
        double brightness = 0;
        if (!std::string_view(line).starts_with(frameWatch::kLine) ||
            std::sscanf(line + std::strlen(frameWatch::kLine), "%d %lld %lf", &frame, &presented,
                        &brightness) != 3)
            continue;
        const double time = std::chrono::duration<double, std::milli>(std::chrono::nanoseconds(presented) -
                                                                      started.time_since_epoch())
                                .count();
        if (frame == 1) start.firstFrame = time;
        if (brightness > 0 && start.picture == 0) start.picture = time;
        if (firstPicture && start.picture > 0) {
            start.title = start.picture;
            return start;
        }
        if (lastBrightness > 0 && brightness < lastBrightness * (1 + kBrightening)) {
            start.title = lastTime;
            return start;
        }
        lastTime = time;
        lastBrightness = brightness;
    }
    return std::nullopt;
}

/// Runs a program with the frame watch loaded into it, the game on an empty store.
std::optional<Start> timeTheStart(const char* program, bool firstPicture) {
    const harness::Stage stage;
    const std::string folder = stage.scratchFolder() + "/game";
    int ends[2];
    if (pipe(ends) != 0) return {};
    std::vector<std::string> environment{"LD_PRELOAD=" FRAME_WATCH};
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("LD_PRELOAD=")) environment.emplace_back(*variable);
    }
    std::vector<char*> variables;
    for (std::string& variable : environment) variables.push_back(variable.data());
    variables.push_back(nullptr);

    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDERR_FILENO);
        _exit(execle(program, program, "--verbose", "--size", "480x800", "--data-dir", folder.c_str(),
                     nullptr, variables.data()));
    }
    close(ends[1]);
    FILE* log = fdopen(ends[0], "r");
    const std::optional<Start> start = readFrames(log, started, firstPicture);
    if (child > 0 && kill(child, SIGKILL) == 0) waitpid(child, nullptr, 0);
    std::fclose(log);
    return start;
}

void countRange(benchmark::State& state, const std::string& name, const Samples& samples) {
    state.counters[name + "_min"] = samples.percentile(0);
    state.counters[name + "_median"] = samples.percentile(50);
    state.counters[name + "_max"] = samples.percentile(100);
}

// The game and an empty window take turns, so that the two see the same machine, however its load moves.
void startToTitle(benchmark::State& state) {
    Samples firstFrames;
    Samples pictures;
    Samples titles;
    Samples fades;
    Samples emptyPictures;
    Samples pictureRatios;
    Samples titleRatios;
    for ([[maybe_unused]] auto _ : state) {
        for (int run = 0; run < amount(15, 1); ++run) {
            const std::optional<Start> start = timeTheStart(GAME_PROGRAM, false);
            if (!start) return fail(state, "the game showed no title");
            const std::optional<Start> empty = timeTheStart(EMPTY_WINDOW, true);
            if (!empty) return fail(state, "the empty window showed nothing");
            firstFrames.add(start->firstFrame);
            pictures.add(start->picture);
            titles.add(start->title);
            fades.add(start->title - start->firstFrame);
            emptyPictures.add(empty->picture);
            pictureRatios.add(start->picture / empty->picture);
            titleRatios.add(start->title / empty->picture);
        }
    }
    state.counters["fastest_ms"] = firstFrames.percentile(0);
    state.counters["slowest_ms"] = firstFrames.percentile(100);
    state.counters["picture_ms"] = pictures.percentile(50);
    state.counters["title_ms"] = titles.percentile(50);
    state.counters["fade_ms"] = fades.percentile(50);
    state.counters["empty_ms"] = emptyPictures.percentile(50);
    countRange(state, "picture_x", pictureRatios);
    countRange(state, "title_x", titleRatios);
    report(Measure::Start, firstFrames.percentile(50), "median, black");
    report(Measure::StartToPicture, pictures.percentile(50), "median");
    report(Measure::StartToTitle, titles.percentile(50), "median");
    report(Measure::PictureToEmptyWindow, pictureRatios.percentile(50), "median of pairs");
}
BENCHMARK(startToTitle)->Apply(runOnce);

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
