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

constexpr int kTurnTableButtonTag = 22443;
constexpr int kCakeLevel = 10;

/// While it lives, every step of the game is drawn and timed.
class FrameTimer {
public:
    explicit FrameTimer(Game& game) : game_(game), display_(game) {
        display_.show();  // In the real game, a scene's textures arrive behind its cover.
        watch_ = {};
        game.afterStep = [this] { finishFrame(); };
    }
    ~FrameTimer() { game_.afterStep = {}; }

    double mean() const { return elapsed_.mean(); }
    double slowest() const { return elapsed_.percentile(100); }

    void setCounters(benchmark::State& state) const {
        state.counters["mean_ms"] = mean();
        state.counters["slowest_ms"] = slowest();
        state.counters["cpu_mean_ms"] = processorTime_.mean();
        state.counters["cpu_slowest_ms"] = processorTime_.percentile(100);
    }

private:
    void finishFrame() {
        // A quick run draws just enough to show that it can.
        if (++steps_ % amount(1, 30) != 0) return;
        display_.show();
        elapsed_.add(watch_.elapsed());
        processorTime_.add(watch_.processorTime());
        watch_ = {};
    }

    Game& game_;
    Display display_;
    Stopwatch watch_;
    Samples elapsed_;
    Samples processorTime_;
    int steps_ = 0;
};

MenuScene& menu() {
    return *hub()->getMenuScene();
}

/// Where the road to a screen starts.
enum class From { Title, Map, Level };

struct Screen {
    const char* name;
    From from;
    std::function<void(Game&)> open = [](Game&) {};
    int level = 5;
};

const Screen kScreens[] = {
    {"title", From::Title},
    {"chapters", From::Title, [](Game& game) { game.tap(game.shown<Button>(MenuLayer::kGuestButtonTag)); }},
    {"map1", From::Map},
    {.name = "map2", .from = From::Map, .level = 20},
    {.name = "map3", .from = From::Map, .level = 40},
    {"clouds", From::Map, [](Game&) { hub()->addLoadingLayer_yun(); }},
    {"spaceship", From::Map, [](Game&) { hub()->addLoadingLayer_feiChuan(covers::kForward); }},
    {"gift", From::Map, [](Game&) { ChooseBigLevel::GoFirstGift(); }},
    {"turntable", From::Map, [](Game& game) { game.tap(game.shown<Button>(kTurnTableButtonTag)); }},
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
    Game game;
    game.launch(Game::atLevel(screen.level));
    if (screen.from == From::Map) game.goToMap();
    if (screen.from == From::Level) game.launchIntoLevel(screen.level);
    screen.open(game);

    FrameTimer frames(game);
    for (auto _ : state) game.step(amount(150, 30));
    frames.setCounters(state);
    report(Measure::ScreenFrame, frames.mean(), screen.name);
    failOnProblems(state, game);
}

void timePlay(benchmark::State& state, Game& game, const std::string& name,
              const std::function<void()>& road) {
    FrameTimer frames(game);
    for (auto _ : state) road();
    frames.setCounters(state);
    report(Measure::ScreenFrame, frames.mean(), name);
    report(Measure::PlayFrame, frames.slowest(), name);
    failOnProblems(state, game);
}

/// With the first use of every power-up, the bomb and the victory.
void levelFrames(benchmark::State& state) {
    const int number = static_cast<int>(state.range());
    Game game;
    game.launchIntoLevel(number);
    timePlay(state, game, format("level %d", number), [&] {
        for (const int prop : {kPropPetShooting, kPropLongBar, kPropExtraBalls, kPropSafetyLine, kPropSlowBall,
                               kPropMagnet, kPropShortBar, kPropFireBall, kPropStickyBar}) {
            play(game, harness::Seconds(amount(2, 1)));
            if (!level().hasEnded()) level().gameData->addProps(prop);
        }
        win(game);
    });
}

void laserFrames(benchmark::State& state) {
    Game game;
    launchWorstCase(game);
    timePlay(state, game, "laser", [&] {
        level().gameLayer->playJiGuang();
        game.runUntil([] { return level().isWon; });
    });
}

void worstCaseFrames(benchmark::State& state) {
    Game game;
    launchWorstCase(game);
    timePlay(state, game, "worst case", [&] { game.runUntil([] { return sustainWorstCase(), false; }, 5s); });
}

const bool kRegistered = [] {
    for (const Screen& screen : kScreens) {
        runOnce(benchmark::RegisterBenchmark(format("screen/%s", screen.name).c_str(), screenFrames, screen));
    }
    return true;
}();
BENCHMARK(levelFrames)->Name("play/level")->Arg(kCakeLevel)->Arg(25)->Arg(kLevelCount)->Apply(runOnce);
BENCHMARK(laserFrames)->Name("play/laser")->Apply(runOnce);
BENCHMARK(worstCaseFrames)->Name("play/worstCase")->Apply(runOnce);

}  // namespace
}  // namespace bench
