#include "tools/playtest/Bot.h"

#include <algorithm>

#include "core/Screens.h"
#include "level/GameScene.h"
#include "playfield/GameData.h"

using namespace engine;

namespace playtest {
namespace {

constexpr int kStepsPerSecond = 60;

// The player. The levels are tuned against these numbers, so changing one means measuring them all again.

constexpr int kReactionSteps = 12;
constexpr float kReactionSeconds = float{kReactionSteps} / kStepsPerSecond;
/// The standard deviation of a guess, in design units: this much, more for every unit that the ball has
/// yet to fly, and more if it will come off a wall first.
constexpr float kLeastError = 12;
constexpr float kErrorPerUnit = 0.08f;
constexpr float kErrorOffWall = 15;
/// Now and then attention slips, and the guess is several times as bad.
constexpr double kLapseChance = 0.12;
constexpr float kLapseFactor = 3.5f;
/// The paddle's top speed, and the share of the way that it goes in a step when it is nearly there.
constexpr float kHandSpeed = 750;
constexpr float kHandEase = 0.2f;
/// How far off the paddle's middle the player dares to take a ball, to steer it.
constexpr float kBoldestOffset = 35;
/// The time that has to be left over for the player to fetch something before the next ball.
constexpr float kSafetySeconds = 0.35f;
constexpr int kStepsBeforeLaunch = 40;

// What a player learns about the game in the first minute.

constexpr float kPaddlePerThumb = 1.4f;
/// A ball that lands this far off the middle leaves at 45 degrees.
constexpr float kDiagonalOffset = 32;
constexpr float kPaddleOverhang = 20;

/// A ball that takes this long to come down or to break something is caught in a loop.
constexpr int kLongestLullSeconds = 30;

GameScene& level() {
    return *hub()->getGameScene();
}

GameData& model() {
    return *level().getGameData();
}

float paddleX() {
    return model().getBar().getPosition().x;
}

bool isInPlay(const Ball& ball) {
    return ball.getTag() >= 0 && ball.isSlotInUse() && ball.getBallType() == kBallNormal;
}

bool isWorthCatching(const GameProp& prop) {
    return prop.getTag() >= 0 && prop.getPropId() != kPropSlowBall && prop.getPropId() != kPropShortBar;
}

bool isWanted(const Grid& brick) {
    if (brick.hasDied() || brick.isGrayBrick()) return false;
    return level().getTargets().empty() || std::ranges::any_of(level().getTargets(), [&](const auto& target) {
               return target.type == brick.getGridType() && target.count > 0;
           });
}

/// Bricks for the board, or the counts of the targets.
int goalLeft() {
    if (level().getTargets().empty())
        return static_cast<int>(std::ranges::count_if(model().getLiveGrids(),
                                                      [](const Grid* brick) { return isWanted(*brick); }));
    int left = 0;
    for (const auto& target : level().getTargets()) left += std::max(target.count, 0);
    return left;
}

/// Where a ball ends up that would reach `x` if there were no walls.
float betweenWalls(float x) {
    const float left = field::left() + field::kWallInset + field::kBallRadius;
    const float width = 2 * (field::centerX() - left);
    return left + std::abs(std::remainder(x - left, 2 * width));
}

/// Notices what no level should do to a ball.
class Referee {
public:
    /// Call it every step. Empty while all is well.
    std::string findFault() {
        ++quietSteps_;
        if (std::exchange(score_, level().getScore()) != level().getScore()) quietSteps_ = 0;
        for (const auto& ball : model().getBalls()) {
            if (!isInPlay(*ball)) continue;
            const auto [x, y] = ball->getPosition();
            if (x < field::left() || x > field::right() || y > hub()->getVisibleSize().height)
                return format("a ball is outside the walls, at %.0f, %.0f", x, y);
            if (y < model().getBallRestY() + field::kBallRadius) quietSteps_ = 0;
            if (quietSteps_ > kLongestLullSeconds * kStepsPerSecond)
                return format("a ball is stuck at %.0f, %.0f, heading %.2f, %.2f", x, y, ball->getDelta().x,
                              ball->getDelta().y);
        }
        return quietSteps_ > kLongestLullSeconds * kStepsPerSecond ? "there is no ball to play" : "";
    }

private:
    int score_ = 0;
    int quietSteps_ = 0;
};

}  // namespace

std::optional<Outcome> Bot::playLevel() {
    const int lives = level().getLives();
    Referee referee;
    fault_.clear();
    const int goal = goalLeft();
    int steps = 0;
    int stepsAtLastTenth = -1;
    while (!level().hasEnded() && fault_.empty()) {
        step();
        ++steps;
        // With a short goal, its last brick.
        if (stepsAtLastTenth < 0) {
            const int left = goalLeft();
            if (10 * left <= goal || left <= 1) stepsAtLastTenth = steps;
        }
        fault_ = referee.findFault();
    }
    letGo();
    if (!fault_.empty()) return std::nullopt;
    return Outcome{
        .isWon = level().hasWon(),
        .ranOutOfTime = level().hasLost() && level().getLives() > 0,
        .seconds = level().getTimeLimit() - level().getRemainingTime(),
        .timeLimit = level().getTimeLimit(),
        .livesLost = lives - level().getLives(),
        .score = level().getScore(),
        .stars = level().getStars(),
        .gold = level().getLevelGold(),
        .lastTenthSeconds = stepsAtLastTenth < 0 ? 0 : (steps - stepsAtLastTenth) / kStepsPerSecond};
}

void Bot::step() {
    sights_.push_back(look());
    if (std::ssize(sights_) > kReactionSteps) {
        movePaddleToward(chooseSpot(sights_.front()));
        launchWhenReady(sights_.front());
        sights_.pop_front();
    }
    game_.step();
}

void Bot::letGo() {
    if (std::exchange(thumb_, std::nullopt)) game_.cancel();
    sights_.clear();
    guesses_.clear();
}

// The eyes.

Bot::Sight Bot::look() {
    Sight sight;
    for (const auto& ball : model().getBalls()) {
        if (!isInPlay(*ball)) continue;
        sight.isBallResting |= ball->isResting();
        if (!ball->isResting())
            sight.balls.push_back(
                {ball->getTag(), ball->getPosition(), ball->getDelta() * ball->totalSpeed()});
    }
    const auto notice = [&](const auto& falling) {
        for (const auto& prop : falling) {
            if (isWorthCatching(*prop))
                sight.treats.push_back(
                    {prop->getTag(), prop->getDrawPosition(), {0, -prop->getFallSpeed() * kStepsPerSecond}});
        }
    };
    notice(model().getProps());
    notice(model().getCoins());
    return sight;
}

// The mind.

float Bot::chooseSpot(const Sight& sight) {
    std::optional<Landing> first;
    for (const Thing& ball : sight.balls) {
        const std::optional<Landing> landing = spotUnderBall(ball);
        if (landing && (!first || landing->seconds < first->seconds)) first = landing;
    }
    if (const std::optional<float> treat = spotUnderTreat(sight, first)) return *treat;
    if (first) return first->x;
    // Wait halfway between the middle and the ball.
    return sight.balls.empty() ? paddleX() : (field::centerX() + sight.balls.front().position.x) / 2;
}

/// Nothing for a ball that is not on its way to the paddle. Bricks in its way are not foreseen.
std::optional<Bot::Landing> Bot::spotUnderBall(const Thing& ball) {
    const float height = ball.position.y - model().getBallRestY();
    const float seconds = ball.velocity.y < 0 ? height / -ball.velocity.y : -1;
    if (seconds < 0) {
        guesses_.erase(ball.tag);
        return std::nullopt;
    }
    if (!guesses_.contains(ball.tag)) guesses_[ball.tag] = makeGuess();
    const Guess& guess = guesses_[ball.tag];

    const float straightOn = ball.position.x + ball.velocity.x * seconds;
    const float x = betweenWalls(straightOn);
    const float flight = std::min(seconds * ball.velocity.length(), field::kWidth);
    const float error =
        kLeastError + kErrorPerUnit * flight + (std::abs(x - straightOn) > 1 ? kErrorOffWall : 0);
    const float slope = (guess.aimedAt.x - x) / (guess.aimedAt.y - model().getBallRestY());
    const float offset = std::clamp(slope * kDiagonalOffset, -kBoldestOffset, kBoldestOffset);
    return Landing{seconds - kReactionSeconds, x + guess.misjudgement * error - offset};
}

/// The first power-up, or else coin, that can be fetched without risking the ball.
std::optional<float> Bot::spotUnderTreat(const Sight& sight, const std::optional<Landing>& ball) {
    const float reach = model().getBar().getBarSize().width / 2;
    const auto secondsBetween = [=](float a, float b) {
        return std::max(std::abs(a - b) - reach, 0.0f) / kHandSpeed;
    };
    for (const auto& [tag, position, velocity] : sight.treats) {
        const float seconds = (position.y - model().getBallRestY()) / -velocity.y - kReactionSeconds;
        if (seconds < secondsBetween(paddleX(), position.x)) continue;
        if (!ball || seconds + secondsBetween(position.x, ball->x) + kSafetySeconds < ball->seconds)
            return position.x;
    }
    return std::nullopt;
}

Bot::Guess Bot::makeGuess() {
    const float factor = random_.next() < kLapseChance ? kLapseFactor : 1;
    return {factor * bellCurve(), chooseBrick()};
}

/// Any of those that the goal asks for.
Vec2 Bot::chooseBrick() {
    std::vector<Vec2> wanted;
    for (const auto& brick : model().getGrids()) {
        if (isWanted(*brick)) wanted.push_back(brick->getCenter());
    }
    if (wanted.empty()) return {field::centerX(), field::top()};
    return wanted[random_.below(static_cast<int>(wanted.size()))];
}

float Bot::bellCurve() {
    const double radius = std::sqrt(-2 * std::log(1 - random_.next()));
    return static_cast<float>(radius) * std::cos(radians(random_.between(0, 360)));
}

// The thumb.

void Bot::movePaddleToward(float x) {
    if (!thumb_) {
        thumb_ = {field::centerX() + (paddleX() - field::centerX()) / kPaddlePerThumb, field::barLine()};
        game_.press(*thumb_);
    }
    const float travel = field::kWidth / 2 + kPaddleOverhang - model().getBar().getBarSize().width / 2;
    const float way = std::clamp(x, field::centerX() - travel, field::centerX() + travel) - paddleX();
    constexpr float kLongestStep = kHandSpeed / kStepsPerSecond;
    thumb_->x += std::clamp(way * kHandEase, -kLongestStep, kLongestStep) / kPaddlePerThumb;
    game_.moveTo(*thumb_);
}

void Bot::launchWhenReady(const Sight& sight) {
    stepsResting_ = sight.isBallResting ? stepsResting_ + 1 : 0;
    if (stepsResting_ < kStepsBeforeLaunch) return;
    stepsResting_ = 0;
    game_.release();
    game_.press(*std::exchange(thumb_, std::nullopt));
    game_.release();
}

}  // namespace playtest
