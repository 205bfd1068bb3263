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

// Dead bricks go before the movers step, and the win is looked for last, so a brick that dies in
// this frame's ball step can still end the level in the same frame.
void GameScene::updateGrid(float dt) {
    const bool boardCleared = retireDeadBricks();
    for (const MoveGrid* mover : gameData->getMoveGrids()) stepMover(*mover, dt);

    // An earlier step of this frame may have lost the level.
    if (isLost || isLaserRunning || !(boardCleared || isGoalMet())) return;
    // A level won by its goal may have bricks standing. They pay out here because gameVictory
    // settles the results and then removes them.
    for (const Grid* brick : gameData->getGrids()) {
        if (brick->gridIsValid()) gameData->payOut(*brick);
    }
    gameVictory();
}

// Returns true when no brick but grey ones is left in play, which includes an empty list, or as
// soon as a dead cake turns up.
bool GameScene::retireDeadBricks() {
    bool cleared = true;
    for (const Grid* brick : gameData->getLiveGrids()) {
        if (!brick->gridIsValid()) continue;
        if (brick->isInPlay() && !isGrayType(brick->getGridType())) cleared = false;
        // This comes before the death check, so a brick still turns movers in the step that
        // retires it.
        turnMoversAt(*brick);
        if (!brick->hasDied()) continue;
        // The cake is the level, whatever else still stands.
        if (brick->isCake()) return true;
        retire(*brick);
    }
    return cleared;
}

// The target count needs the brick's type and the view needs its tag, so both are served before
// the model retires the brick.
void GameScene::retire(const Grid& brick) {
    refreshTarget(&brick);
    gameLayer->removeGrid(brick.getTag());
    gameData->retireGrid(brick);
}

void GameScene::turnMoversAt(const Grid& brick) {
    for (const MoveGrid* mover : gameData->getMoveGrids()) {
        if (!mover->isMoving()) continue;
        // Only the middles of the mover's two ends are tested, not its whole box. A mover 80 wide
        // with its centre at x 200 is tested at 160 and 240, so a brick that merely brushes its
        // long side does not turn it.
        const Vec2 toEnd =
            mover->movesAcross() ? Vec2{mover->getGridWidth() / 2, 0} : Vec2{0, mover->getGridHeight() / 2};
        const Rect box = brick.getBoundingBox();
        if (box.contains(mover->getCenter() - toEnd) || box.contains(mover->getCenter() + toEnd)) {
            gameData->turnMover(*mover, brick.getGridIndex());
        }
    }
}

void GameScene::stepMover(const MoveGrid& mover, float dt) {
    for (const MoveGrid* other : gameData->getMoveGrids()) {
        // Each mover looks only after itself here: in an overlapping pair, the other one is
        // handled in its own step.
        if (other == &mover || !mover.getBoundingBox().intersects(other->getBoundingBox())) continue;
        gameData->turnMoverFrom(mover, *other);
    }
    if (!mover.isMoving()) return;
    gameData->checkMoveGridBound(&mover);
    gameData->moveMover(mover, dt);
    gameLayer->moveGrid(mover.getTag(), mover.getCenter());
}

bool GameScene::isGoalMet() const {
    // In this mode the score plays no part, and an empty target list counts as met.
    if (targetsMode_)
        return std::ranges::all_of(targets, [](const Target& target) { return target.count <= 0; });
    // A score goal has to be hit exactly.
    return targetScore_ != kNoTargetScore && score == targetScore_;
}

void GameScene::zhadanGrid(const Grid* bomb) {
    playSound(ManageMusic::soundZhadan);
    if (bomb->getGridIndex() < 0 || bomb->getGridIndex() >= field::kCells) return;
    const GridPos center = GameData::getGridPosByIndex(bomb->getGridIndex());
    for (const GridPos& step : kNeighbours) {
        // Only the column is checked here, since a row off the board gives a cell number that
        // setGridDead rejects. For a bomb in column 0, three of the eight steps are skipped and
        // five remain.
        const int column = center.column + step.column;
        if (column < 0 || column >= field::kColumns) continue;
        setGridDead(bomb->getCenter(), GameData::getGridIndex(column, center.row + step.row));
    }
}

void GameScene::setGridDead(Vec2 origin, int cell) {
    if (cell < 0 || cell >= std::ssize(gameData->getGrids())) return;
    const Grid& brick = *gameData->getGrids()[cell];
    // Bricks that are already dead are passed over, so two blasts cannot score the same brick
    // twice.
    if (brick.hasDied() || !brick.gridIsValid()) return;
    if (!brick.isGrayBrick()) addplayerScores(brick.remainingScore());
    gameData->blowUp(cell, origin);
}

// Pays out and retires the valid bricks at once, grey ones included, instead of leaving them to
// updateGrid.
void GameScene::GoJiGuang() {
    isBoardBlasted_ = true;
    for (const Grid* brick : gameData->getGrids()) {
        if (!brick->gridIsValid()) continue;
        gameData->payOut(*brick);
        retire(*brick);
    }
}

void GameScene::removeGrids() {
    for (const Grid* brick : gameData->getLiveGrids()) {
        if (brick->getTag() > 0) gameLayer->removeGrid(brick->getTag());
    }
    gameData->clearGrids();
}

// Differs from removeGrids only in the view call, deleteGrid in place of removeGrid. Bricks
// without a positive tag are skipped in the view but still leave the model.
void GameScene::clearGrids() {
    for (const Grid* brick : gameData->getLiveGrids()) {
        if (brick->getTag() > 0) gameLayer->deleteGrid(brick->getTag());
    }
    gameData->clearGrids();
}
