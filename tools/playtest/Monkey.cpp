// A monkey's life: what it starts from, how it picks its next act, and what it checks.

#include "tools/playtest/Monkey.h"

#include <algorithm>
#include <array>

#include "core/Screens.h"
#include "tools/playtest/Invariants.h"
#include "tools/playtest/Journal.h"
#include "tools/playtest/Sights.h"
#include "tools/playtest/WayBack.h"

using namespace engine;
using namespace harness;

namespace playtest {
namespace {

constexpr int kActsPerWayBack = 150;
constexpr int kStepsPerDrawing = 60;

constexpr Size kScreens[] = {{480, 800}, {1080, 2400}, {1200, 1600}, {720, 1280}, {360, 840}};
constexpr const char* kHostMethods[] = {"isLogin",    "isShowGameCenter", "toAdActivity",
                                        "loginGuest", "loginFackBook",    "logout"};

/// Neighbouring seeds would begin with much the same draws.
std::int64_t scrambled(std::int64_t seed) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15 >> 32);
}

/// The monkey gives the game no server to report to.
bool isAboutStatistics(const std::string& line) {
    return line.starts_with("response failed") || line.starts_with("error buffer");
}

}  // namespace

Monkey::Monkey(std::int64_t firstDraw, SeenSights& seen) : random_(scrambled(firstDraw)), seen_(seen) {
    seed = firstDraw;
    chooseHabits();
    chooseDevice();
    chooseLevels();
    launch(chooseSave());
}

/// Each monkey neglects some habits and overdoes others. If all had the same, the interruptions would
/// keep every one of them from getting far.
void Monkey::chooseHabits() {
    habits_ = {
        {&Monkey::tapAnywhere, 10},        {&Monkey::swipe, 10},         {&Monkey::useTwoFingers, 8},
        {&Monkey::holdOrLift, 4},          {&Monkey::pressBack, 4},      {&Monkey::getOnWithTheGame, 20},
        {&Monkey::finishAdvertisement, 2}, {&Monkey::makeHostCall, 1.5}, {&Monkey::switchAway, 2},
        {&Monkey::jumpClock, 1},           {&Monkey::quit, 0.05},        {&Monkey::killAndRestart, 0.15}};
    for (Habit& habit : habits_) habit.weight *= oneOf(std::array{0.0, 0.3, 1.0, 1.0, 3.0});
    habits_.push_back({&Monkey::tapButton, 50});
    devotion_ = oneOf(std::array{0.3, 0.7, 0.9});
}

/// Some play a level that is won or out of time in seconds, so that much happens around its end.
void Monkey::chooseLevels() {
    if (!oneIn(4)) return;
    note("short levels");
    useStage("6,8,1,2;7,8,8,-1;8,8,1,15;7,12,2,7;", 5 + random_.below(20));
}

void Monkey::chooseDevice() {
    framePixels = oneOf(kScreens);
    host.answers = {{"isLogin", oneIn(4)}, {"isShowGameCenter", random_.below(3) - 1}};
    host.lacks.clear();
    if (oneIn(4)) host.lacks.insert(oneOf(kHostMethods));
    note(format("a screen of %.0fx%.0f", framePixels.width, framePixels.height));
}

Save Monkey::chooseSave() {
    if (oneIn(5)) return {};
    const int level = oneIn(4) ? oneOf(std::array{10, 30, kLevelCount}) : 1 + random_.below(kLevelCount);
    note(format("a save at level %d", level));
    return richSave(level, {{"MyGameGolds", oneOf(std::array{0, 1000, 50'000, kMaxGold - 100})},
                            {"MyGameDiamonds", oneOf(std::array{0, 30, 2000, kMaxDiamonds})},
                            {"Tili", oneOf(std::array{0, 3, 20, 20, kMaxStamina})},
                            {"currentRole", 1 + random_.below(kRoleCount)},
                            {"currentPet", 1 + random_.below(kPetCount)},
                            {"CurGuideType", random_.below(20)}});
}

void Monkey::play(Seconds time) {
    while (fault_.empty() && timePlayed() < time) {
        doSomething();
        lookAround();
        waitAWhile();
        if (oneIn(kActsPerWayBack)) checkWayBack();
    }
    checkWayBack();
    if (fault_.empty()) killAndRestart();
}

void Monkey::doSomething() {
    if (levelInPlay() && random_.next() < devotion_) return getOnWithTheGame();
    double total = 0;
    for (const Habit& habit : habits_) total += habit.weight;
    double draw = random_.next() * total;
    for (const Habit& habit : habits_) {
        if ((draw -= habit.weight) < 0) return (this->*habit.act)();
    }
}

void Monkey::checkWayBack() {
    if (!fault_.empty()) return;
    note("looks for the way back to the map");
    liftFingers();
    if (!findWayBackToMap(*this)) fail("there is no way back to the map");
}

void Monkey::wait(int steps) {
    for (; steps > 0 && fault_.empty(); --steps) {
        steps_ += director().isAnimating() && MyGame::existing();
        step();
        if (MyGame::existing()) fail(brokenInvariant());
        if (oneIn(kStepsPerDrawing)) runtime().draw();
    }
}

/// From no time at all, so that two acts fall into one step, to a few seconds.
void Monkey::waitAWhile() {
    wait(random_.below(oneOf(std::array{1, 4, 12, 30, 30, 60, 120})));
}

void Monkey::lookAround() {
    for (const Sight& sight : allSights()) {
        if (!seen_.contains(sight.name) && sight.isShowing(*this)) seen_.insert(sight.name);
    }
    // Missing assets are logged, as is all else that the game finds wrong with itself.
    for (; logLinesRead_ < log().size(); ++logLinesRead_) {
        if (!isAboutStatistics(log()[logLinesRead_])) fail("the game logged: " + log()[logLinesRead_]);
    }
}

void Monkey::liftFingers() {
    for (const int finger : std::exchange(heldFingers_, {})) release(finger);
}

void Monkey::note(const std::string& event) {
    if (!fault_.empty()) return;
    const int screen = MyGame::existing() ? static_cast<int>(hub()->getCurrentLayer()) : -1;
    journal::note(format("%8.2f s  screen %3d  %s", timePlayed().count(), screen, event.c_str()));
}

void Monkey::fail(const std::string& fault) {
    if (fault_.empty()) fault_ = fault;
}

}  // namespace playtest
