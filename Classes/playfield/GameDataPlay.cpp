// The model in motion: paddle, launch, the lines at the bottom, power-ups and the final figures.

#include <algorithm>

#include "core/Screens.h"
#include "playfield/FieldController.h"
#include "playfield/GameData.h"
#include "playfield/GameLayer.h"

using namespace engine;

namespace {
/// How far the paddle may reach beyond each side of the field.
constexpr float kBarOverhang = 20;
/// Of the score, for each spare life and each step of the time rating.
constexpr float kBonusShare = 0.1f;
constexpr int kGoldPercentByStars[] = {100, 100, 120, 130};
}  // namespace

void GameData::controlBarMoveBy(Vec2 offset) {
    const float inset = bar->getBarSize().width / 2 - kBarOverhang;
    const Vec2 wanted = bar->getPosition() + offset;
    bar->setPosition({std::clamp(wanted.x, field::left() + inset, field::right() - inset), wanted.y});
    for (const auto& ball : balls) {
        if (!ball->isResting()) continue;
        const int x = static_cast<int>(bar->getPosition().x + ball->getStopOffsetX());
        view().moveStopBall(ball->getTag(), x);
        // A launch may follow before the next frame has copied this back from the sprite.
        ball->setX(static_cast<float>(x));
    }
}

void GameData::shoot() {
    ballWaiting = false;
    for (const auto& ball : balls) {
        if (ball->isResting()) launch(*ball);
    }
    if (controller_.takePendingFireBall()) setFireBall(kBoughtFireBallTime);
}

void GameData::launch(Ball& ball) {
    ball.shoot(kHitBar, bar->directionTo(ball.getPosition()));
    ball.launchFromRest();
}

void GameData::checkCollision(const Ball* flying) {
    Ball* ball = &held(*flying);
    if (ball->isResting()) return;
    // A head-on meeting with a monster can take all of a ball's speed, and with it its direction.
    if (ball->getDelta() == Vec2{} && !ball->isBullet()) ball->shoot(kHitNothing, {0, 1});
    newCheckMethod(ball);
}

void GameData::newCheckMethod(Ball* ball) {
    const float lowest = ball->getPosition().y - ball->getBallRadius();
    if (bottomLineOn && lowest <= field::safetyLine()) {
        checkBound(ball, false, kHitSafetyLine);
    } else if (lowest < field::lossLine()) {
        checkBound(ball, false, kHitBottom);
    }
}

void GameData::checkBound(Ball* ball, bool xAxis, HitCode line) {
    if (line == kHitBottom) {
        ball->markDead();
    } else if (!ball->isBullet() && ball->getDelta().y < 0) {
        // The direction decides, not the last hit: a ball that met a wall just after the line is still
        // on it, and must not be turned down again.
        ball->forgetLastHit();
        ball->reverse(line, xAxis);
        playSound(ManageMusic::soundZhuangjiBianyuan);
    }
}

void GameData::checkMoveGridBound(const MoveGrid* moving) {
    MoveGrid* brick = &held(*moving);
    const Rect box = brick->Grid::getBoundingBox();
    if (brick->movesAcross()) {
        if (box.x < field::left()) return brick->setReverse(kHitLeftWall);
        if (box.right() > field::right()) return brick->setReverse(kHitRightWall);
    } else {
        if (box.top() > field::top()) return brick->setReverse(kHitTop);
        // They keep to the grid, however far below it a tall screen puts the paddle.
        if (box.y < field::gridBottom()) return brick->setReverse(kHitBottom);
    }
}

void GameData::addProps(int id) {
    if (id == kPropExtraBalls) controller_.propStopFireBall();
    if (id != kPropSlowBall) controller_.propStopAllTimeProps(id);
    switch (id) {
        case kPropLongBar: return MakeBarLonger(true);
        case kPropExtraBalls: return addBall();
        case kPropSafetyLine: return addBottomLine();
        case kPropFireBall: return setFireBall(fireBallTime);
        case kPropStickyBar: return stopBallOnBar();
        case kPropPetShooting: return chongwusheji();
        case kPropSlowBall: return changeBallSpeed(false);
        case kPropShortBar: return MakeBarLonger(false);
        case kPropMagnet: return AddCiTie();
        default: return;
    }
}

void GameData::MakeBarLonger(bool longer) {
    controller_.propMakeBarLonger(longer);
}

void GameData::addBall() {
    controller_.propIncreaseBallNum();
}

void GameData::addBottomLine() {
    bottomLineOn = true;
    controller_.propAddBottomLine();
}

void GameData::setFireBall(float seconds) {
    controller_.propFireBall(hub()->getCurrentRole() == kRoleMango ? 2 * seconds : seconds);
    fireBallOn = true;
}

void GameData::stopBallOnBar() {
    controller_.propStopBallOnBar();
    stickyBarOn = true;
}

void GameData::chongwusheji() {
    controller_.propChongwuSheji();
}

void GameData::changeBallSpeed(bool faster) {
    controller_.propChangeBallSpeed(faster);
}

void GameData::AddCiTie() {
    controller_.propCiTie();
}

void GameData::resetProp() {
    longBarOn = bottomLineOn = fireBallOn = stickyBarOn = false;
}

void GameData::startBarChange(bool longer, float scale) {
    if (longBarOn || shortBarOn) return;
    (longer ? longBarOn : shortBarOn) = true;
    bar->setBarScale(scale);
    bar->setBarLonger();
}

void GameData::endBarChange() {
    bar->resetBarData();
    longBarOn = shortBarOn = false;
}

bool GameData::startSpeedChange(bool faster) {
    if (slowBallOn || fastBallOn) return false;
    (faster ? fastBallOn : slowBallOn) = true;
    return true;
}

void GameData::endMagnet() {
    for (const auto& coin : golds) coin->setPulled(false);
    magnetOn = false;
}

int GameData::getStars(int score, const std::array<int, 3>& thresholds) {
    const auto firstMissed = std::ranges::find_if(thresholds, [score](int needed) { return score < needed; });
    return static_cast<int>(firstMissed - thresholds.begin());
}

int GameData::getScores(int score, int lives, int timeRating) {
    const float factor =
        1 + kBonusShare * static_cast<float>(lives - 1) + kBonusShare * static_cast<float>(timeRating - 1);
    return static_cast<int>(static_cast<float>(score) * factor);
}

int GameData::getGolds(int levelGold, int stars) {
    return levelGold * kGoldPercentByStars[stars] / 100;
}
