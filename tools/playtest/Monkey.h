#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Random.h"
#include "tests/support/Game.h"

namespace playtest {

/// The names of the sights that have shown.
using SeenSights = std::set<std::string_view>;

/// Does to one installation of the game whatever a player and a host could, at any moment and in any
/// order. The seed decides everything: the save, the host, and how fond it is of each kind of mischief.
class Monkey : private harness::Game {
public:
    Monkey(std::int64_t firstDraw, SeenSights& seen);

    /// Goes on until the game has run for that long, or until it has found a fault.
    void play(harness::Seconds time);
    /// Empty while it has found none.
    const std::string& fault() const { return fault_; }
    /// Time in the background does not count.
    harness::Seconds timePlayed() const { return harness::Seconds(steps_ / 60.0); }
    using Game::screenshot;

private:
    struct Habit {
        void (Monkey::*act)();
        double weight;
    };

    void chooseHabits();
    harness::Save chooseSave();
    void chooseDevice();
    void chooseLevels();
    void doSomething();
    void checkWayBack();

    // The player (MonkeyActs.cpp).
    void tapButton();
    void tapAnywhere();
    void swipe();
    void useTwoFingers();
    void holdOrLift();
    void pressBack();
    /// Random touches alone seldom start a level, and end it before much has happened.
    void getOnWithTheGame();
    void keepBallInPlay();
    void letBallDrop();

    // The host (MonkeyActs.cpp).
    void finishAdvertisement();
    void makeHostCall();
    void switchAway();
    void jumpClock();
    void quit();
    void killAndRestart();

    /// Prefers the buttons that it has tried least, which takes it everywhere.
    engine::Vec2 chooseButton();
    engine::Vec2 choosePoint();
    bool oneIn(int count) { return random_.below(count) == 0; }
    template <class List>
    auto oneOf(const List& list) {
        return std::data(list)[random_.below(static_cast<int>(std::size(list)))];
    }

    /// Runs steps, and checks the game after each.
    void wait(int steps);
    void waitAWhile();
    void liftFingers();
    void note(const std::string& event);
    void fail(const std::string& fault);
    void lookAround();

    engine::Random random_;
    SeenSights& seen_;
    std::vector<Habit> habits_;
    /// The share of its time in a level that it spends playing it.
    double devotion_ = 0;
    /// By the button's tag.
    std::map<int, int> timesTried_;
    std::set<int> heldFingers_;
    std::size_t objectsBeforeLaunch_ = engine::Object::liveCount();
    std::size_t logLinesRead_ = 0;
    int steps_ = 0;
    std::string fault_;
};

}  // namespace playtest
