// The memory of the whole process on the way from the title to the end of the last level. Unlike
// the playtest's traveller it never restarts the game, which would hide a leak.

#include <fstream>

#include "core/Screens.h"
#include "level/GameScene.h"
#include "level/JiesuanLayer.h"
#include "menu/MenuScene.h"
#include "shop/ErnieLayer.h"
#include "tools/bench/Bench.h"
#include "tools/bench/Display.h"
#include "tools/bench/Roads.h"

using namespace engine;
using namespace std::chrono_literals;

namespace bench {
namespace {

/// Every picture is on screen for longer than this, and the road takes that much less time.
constexpr int kStepsPerFrame = 40;
/// Growth is what the last levels hold beyond the first ones of the same chapter.
constexpr int kLevelsCompared = 5;
constexpr int kLastChapterStart = 31;

/// A line of /proc/self/status, in megabytes.
double megabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::stod(line.substr(key.size())) * 1024 / 1e6;
    }
    return 0;
}

void forgetPeak() {
    std::ofstream("/proc/self/clear_refs") << 5;
}

void visitShop(harness::Game& game) {
    MenuScene& menu = *hub()->getMenuScene();
    const auto lookAndLeave = [&] {
        game.runFor(1s);
        menu.backToLastLayer();
    };
    menu.changeToSelectroleLayer(LAYER_TYPE::Roles);
    lookAndLeave();
    menu.changeToSelectroleLayer(LAYER_TYPE::Pets);
    lookAndLeave();
    menu.changeToUpPropLayer();
    lookAndLeave();
    menu.changeToStoreLayer(STORELAYER_TYPE::Gold);
    lookAndLeave();
    openTurnTable(game);
    game.runFor(1s);
    game.tap(game.shown<Button>(ErnieLayer::kCloseTag));
    game.runFor(1s);
}

/// From the map, through the level and back, to where the ship has opened the next level's popup.
void playLevel(harness::Game& game, int number) {
    hub()->removeTaskLayer();
    visitShop(game);
    game.goToLevelStart();
    game.startLevel();
    play(game, 10s);
    win(game);
    game.runFor(3s);
    game.tap(game.shown<Button>(JiesuanLayer::kContinueButtonTag));
    if (number < kLevelCount) game.runUntil([] { return hub()->getTaskLayer() != nullptr; });
}

void journeyMemory(benchmark::State& state) {
    forgetPeak();
    harness::Game game;
    Display display(game);
    game.afterStep = [&, steps = 0]() mutable {
        if (++steps % kStepsPerFrame == 0) display.show();
    };
    Samples early;
    Samples late;
    for ([[maybe_unused]] auto _ : state) {
        game.launch(harness::Game::atLevel(1, {{"Tili", 999}}));
        game.goToMap();
        for (int number = 1; number <= amount(kLevelCount, 2) && game.problems().empty(); ++number) {
            if (hub()->getCurrentLevel() != number)
                return fail(state, format("did not reach level %d", number));
            playLevel(game, number);
            if (number >= kLastChapterStart && number < kLastChapterStart + kLevelsCompared)
                early.add(megabytes("VmRSS:"));
            if (number > kLevelCount - kLevelsCompared) late.add(megabytes("VmRSS:"));
        }
    }
    report(Measure::PeakMemory, megabytes("VmHWM:"));
    report(Measure::MemoryGrowth, late.percentile(50) - early.percentile(50), "levels 46-50 against 31-35");
    failOnProblems(state, game);
}
BENCHMARK(journeyMemory)->Apply(runOnce);

}  // namespace
}  // namespace bench
