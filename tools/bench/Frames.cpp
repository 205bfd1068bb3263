// Whole frames at 480 x 800, each a step and its drawing: on every screen, and in play.

#include "core/Screens.h"
#include "level/GameScene.h"
#include "menu/ChooseBigLevel.h"
#include "menu/Covers.h"
#include "menu/MenuLayer.h"
#include "menu/MenuScene.h"
#include "playfield/GameData.h"
#include "playfield/GameLayer.h"
#include "tools/bench/Bench.h"
#include "tools/bench/Display.h"
#include "tools/bench/Roads.h"

using namespace engine;
using namespace std::chrono_literals;
using harness::Game;

namespace bench {
namespace {

constexpr int kCakeLevel = 10;
// Walks in a full run; a quick one makes do with a single walk.
constexpr int kWalks = 3;

using Road = std::function<void(Game&)>;

// The same frames by two clocks: real time, and the processor time of all threads. Samples at the
// same position belong to the same frame.
struct FrameTimes {
    Samples elapsed;
    Samples processor;
};

/// Takes a new game to where `road` starts, and from there on draws and times every step.
FrameTimes walk(benchmark::State& state, const Road& approach, const Road& road) {
    // The display must be made before the game is launched, and it is `approach` that launches it,
    // so these steps can't change places.
    Game game;
    Display display(game);
    approach(game);
    display.show();  // In the real game, a scene's textures arrive behind its cover.

    FrameTimes times;
    // Starts after the first frame has been shown, which keeps that one out of the samples.
    Stopwatch watch;
    // Set only now, so that the steps of `approach` go untimed. It refers to locals of this
    // function and keeps its own count of steps.
    game.afterStep = [&, steps = 0]() mutable {
        // A quick run draws just enough to show that it can.
        if (++steps % amount(1, 60) != 0) return;
        // A quick run gets here at steps 60, 120 and so on. The watch runs on through the steps
        // between, so their time falls into the next sample.
        display.show();
        times.elapsed.add(watch.elapsed());
        times.processor.add(watch.processorTime());
        // A new watch restarts both clocks. Each sample thus reaches from the end of one drawn
        // frame to the end of the next, with the game's step included.
        watch = {};
    };
    road(game);
    failOnProblems(state, game);
    return times;
}

/// Every walk has the same frames and the same first uses, so a frame counts with its best time:
/// what it took beyond that went to other programs.
Samples timeFrames(benchmark::State& state, const Road& approach, const Road& road) {
    FrameTimes best;
    for ([[maybe_unused]] auto _ : state) {
        best = walk(state, approach, road);
        // Noted before further walks can lower it.
        state.counters["first_walk_slowest_ms"] = best.elapsed.percentile(100);
        // Counts from 1 because the first walk is done: two more follow in a full run, none in a
        // quick one.
        for (int walks = 1; walks < amount(kWalks, 1); ++walks) {
            const FrameTimes again = walk(state, approach, road);
            // A frame that took 9, 7 and 8 ms in three walks ends up as 7. This works by position,
            // so `road` has to make the same steps each time.
            best.elapsed.keepLesser(again.elapsed);
            best.processor.keepLesser(again.processor);
        }
    }
    state.counters["mean_ms"] = best.elapsed.mean();
    state.counters["slowest_ms"] = best.elapsed.percentile(100);
    state.counters["cpu_mean_ms"] = best.processor.mean();
    state.counters["cpu_slowest_ms"] = best.processor.percentile(100);
    // Only real time is held against the targets; processor time is just shown in the counters.
    return best.elapsed;
}

// The menu scene must exist by now, so the roads that use this start from the map.
MenuScene& menu() {
    return *hub()->getMenuScene();
}

/// Where the road to a screen starts.
enum class From { Title, Map, Level };

// `open` leads from the starting place to the screen, and does nothing where that place is the
// screen itself. `level` is the one the game is launched at or into.
struct Screen {
    const char* name;
    From from;
    Road open = [](Game&) {};
    int level = 5;
};

// Each entry becomes a benchmark of its own. Those that name their fields do so to set `level`
// while keeping the empty `open`.
const Screen kScreens[] = {
    {"title", From::Title},
    {"chapters", From::Title, [](Game& game) { game.tap(game.shown<Button>(MenuLayer::kGuestButtonTag)); }},
    {"map1", From::Map},
    {.name = "map2", .from = From::Map, .level = 20},
    {.name = "map3", .from = From::Map, .level = 40},
    {"clouds", From::Map, [](Game&) { hub()->addLoadingLayer_yun(); }},
    {"spaceship", From::Map, [](Game&) { hub()->addLoadingLayer_feiChuan(covers::kForward); }},
    {"gift", From::Map, [](Game&) { ChooseBigLevel::GoFirstGift(); }},
    {"turntable", From::Map, openTurnTable},
    {"store", From::Map, [](Game&) { menu().changeToStoreLayer(STORELAYER_TYPE::Gold); }},
    {"heroes", From::Map, [](Game&) { menu().changeToSelectroleLayer(LAYER_TYPE::Roles); }},
    {"pets", From::Map, [](Game&) { menu().changeToSelectroleLayer(LAYER_TYPE::Pets); }},
    {"powerUps", From::Map, [](Game&) { menu().changeToUpPropLayer(); }},
    {"levelStart", From::Map, [](Game& game) { game.goToLevelStart(); }},
    {"loading", From::Map, [](Game&) { covers::addLoading(); }},
    {"slowMotion", From::Level, [](Game&) { level().setTimeScale(0.2f); }},
    {"pause", From::Level, [](Game&) { hub()->pauseLevel(); }},
    {"revive", From::Level, [](Game& game) { level().gameDefeat(), game.runFor(3s); }},
    {"results", From::Level, win},
};

void screenFrames(benchmark::State& state, const Screen& screen) {
    const auto approach = [&](Game& game) {
        screen.from == From::Level ? game.launchIntoLevel(screen.level)
                                   : game.launch(Game::atLevel(screen.level));
        // Title screens stay where launch leaves them, and Level ones are already in play.
        if (screen.from == From::Map) game.goToMap();
        // Part of the approach, so the way to the screen is not timed, nor are the 3 seconds that
        // "revive" waits.
        screen.open(game);
    };
    // A quick run draws one step in 60, so with fewer than 60 it would have no samples at all.
    const Samples frames = timeFrames(state, approach, [](Game& game) { game.step(amount(120, 60)); });
    report(Measure::ScreenFrame, frames.mean(), screen.name);
}

// Play counts twice: its mean competes with the other screens for the slowest, and its single
// slowest frame has a target of its own.
void timePlay(benchmark::State& state, const std::string& name, const Road& approach, const Road& road) {
    const Samples frames = timeFrames(state, approach, road);
    report(Measure::ScreenFrame, frames.mean(), name);
    report(Measure::PlayFrame, frames.percentile(100), name);
}

void useEveryPowerUpAndWin(Game& game) {
    for (const int prop : {kPropPetShooting, kPropLongBar, kPropExtraBalls, kPropSafetyLine, kPropSlowBall,
                           kPropMagnet, kPropShortBar, kPropFireBall, kPropStickyBar}) {
        // The level may end before the list does. The remaining power-ups are then left out, but
        // their seconds still pass.
        if (!level().hasEnded()) level().getGameData()->addProps(prop);
        play(game, 1s);
    }
    win(game);
}

void levelFrames(benchmark::State& state) {
    const int number = static_cast<int>(state.range());
    // Runs once for each walk, so every walk starts the level afresh.
    const auto approach = [=](Game& game) { game.launchIntoLevel(number); };
    timePlay(state, format("level %d", number), approach, useEveryPowerUpAndWin);
}

void laserFrames(benchmark::State& state) {
    // This road has no set length: it lasts until the laser has won the level.
    timePlay(state, "laser on 300 bricks", launchWorstCase, [](Game& game) {
        level().getGameLayer()->playJiGuang();
        game.runUntil([] { return level().hasWon(); });
    });
}

// The condition is there for its side effect: it renews the load whenever it is asked and then
// yields false, so the run lasts the full 5 seconds.
void worstCaseFrames(benchmark::State& state) {
    timePlay(state, "worst case", launchWorstCase,
             [](Game& game) { game.runUntil([] { return sustainWorstCase(), false; }, 5s); });
}

// Initialising this constant registers a benchmark for each screen before main begins, which is
// how they are known when the benchmarks are started. Its value is of no use.
const bool kRegistered = [] {
    for (const Screen& screen : kScreens) {
        runOnce(benchmark::RegisterBenchmark(format("screen/%s", screen.name).c_str(), screenFrames, screen));
    }
    return true;
}();
// Each Arg makes a separate benchmark, and levelFrames reads it back through state.range().
BENCHMARK(levelFrames)->Name("play/level")->Arg(kCakeLevel)->Arg(25)->Arg(kLevelCount)->Apply(runOnce);
BENCHMARK(laserFrames)->Name("play/laser")->Apply(runOnce);
BENCHMARK(worstCaseFrames)->Name("play/worstCase")->Apply(runOnce);

}  // namespace
}  // namespace bench
