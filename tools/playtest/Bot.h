#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "tests/support/Game.h"

namespace playtest {

/// How one attempt at a level went.
struct Outcome {
    bool isWon = false;
    bool ranOutOfTime = false;
    int seconds = 0;
    int timeLimit = 0;
    int livesLost = 0;
    int score = 0;
    int stars = 0;
    int gold = 0;
    /// From the moment nine tenths of what the goal asks for are gone, or all but one brick, to the win: the
    /// wait for stragglers.
    int lastTenthSeconds = 0;
};

/// An ordinary player's eyes and thumb. It sees the field a moment late, misjudges where a ball will come
/// down, now and then badly, and cannot move faster than a hand. It acts only by touch.
class Bot {
public:
    Bot(harness::Game& game, std::int64_t seed) : game_(game), random_(seed) {}

    /// Plays the running level until it is won or lost. Nothing if the game goes wrong; `fault` says how.
    std::optional<Outcome> playLevel();
    const std::string& fault() const { return fault_; }

    /// Plays one step of the running level.
    void step();
    /// Takes the thumb off the screen and forgets the field. Call it after the last `step`.
    void letGo();

private:
    /// A ball, a power-up or a coin.
    struct Thing {
        int tag;
        engine::Vec2 position;
        engine::Vec2 velocity;
    };
    struct Sight {
        std::vector<Thing> balls;
        std::vector<Thing> treats;
        bool isBallResting = false;
    };
    /// When and where something reaches the paddle's line.
    struct Landing {
        float seconds;
        float x;
    };
    /// What the player makes of one flight of a ball toward the paddle. It is drawn afresh for each.
    struct Guess {
        float misjudgement;  ///< In standard deviations.
        engine::Vec2 aimedAt;
    };

    static Sight look();
    float chooseSpot(const Sight& sight);
    std::optional<Landing> spotUnderBall(const Thing& ball);
    static std::optional<float> spotUnderTreat(const Sight& sight, const std::optional<Landing>& ball);
    Guess makeGuess();
    engine::Vec2 chooseBrick();
    float bellCurve();

    void movePaddleToward(float x);
    void launchWhenReady(const Sight& sight);

    harness::Game& game_;
    engine::Random random_;
    /// What has happened but has yet to sink in, oldest first.
    std::deque<Sight> sights_;
    std::map<int, Guess> guesses_;
    std::optional<engine::Vec2> thumb_;
    int stepsResting_ = 0;
    std::string fault_;
};

}  // namespace playtest
