// What each pair of objects does when it meets.

#include "core/Screens.h"
#include "playfield/GameData.h"
#include "playfield/GameLayer.h"

using namespace engine;

GameData::Contact GameData::BallAndGrid(int ballIndex, int cell) {
    Ball* ball = balls[ballIndex].get();
    Grid* brick = grids[cell].get();
    const bool burnsThrough = fireBallOn && !isCakeType(brick->gridType);
    playSound(ManageMusic::soundZhuangji);
    addGridEffect(ball, brick);
    if (!brick->isGray) ball->idleSeconds = 0;
    brick->gridIsHited(ball, burnsThrough);
    if (burnsThrough) return kPassThrough;
    ball->lastHitId = brick->gridIndex;
    return kCollide;
}

GameData::Contact GameData::BulletAndGrid(int ballIndex, int cell) {
    Ball* bullet = balls[ballIndex].get();
    playSound(ManageMusic::soundZhuangji);
    bullet->isDead = true;
    view().addBulletEffect(bullet->position);
    grids[cell]->gridIsHited(bullet, false);
    bullet->lastHitId = grids[cell]->gridIndex;
    return kCollide;
}

GameData::Contact GameData::BallAndWorld(int ballIndex) {
    Ball& ball = *balls[ballIndex];
    ball.lastHitId = kHitTop;
    if (ball.isBullet()) ball.isDead = true;
    if (ball.isStoped) launch(ball);
    return kCollide;
}

GameData::Contact GameData::BallAndBar(int ballIndex) {
    Ball& ball = *balls[ballIndex];
    if (ball.lastHitId == kHitBar) {
        const bool isComingBack = ball.delta.y < 0 && ball.position.y > bar->position.y;
        if (!isComingBack) return kPassThrough;
        ball.lastHitId = kHitNothing;
    }
    if (ball.ballType != kBallNormal) return kCollide;

    playSound(ManageMusic::soundZhuangji);
    ball.ballExtraSpeed = 0;
    if (ball.isStoped) return kCollide;
    if (stickyBarOn) {
        catchOnBar(ball);
        return kPassThrough;
    }
    view().addGridEffect(ball.position);
    ball.controlBarCollision(bar.get());
    view().addBarEffect(false, ball.tag);
    return kCollide;
}

void GameData::catchOnBar(Ball& ball) {
    ball.stopBall(bar.get());
    ball.position.y = ballRestY;
    view().setBallShoot(ball.tag, ball.delta, ball.totalSpeed());
    view().moveNode(ball.tag, ball.position);
    view().addBarEffect(true, ball.tag);
}

GameData::Contact GameData::BallAndMonster(int ballIndex, int monsterIndex) {
    Ball* ball = balls[ballIndex].get();
    if (ball->isStoped) return kPassThrough;
    GridBall* monster = monsters[monsterIndex].get();
    monster->isOnHited(ball);
    ball->lastHitId = monster->tag;
    monster->lastHitId = ball->tag;
    if (ball->isBullet()) ball->isDead = true;
    return kCollide;
}

GameData::Contact GameData::BallAndMoveGrid(int ballIndex, int moveGridIndex) {
    Ball* ball = balls[ballIndex].get();
    MoveGrid* brick = moveGrids[moveGridIndex].get();
    brick->setAct(ball->tag);
    ball->lastHitId = brick->tag;
    if (ball->ballType == kBallPetBullet) {
        addBulletEffect(ball, brick);
        ball->isDead = true;
    } else if (ball->ballType == kBallNormal) {
        playSound(ManageMusic::soundZhuangji);
        addGridEffect(ball, brick);
    }
    return kCollide;
}

GameData::Contact GameData::BallAndGridBall(int ballIndex, int gridBallIndex) {
    Ball* ball = balls[ballIndex].get();
    if (ball->isStoped) return kPassThrough;
    GridBall* gridBall = gridBalls[gridBallIndex].get();
    gridBall->isOnHited(ball);
    ball->lastHitId = gridBall->contactId;
    gridBall->lastHitId = ball->tag;
    return kCollide;
}

GameData::Contact GameData::GridBallAndBar(int gridBallIndex) {
    GridBall& gridBall = *gridBalls[gridBallIndex];
    if (gridBall.ballType == kBallMaoZi) gridBall.isDead = true;
    return kCollide;
}

GameData::Contact GameData::GridAndMoveGrid(int cell, int moveGridIndex) {
    moveGrids[moveGridIndex]->setReverse(grids[cell]->gridIndex);
    return kCollide;
}

GameData::Contact GameData::MoveGridAndMoveGrid(int first, int second) {
    moveGrids[first]->setReverse(moveGrids[second]->gridIndex);
    moveGrids[second]->setReverse(moveGrids[first]->gridIndex);
    return kCollide;
}

GameData::Contact GameData::MonsterAndGrid(int monsterIndex, int cell) {
    monsters[monsterIndex]->lastHitId = grids[cell]->gridIndex;
    return kCollide;
}

GameData::Contact GameData::MonsterAndMonster(int first, int second) {
    monsters[first]->lastHitId = monsters[second]->tag;
    monsters[second]->lastHitId = monsters[first]->tag;
    return kCollide;
}

GameData::Contact GameData::MonsterAndBar(int monsterIndex) {
    monsters[monsterIndex]->lastHitId = kHitBar;
    return kCollide;
}

void GameData::addGridEffect(const Ball* ball, const Grid* brick) {
    if (ball->lastHitId != brick->gridIndex) view().addGridEffect(ball->position);
}

void GameData::addBulletEffect(const Ball* ball, const Grid* brick) {
    if (ball->lastHitId == brick->gridIndex) return;
    view().addBulletEffect({ball->position.x, brick->getBoundingBox().y});
}
