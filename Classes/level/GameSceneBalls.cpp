// The paddle, and the balls and bullets that fly in a level.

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

// Both tests are needed. Callers hand the tag of a ball chosen here straight to the view, so a
// ball with a negative tag is left out even while its slot is in use.
bool isOnField(const Ball& ball) {
    return ball.isSlotInUse() && ball.getTag() >= 0;
}

}  // namespace

bool GameScene::containsControlBar(Vec2 point) const {
    return gameLayer->containsControlBar(point);
}

// The model moves first, and the view is then given the position the model holds, not the raw
// offset.
void GameScene::controlBarMoveBy(Vec2 offset) {
    gameData->controlBarMoveBy(offset);
    gameLayer->moveControlBar(gameData->getBar().getPosition());
    if (!gameData->isBallWaiting()) return;
    // stepBall does not move the sprite of a player's ball that waits on the paddle, so the sprite
    // has to follow the paddle from here, at speed 0.
    for (const Ball* ball : playerBalls()) gameLayer->moveBall(ball->getTag(), 0);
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
    const Ball& ball = *gameData->resetBall();
    gameLayer->moveControlBar(gameData->getBar().getPosition());
    // This ties the ball to its sprite's tag, so it has to come before the fire effect, which is
    // added by that tag.
    bindSprite(ball, gameLayer->addBall(ball.getPosition()));
    showSpareLives();
    setTimeScale(1);
    if (isFireBallPending) gameLayer->addFireEffect(ball.getTag());
    if (hasLongBar) gameData->MakeBarLonger(true);
}

const Ball* GameScene::addBallAt(Vec2 point, BallType type) {
    return gameData->addBallAt(point, type);
}

void GameScene::bindSprite(const Ball& ball, int tag) {
    gameData->bindSprite(ball, tag, gameLayer->findChild(tag));
}

void GameScene::fireBullet(const Ball& bullet, int tag, Vec2 direction) {
    bindSprite(bullet, tag);
    gameData->fireBullet(bullet, kBulletPower, direction);
    playSound(ManageMusic::soundZidan);
}

// The list is a separate copy of the pointers, so callers can retire balls or take them off the
// field while they walk it. It does not own the balls.
std::vector<const Ball*> GameScene::ballsOnField() const {
    std::vector<const Ball*> found;
    for (const Ball* ball : gameData->getBalls()) {
        if (isOnField(*ball)) found.push_back(ball);
    }
    return found;
}

std::vector<const Ball*> GameScene::playerBalls() const {
    std::vector<const Ball*> found = ballsOnField();
    std::erase_if(found, [](const Ball* ball) { return ball->getBallType() != kBallNormal; });
    return found;
}

void GameScene::updateBall(float dt) {
    // With no balls at all, the loop below would leave allLost true and a life could go.
    if (gameData->getBalls().empty()) return;
    bool allLost = true;
    for (const Ball* ball : ballsOnField()) {
        // This is judged before the ball's own step, so a last ball that dies in that step costs
        // the life on a later call. Bullets and other ball types do not hold off the loss.
        if (!ball->hasDied() && ball->getBallType() == kBallNormal) allLost = false;
        stepBall(*ball, dt);
    }
    if (!allLost || isAsGoodAsWon()) return;
    clearBallOnLayer();
    clearProps();
    clearGolds();
    subLife();
}

void GameScene::stepBall(const Ball& ball, float dt) {
    // Kept from before readBody so that the two headings can be compared. A turn from (0, 1) to
    // (0, -1) is a distance of 2, well over kSmallestBounce, and counts as a bounce.
    const Vec2 lastHeading = ball.getDelta();
    gameData->readBody(ball);
    gameData->countIdle(ball, dt);
    if (ball.getDelta().distance(lastHeading) > kSmallestBounce) breakLoop(ball);
    // Bullets fly on while a new ball waits on the paddle.
    const bool flies = gameData->isBallWaiting() ? ball.isBullet() : !isLaserRunning;
    if (flies && !ball.hasDied()) {
        gameData->checkCollision(&ball);
        gameData->updateBall(ball);
        isOnWormHole(ball);
        ball.isBullet() ? gameLayer->moveBullet(ball.getTag())
                        : gameLayer->moveBall(ball.getTag(), ball.totalSpeed());
    }
    // This stands outside the branch above, so that a ball that died while it was not flying is
    // removed too.
    if (!ball.hasDied()) return;
    ball.isBullet() ? gameLayer->removeBullet(ball.getTag()) : gameLayer->removeBall(ball.getTag());
    gameData->retireBall(ball);
}

void GameScene::isOnWormHole(const Ball& ball) {
    if (!hasWormHoles_) return;
    for (int hole : {0, 1}) {
        // A ball of radius 10 is taken at 15 units or less from the hole's centre.
        if (ball.getPosition().distance(wormHoleCells_[hole]) > ball.getBallRadius() + kWormHoleReach)
            continue;
        // A ball that has just come out has to get clear before it can go back.
        if (ball.isInWormHole()) return;
        gameData->passWormHole(ball, wormHoleCells_[1 - hole]);
        gameLayer->moveNode(ball.getTag(), ball.getPosition());
        gameLayer->scaleWormHole(hole + 1);
        breakLoop(ball);
        return;
    }
    // Reached only when the ball is near neither hole. Dropping the mark any earlier would let the
    // exit hole take the ball straight back.
    gameData->leaveWormHole(ball);
}

void GameScene::breakLoop(const Ball& ball) {
    if (ball.getIdleSeconds() < kLoopSeconds || ball.isBullet() || ball.isResting()) return;
    const float twist = gameRandom().between(-kLargestTwist, kLargestTwist);
    // The twist is applied to the present heading with a scale of 1, so it changes the direction
    // and not the length.
    gameData->turnBall(ball, Affine::place({}, twist, {1, 1}).apply(ball.getDelta()));
    gameLayer->setBallShoot(ball.getTag(), ball.getDelta(), ball.totalSpeed());
}

// Only the view is told to stop, with a zero direction. The model's headings are not changed here.
void GameScene::stopAllBalls() {
    for (const Ball* ball : ballsOnField()) {
        if (!ball->isResting()) gameLayer->setBallNewDirection(ball->getTag(), {});
    }
}

void GameScene::clearBallOnLayer() {
    for (const Ball* ball : ballsOnField()) {
        gameLayer->removeBall(ball->getTag());
        gameData->takeOffField(*ball);
    }
}

// The sprites go first, because their tags are read from the balls that the model then drops.
void GameScene::clearBalls() {
    clearBallOnLayer();
    gameData->clearBalls();
}
