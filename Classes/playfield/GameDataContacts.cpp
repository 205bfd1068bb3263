// What each pair of objects does when it meets.

#include "core/Screens.h"
#include "playfield/GameData.h"
#include "playfield/GameLayer.h"

using namespace engine;

// Indices are used unchecked, as in the handlers below. A ball that burns through still damages
// the brick but keeps its previous last hit, so the brick is not remembered as touched.
GameData::Contact GameData::BallAndGrid(int ballIndex, int cell) {
    Ball* ball = balls[ballIndex].get();
    Grid* brick = grids[cell].get();
    // Settled before the hit, so whatever the hit does to the brick's type cannot change the
    // answer.
    const bool burnsThrough = fireBallOn && !isCakeType(brick->getGridType());
    playSound(ManageMusic::soundZhuangji);
    // Must come before `noteHit`: the sparks are skipped when the last hit is already this brick.
    addGridEffect(ball, brick);
    // Gray bricks leave the idle count running, so a ball that meets nothing else still counts as
    // idle.
    if (!brick->isGrayBrick()) ball->resetIdle();
    brick->gridIsHited(ball, burnsThrough);
    if (burnsThrough) return kPassThrough;
    ball->noteHit(brick->getGridIndex());
    return kCollide;
}

// A bullet is spent on its first brick and never burns through, even while a fire ball is on.
GameData::Contact GameData::BulletAndGrid(int ballIndex, int cell) {
    Ball* bullet = balls[ballIndex].get();
    playSound(ManageMusic::soundZhuangji);
    bullet->markDead();
    view().addBulletEffect(bullet->getPosition());
    grids[cell]->gridIsHited(bullet, false);
    bullet->noteHit(grids[cell]->getGridIndex());
    return kCollide;
}

GameData::Contact GameData::BallAndWorld(int ballIndex) {
    Ball& ball = *balls[ballIndex];
    ball.noteHit(kHitTop);
    if (ball.isBullet()) ball.markDead();
    // A resting ball that is pushed into the world's edge leaves the paddle at once, on the same
    // path as a normal launch.
    if (ball.isResting()) launch(ball);
    return kCollide;
}

GameData::Contact GameData::BallAndBar(int ballIndex) {
    Ball& ball = *balls[ballIndex];
    if (ball.getLastHitId() == kHitBar) {
        // A ball that has just left the paddle may still touch it, and passes unless it is falling
        // from above the paddle's centre. With the paddle at y 100, a ball at 120 with a delta of
        // -3 counts as a new hit; one at 120 with +3, or at 95 with -3, does not.
        const bool isComingBack = ball.getDelta().y < 0 && ball.getPosition().y > bar->getPosition().y;
        if (!isComingBack) return kPassThrough;
        ball.forgetLastHit();
    }
    if (ball.getBallType() != kBallNormal) return kCollide;

    playSound(ManageMusic::soundZhuangji);
    ball.loseExtraSpeed();
    if (ball.isResting()) return kCollide;
    if (stickyBarOn) {
        catchOnBar(ball);
        // The ball has already been stopped and placed, so the physics must not bounce it as well.
        return kPassThrough;
    }
    view().addGridEffect(ball.getPosition());
    ball.controlBarCollision(bar.get());
    view().addBarEffect(false, ball.getTag());
    return kCollide;
}

void GameData::catchOnBar(Ball& ball) {
    ball.stopBall(bar.get());
    // The height is set before the view is told, so that sprite and model agree: a ball caught at
    // y 96 with a rest height of 110 ends at 110 in both.
    ball.setHeight(ballRestY);
    view().setBallShoot(ball.getTag(), ball.getDelta(), ball.totalSpeed());
    view().moveNode(ball.getTag(), ball.getPosition());
    view().addBarEffect(true, ball.getTag());
}

GameData::Contact GameData::BallAndMonster(int ballIndex, int monsterIndex) {
    Ball* ball = balls[ballIndex].get();
    if (ball->isResting()) return kPassThrough;
    GridBall* monster = monsters[monsterIndex].get();
    // Runs before either side notes the other, so it still sees the previous last hits.
    monster->isOnHited(ball);
    ball->noteHit(monster->getTag());
    monster->noteHit(ball->getTag());
    if (ball->isBullet()) ball->markDead();
    return kCollide;
}

GameData::Contact GameData::BallAndMoveGrid(int ballIndex, int moveGridIndex) {
    Ball* ball = balls[ballIndex].get();
    MoveGrid* brick = moveGrids[moveGridIndex].get();
    brick->setAct(ball->getTag());
    ball->noteHit(brick->getTag());
    // Other kinds of ball only leave their mark on the brick and bounce, without sound or sparks.
    if (ball->getBallType() == kBallPetBullet) {
        addBulletEffect(ball, brick);
        ball->markDead();
    } else if (ball->getBallType() == kBallNormal) {
        playSound(ManageMusic::soundZhuangji);
        addGridEffect(ball, brick);
    }
    return kCollide;
}

GameData::Contact GameData::BallAndGridBall(int ballIndex, int gridBallIndex) {
    Ball* ball = balls[ballIndex].get();
    if (ball->isResting()) return kPassThrough;
    GridBall* gridBall = gridBalls[gridBallIndex].get();
    gridBall->isOnHited(ball);
    ball->noteHit(gridBall->getContactId());
    gridBall->noteHit(ball->getTag());
    return kCollide;
}

GameData::Contact GameData::GridBallAndBar(int gridBallIndex) {
    GridBall& gridBall = *gridBalls[gridBallIndex];
    // Other grid balls just bounce off the paddle.
    if (gridBall.getBallType() == kBallMaoZi) gridBall.markDead();
    return kCollide;
}

GameData::Contact GameData::GridAndMoveGrid(int cell, int moveGridIndex) {
    // Only the moving brick reacts. It turns by the same call as at the field's edges, given a
    // cell's index instead of a wall code.
    moveGrids[moveGridIndex]->setReverse(grids[cell]->getGridIndex());
    return kCollide;
}

GameData::Contact GameData::MoveGridAndMoveGrid(int first, int second) {
    moveGrids[first]->setReverse(moveGrids[second]->getGridIndex());
    moveGrids[second]->setReverse(moveGrids[first]->getGridIndex());
    return kCollide;
}

GameData::Contact GameData::MonsterAndGrid(int monsterIndex, int cell) {
    monsters[monsterIndex]->noteHit(grids[cell]->getGridIndex());
    return kCollide;
}

GameData::Contact GameData::MonsterAndMonster(int first, int second) {
    monsters[first]->noteHit(monsters[second]->getTag());
    monsters[second]->noteHit(monsters[first]->getTag());
    return kCollide;
}

GameData::Contact GameData::MonsterAndBar(int monsterIndex) {
    monsters[monsterIndex]->noteHit(kHitBar);
    return kCollide;
}

void GameData::addGridEffect(const Ball* ball, const Grid* brick) {
    // With 42 as the last hit, brick 42 gives no sparks again until the ball has noted something
    // else.
    if (ball->getLastHitId() != brick->getGridIndex()) view().addGridEffect(ball->getPosition());
}

void GameData::addBulletEffect(const Ball* ball, const Grid* brick) {
    if (ball->getLastHitId() == brick->getGridIndex()) return;
    // The sparks sit on the brick's lower edge, however far the bullet has sunk into it.
    view().addBulletEffect({ball->getPosition().x, brick->getBoundingBox().y});
}
