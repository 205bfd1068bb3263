// The bricks' step of the frame loop, which also finds out that a level is won, and their explosions.

#include <algorithm>

#include "core/Screens.h"
#include "level/GameScene.h"
#include "playfield/GameData.h"
#include "playfield/GameLayer.h"

using namespace engine;

namespace {

constexpr GridPos kNeighbours[] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}, {0, -1}, {-1, 0}, {-1, -1}, {-1, 1}};

}  // namespace

void GameScene::gridOnHited(int tag, int type) {
    isCakeType(type) ? gameLayer->bossGridOnHited(tag, type) : gameLayer->gridOnHited(tag, type);
}

void GameScene::updateGrid(float dt) {
    const bool boardCleared = retireDeadBricks();
    for (const auto& mover : gameData->getMoveGrids()) stepMover(*mover, dt);

    // An earlier step of this frame may have lost the level.
    if (isLost || isLaserRunning || !(boardCleared || isGoalMet())) return;
    for (const auto& brick : gameData->getGrids()) {
        if (brick->gridIsValid()) brick->setVictory();
    }
    gameVictory();
}

bool GameScene::retireDeadBricks() {
    bool cleared = true;
    for (Grid* brick : gameData->getLiveGrids()) {
        if (!brick->gridIsValid()) continue;
        if (brick->isLive && !isGrayType(brick->gridType)) cleared = false;
        turnMoversAt(*brick);
        if (!brick->isDead) continue;
        // The cake is the level, whatever else still stands.
        if (brick->isBossGrid) return true;
        retire(*brick);
    }
    return cleared;
}

void GameScene::retire(Grid& brick) {
    refreshTarget(&brick);
    gameLayer->removeGrid(brick.tag);
    gameData->setGridDead(brick.gridIndex);
    brick.resetGrid();
}

void GameScene::turnMoversAt(const Grid& brick) {
    for (const auto& mover : gameData->getMoveGrids()) {
        if (!mover->isAct) continue;
        const Vec2 toEnd =
            mover->isLandScape ? Vec2{mover->gridWidth / 2, 0} : Vec2{0, mover->gridHeight / 2};
        const Rect box = brick.getBoundingBox();
        if (box.contains(mover->center - toEnd) || box.contains(mover->center + toEnd)) {
            mover->setReverse(brick.gridIndex);
        }
    }
}

void GameScene::stepMover(MoveGrid& mover, float dt) {
    for (const auto& other : gameData->getMoveGrids()) {
        if (other.get() == &mover || !mover.getBoundingBox().intersects(other->getBoundingBox())) continue;
        mover.isLandScape ? mover.setReverseX(other->tag, 0) : mover.setReverseY(other->tag, 0);
    }
    if (!mover.isAct) return;
    gameData->checkMoveGridBound(&mover);
    mover.update(dt);
    mover.center = mover.origin + Size{mover.gridWidth, mover.gridHeight}.center();
    gameLayer->moveGrid(mover.tag, mover.center);
}

bool GameScene::isGoalMet() const {
    if (targetsMode_)
        return std::ranges::all_of(targets, [](const Target& target) { return target.count <= 0; });
    // A score goal has to be hit exactly.
    return targetScore_ != kNoTargetScore && score == targetScore_;
}

void GameScene::zhadanGrid(const Grid* bomb) {
    playSound(ManageMusic::soundZhadan);
    if (bomb->gridIndex < 0 || bomb->gridIndex >= field::kCells) return;
    const GridPos center = GameData::getGridPosByIndex(bomb->gridIndex);
    for (const GridPos& step : kNeighbours) {
        const int column = center.column + step.column;
        if (column < 0 || column >= field::kColumns) continue;
        setGridDead(bomb->center, GameData::getGridIndex(column, center.row + step.row));
    }
}

void GameScene::setGridDead(Vec2 origin, int cell) {
    if (cell < 0 || cell >= std::ssize(gameData->getGrids())) return;
    Grid& brick = *gameData->getGrids()[cell];
    if (brick.isDead || !brick.gridIsValid()) return;
    if (!brick.isGray) addplayerScores(brick.remainingScore());
    brick.gridIsDead();
    brick.setGridDead(kDeadByBomb);
    brick.boomOrigin = origin;
}

void GameScene::GoJiGuang() {
    isBoardBlasted_ = true;
    for (const auto& brick : gameData->getGrids()) {
        if (!brick->gridIsValid()) continue;
        brick->setVictory();
        retire(*brick);
    }
}

void GameScene::removeGrids() {
    for (const Grid* brick : gameData->getLiveGrids()) {
        if (brick->tag > 0) gameLayer->removeGrid(brick->tag);
    }
    gameData->clearGrids();
}

void GameScene::clearGrids() {
    for (const Grid* brick : gameData->getLiveGrids()) {
        if (brick->tag > 0) gameLayer->deleteGrid(brick->tag);
    }
    gameData->clearGrids();
}
