// Building the model: its cells, and every object in it.

#include "playfield/GameData.h"

#include "core/BigLevelDict.h"
#include "core/Screens.h"
#include "level/GameScene.h"
#include "playfield/GameLayer.h"

using namespace engine;

namespace {

/// Between the paddle's centre and the underside of a resting ball.
constexpr float kRestGap = 5;
constexpr float kMoveGridUnitWidth = 64;

template <class T>
T* append(std::vector<std::unique_ptr<T>>& objects, GameScene& scene) {
    return objects.emplace_back(std::make_unique<T>(scene)).get();
}

void placeBrick(Grid& brick, Vec2 lowerLeft, Size size) {
    brick.gridWidth = size.width;
    brick.gridHeight = size.height;
    brick.origin = lowerLeft;
    brick.center = lowerLeft + size.center();
}

void bringToLife(Grid& brick, int tag, int width, int height) {
    brick.isDead = false;
    brick.isLive = true;
    brick.tag = tag;
    brick.cellsWide = width;
    brick.cellsHigh = height;
}

Size sizeOf(Size unit, int width, int height) {
    return {unit.width * static_cast<float>(width), unit.height * static_cast<float>(height)};
}

void placeGridBall(GridBall& ball, Vec2 point, int tag, BallType kind, int radius) {
    ball.setType(kind);
    ball.tag = tag;
    ball.contactId = GridBall::kContactIdBase + tag;
    ball.position = ball.lastPosition = point;
    if (radius != 0) ball.ballRadius = static_cast<float>(radius);
}

template <class Drop>
void removeSpent(std::vector<std::unique_ptr<Drop>>& drops) {
    std::erase_if(drops, [](const auto& drop) { return drop->tag < 0; });
}

/// A chapter that names none leaves the cake as tough as any brick of its size.
int cakeHitPoints(int fallback) {
    const auto* chapter =
        BigLevelDict::getInstance()->getLevelConfig(hub()->getMapNum(hub()->getCurrentLevel()));
    return chapter && chapter->bossHP > 0 ? chapter->bossHP : fallback;
}

}  // namespace

GameData::GameData(GameScene& scene)
    : ballRestY(barY + field::kBallRadius + kRestGap),
      longBarTime(hub()->getCrrentPropData(kPropLongBar)),
      shortBarTime(longBarTime),
      bottomLineTime(hub()->getCrrentPropData(kPropSafetyLine)),
      fireBallTime(hub()->getCrrentPropData(kPropFireBall)),
      stickyBarTime(hub()->getCrrentPropData(kPropStickyBar)),
      petShotTime(static_cast<float>(hub()->getPetTime()[hub()->getCurrentPet() - 1])),
      magnetTime(hub()->getCrrentPropData(kPropMagnet)),
      scene_(scene) {
    bar->init({field::centerX(), barY});
}

GameLayer& GameData::view() const {
    return *scene_.getGameLayer();
}

void GameData::reset() {
    ballWaiting = false;
    gridType.fill(kGridEmpty);
    clearBalls();
    centerBar();
}

Vec2 GameData::getGridShowPosition(int column, int row) const {
    const Size offset = sizeOf(field::kCell, column, row);
    return {gridBeginX + offset.width, gridBeginY + offset.height};
}

Vec2 GameData::getGridShowPosition(const GridPos& pos) const {
    return getGridShowPosition(pos.column, pos.row);
}

GridPos GameData::getWithinGridPos(Vec2 point) const {
    if (point.x < gridBeginX || point.y < gridBeginY) return {-1, -1};
    return {static_cast<int>((point.x - gridBeginX) / field::kCell.width),
            static_cast<int>((point.y - gridBeginY) / field::kCell.height)};
}

int GameData::setGridType(int column, int row, GridType type) {
    const int cell = getGridIndex(column, row);
    gridType[cell] = type;
    return cell;
}

Grid* GameData::initSingleGrid(int cell, int tag, int width, int height) {
    const GridType type = gridType[cell];
    Grid* brick = append(grids, scene_);
    brick->gridIndex = cell;
    if (type == kGridEmpty) {
        brick->gridType = type;
        placeBrick(*brick, getGridShowPosition(cell), field::kCell);
        return brick;
    }

    bringToLife(*brick, tag, width, height);
    placeBrick(*brick, getGridShowPosition(cell), sizeOf(field::kCell, width, height));
    brick->isBossGrid = isCakeType(type);
    brick->setCurHP(brick->isBossGrid ? cakeHitPoints(width * height) : width * height);
    brick->setGridType(type);
    liveGrids.push_back(brick);
    return brick;
}

Grid* GameData::addBossGrid(int cell, int tag, int width, int height) {
    Grid* block = grids[cell].get();
    bringToLife(*block, tag, 1, 1);
    placeBrick(*block, getGridShowPosition(cell), field::kCell);
    block->setCurHP(width * height);
    block->gridType = gridType[cell] = kGridBossBlock;
    liveGrids.push_back(block);
    return block;
}

MoveGrid* GameData::addMoveGrid(Vec2 lowerLeft, int tag, int width, int height) {
    MoveGrid* brick = append(moveGrids, scene_);
    brick->isMoveGrid = true;
    bringToLife(*brick, tag, width, height);
    placeBrick(*brick, lowerLeft, sizeOf({kMoveGridUnitWidth, field::kCell.height}, width, height));
    return brick;
}

Ball* GameData::resetBall() {
    ballWaiting = true;
    clearBalls();
    centerBar();
    Ball* ball = append(balls, scene_);
    ball->isStoped = true;
    ball->setPosition({bar->position.x, ballRestY});
    return ball;
}

Ball* GameData::addDefaultBall() {
    Ball* ball = append(balls, scene_);
    ball->setDelta(0, 1);
    return ball;
}

GridBall* GameData::addGridBall(const Grid* brick, int tag, GridType brickType, int radius) {
    GridBall* ball = append(gridBalls, scene_);
    placeGridBall(*ball, brick->center, tag, brickType == kGridMaoZi ? kBallMaoZi : kBallCcd, radius);
    if (brick->deadType == kDeadByBomb) ball->setBoomedDelta(brick->boomOrigin);
    return ball;
}

GridBall* GameData::addMonsterBall(Vec2 point, int tag, BallType kind, int radius) {
    GridBall* monster = append(monsters, scene_);
    placeGridBall(*monster, point, tag, kind, radius);
    return monster;
}

GameProp* GameData::createProp(int tag, Vec2 point, int id, Size size) {
    GameProp* prop = append(props, scene_);
    prop->tag = tag;
    prop->propId = id;
    prop->position = prop->drawPosition = point;
    if (size != Size{}) prop->propSize = size;
    return prop;
}

CGameGold* GameData::createGold(int tag, Vec2 point, GoldType value) {
    CGameGold* coin = append(golds, scene_);
    coin->tag = tag;
    coin->position = coin->drawPosition = point;
    if (value == kGold10 || value == kGold50 || value == kGold500) coin->goldValue = value;
    return coin;
}

void GameData::clearBalls() {
    balls.clear();
    view().resetBall();
}

void GameData::clearGridBalls() {
    gridBalls.clear();
    view().resetGridBall();
}

void GameData::removeSpentProps() {
    removeSpent(props);
}

void GameData::removeSpentGolds() {
    removeSpent(golds);
}

void GameData::clearGrids() {
    liveGrids.clear();
    grids.clear();
    gridType.fill(kGridEmpty);
}
