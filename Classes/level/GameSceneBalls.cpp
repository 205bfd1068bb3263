// The paddle, and the balls and bullets that fly in a level.

#include <utility>

#include "core/Screens.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "level/GameScene.h"
#include "playfield/GameData.h"
#include "playfield/GameLayer.h"

using namespace engine;

namespace {

/// A wormhole takes a ball whose edge comes this close to its centre.
constexpr float kWormHoleReach = 5;
/// Walls, steel and wormholes can pass a ball round for ever. One that has been idle for this long comes
/// off them a little askew.
constexpr float kLoopSeconds = 5;
constexpr float kLargestTwist = 25;
/// A smaller change of heading is no bounce.
constexpr float kSmallestBounce = 0.05f;
constexpr float kBulletPower = 0.5f;

bool isOnField(const Ball& ball) {
    return ball.isInUse && ball.tag >= 0;
}

}  // namespace

bool GameScene::containsControlBar(Vec2 point) const {
    return gameLayer->containsControlBar(point);
}

void GameScene::controlBarMoveBy(Vec2 offset) {
    gameData->controlBarMoveBy(offset);
    gameLayer->moveControlBar(gameData->getBar().position);
    if (!gameData->isBallWaiting()) return;
    for (const Ball* ball : playerBalls()) gameLayer->moveBall(ball->tag, 0);
}

void GameScene::setRoleScaleAndAnimation(int dragX) {
    gameLayer->setRoleScaleAndAnimation(dragX);
}

void GameScene::setRolePlayIndex(int index) {
    gameLayer->setRolePlayIndex(index);
}

void GameScene::shoot() {
    gameData->shoot();
}

void GameScene::resetBall() {
    clearBallOnLayer();
    Ball& ball = *gameData->resetBall();
    gameLayer->moveControlBar(gameData->getBar().position);
    bindSprite(ball, gameLayer->addBall(ball.position));
    showSpareLives();
    setTimeScale(1);
    if (isFireBallPending) gameLayer->addFireEffect(ball.tag);
    if (hasLongBar) gameData->MakeBarLonger(true);
}

Ball* GameScene::addBallAt(Vec2 point, BallType type) {
    Ball* ball = gameData->addDefaultBall();
    ball->ballType = type;
    ball->position = ball->lastPosition = point;
    return ball;
}

void GameScene::bindSprite(Ball& ball, int tag) {
    ball.tag = tag;
    ball.node = gameLayer->findChild(tag);
    ball.isInUse = true;
}

void GameScene::fireBullet(Ball& bullet, int tag, Vec2 direction) {
    bindSprite(bullet, tag);
    bullet.setAttackPower(kBulletPower);
    bullet.setDelta(direction.x, direction.y);
    bullet.shoot(kHitNothing, direction);
    playSound(ManageMusic::soundZidan);
}

std::vector<Ball*> GameScene::ballsOnField() const {
    std::vector<Ball*> found;
    for (const auto& ball : gameData->getBalls()) {
        if (isOnField(*ball)) found.push_back(ball.get());
    }
    return found;
}

std::vector<Ball*> GameScene::playerBalls() const {
    std::vector<Ball*> found = ballsOnField();
    std::erase_if(found, [](const Ball* ball) { return ball->ballType != kBallNormal; });
    return found;
}

void GameScene::updateBall(float dt) {
    if (gameData->getBalls().empty()) return;
    bool allLost = true;
    for (Ball* ball : ballsOnField()) {
        if (!ball->isDead && ball->ballType == kBallNormal) allLost = false;
        stepBall(*ball, dt);
    }
    if (!allLost || isAsGoodAsWon()) return;
    clearBallOnLayer();
    clearProps();
    clearGolds();
    subLife();
}

void GameScene::readBody(Ball& ball) {
    ball.position = ball.node->position();
    ball.delta = ball.node->body()->velocity().normalized();
}

void GameScene::stepBall(Ball& ball, float dt) {
    const Vec2 lastHeading = ball.delta;
    readBody(ball);
    ball.idleSeconds += dt;
    if (ball.delta.distance(lastHeading) > kSmallestBounce) breakLoop(ball);
    // Bullets fly on while a new ball waits on the paddle.
    const bool flies = gameData->isBallWaiting() ? ball.isBullet() : !isLaserRunning;
    if (flies && !ball.isDead) {
        gameData->checkCollision(&ball);
        ball.update();
        isOnWormHole(ball);
        ball.isBullet() ? gameLayer->moveBullet(ball.tag) : gameLayer->moveBall(ball.tag, ball.totalSpeed());
    }
    if (!ball.isDead) return;
    ball.isBullet() ? gameLayer->removeBullet(ball.tag) : gameLayer->removeBall(ball.tag);
    ball.resetBall();
}

void GameScene::isOnWormHole(Ball& ball) {
    if (!hasWormHoles_) return;
    for (int hole : {0, 1}) {
        if (ball.position.distance(wormHoleCells_[hole]) > ball.ballRadius + kWormHoleReach) continue;
        // A ball that has just come out has to get clear before it can go back.
        if (std::exchange(ball.inWormHole, true)) return;
        ball.position = wormHoleCells_[1 - hole];
        gameLayer->moveNode(ball.tag, ball.position);
        gameLayer->scaleWormHole(hole + 1);
        breakLoop(ball);
        return;
    }
    ball.inWormHole = false;
}

void GameScene::breakLoop(Ball& ball) {
    if (ball.idleSeconds < kLoopSeconds || ball.isBullet() || ball.isStoped) return;
    const float twist = gameRandom().between(-kLargestTwist, kLargestTwist);
    ball.delta = Affine::place({}, twist, {1, 1}).apply(ball.delta);
    gameLayer->setBallShoot(ball.tag, ball.delta, ball.totalSpeed());
}

void GameScene::stopAllBalls() {
    for (const Ball* ball : ballsOnField()) {
        if (!ball->isStoped) gameLayer->setBallNewDirection(ball->tag, {});
    }
}

void GameScene::clearBallOnLayer() {
    for (Ball* ball : ballsOnField()) {
        gameLayer->removeBall(ball->tag);
        ball->isInUse = false;
    }
}

void GameScene::clearBalls() {
    clearBallOnLayer();
    gameData->clearBalls();
}
