// Building the model: its cells, and every object in it.

#include "playfield/GameData.h"

#include <stdexcept>
#include <type_traits>

#include "core/BigLevelDict.h"
#include "core/Screens.h"
#include "playfield/FieldController.h"
#include "playfield/GameLayer.h"

using namespace engine;

namespace {

/// Between the paddle's centre and the underside of a resting ball.
constexpr float kRestGap = 5;
constexpr float kMoveGridUnitWidth = 64;

// Builds the object with the model if its constructor takes one, otherwise with the controller
// alone. The vector owns it through a pointer, so the returned address stays good while the vector
// grows, until the object is erased.
template <class T>
T* append(std::vector<std::unique_ptr<T>>& objects, FieldController& controller, GameData& model) {
    if constexpr (std::is_constructible_v<T, FieldController&, GameData&>) {
        return objects.emplace_back(std::make_unique<T>(controller, model)).get();
    } else {
        return objects.emplace_back(std::make_unique<T>(controller)).get();
    }
}

Size sizeOf(Size unit, int width, int height) {
    return {unit.width * static_cast<float>(width), unit.height * static_cast<float>(height)};
}

/// The one of `objects` that is `object`, as the model may change it. Null when it holds none such.
template <class T, class Held>
T* find(const std::vector<std::unique_ptr<Held>>& objects, const T& object) {
    // Addresses are compared, not contents, so a copy of a held object is not found.
    for (const auto& held : objects) {
        if (held.get() == &object) return held.get();
    }
    return nullptr;
}

template <class T>
T& found(T* object) {
    // A stale or foreign object ends in an exception here instead of a null reference further on.
    if (!object) throw std::logic_error("the model holds no such object");
    return *object;
}

template <class Drop>
void removeSpent(std::vector<std::unique_ptr<Drop>>& drops) {
    // A negative tag marks a drop as spent. Erasing destroys it, so pointers to it must not be
    // kept past this call.
    std::erase_if(drops, [](const auto& drop) { return drop->getTag() < 0; });
}

/// A chapter that names none leaves the cake as tough as any brick of its size.
int cakeHitPoints(int fallback) {
    const auto* chapter =
        BigLevelDict::getInstance()->getLevelConfig(hub()->getMapNum(hub()->getCurrentLevel()));
    return chapter && chapter->bossHP > 0 ? chapter->bossHP : fallback;
}

}  // namespace

// Members are initialised in the order of their declaration, so `longBarTime` has to be declared
// before `shortBarTime`, which copies it. Pets are numbered from 1, hence the subtraction for the
// table of shot times.
GameData::GameData(FieldController& controller)
    : ballRestY(barY + field::kBallRadius + kRestGap),
      longBarTime(hub()->getCrrentPropData(kPropLongBar)),
      shortBarTime(longBarTime),
      bottomLineTime(hub()->getCrrentPropData(kPropSafetyLine)),
      fireBallTime(hub()->getCrrentPropData(kPropFireBall)),
      stickyBarTime(hub()->getCrrentPropData(kPropStickyBar)),
      petShotTime(static_cast<float>(hub()->getPetTime()[hub()->getCurrentPet() - 1])),
      magnetTime(hub()->getCrrentPropData(kPropMagnet)),
      controller_(controller) {
    bar->init({field::centerX(), barY});
}

// Empties the table of cell types but leaves the brick objects alone; `clearGrids` removes those.
void GameData::reset() {
    ballWaiting = false;
    gridType.fill(kGridEmpty);
    clearBalls();
    centerBar();
}

Vec2 GameData::getGridShowPosition(int column, int row) const {
    // Column 2, row 3 lies 64 to the right of and 69 above the grid's origin.
    const Size offset = sizeOf(field::kCell, column, row);
    return {gridBeginX + offset.width, gridBeginY + offset.height};
}

Vec2 GameData::getGridShowPosition(const GridPos& pos) const {
    return getGridShowPosition(pos.column, pos.row);
}

GridPos GameData::getWithinGridPos(Vec2 point) const {
    // The cast truncates toward zero, so without this test a point just left of or below the grid
    // would land in column or row 0. Nothing limits the other side: 480 to the right of the origin
    // gives column 15, one past the last.
    if (point.x < gridBeginX || point.y < gridBeginY) return {-1, -1};
    return {static_cast<int>((point.x - gridBeginX) / field::kCell.width),
            static_cast<int>((point.y - gridBeginY) / field::kCell.height)};
}

// Changes the table only; a brick already built for the cell keeps its own type.
int GameData::setGridType(int column, int row, GridType type) {
    const int cell = getGridIndex(column, row);
    gridType[cell] = type;
    return cell;
}

// An empty cell gets an object too, because a brick is looked up in `grids` by its cell index. The
// cells must therefore be built in index order from 0, starting with an empty vector. Only a brick
// with a real type comes to life and enters `liveGrids`.
const Grid* GameData::initSingleGrid(int cell, int tag, int width, int height) {
    const GridType type = gridType[cell];
    Grid* brick = append(grids, controller_, *this);
    brick->setGridIndex(cell);
    if (type == kGridEmpty) {
        brick->setGridType(type);
        brick->place(getGridShowPosition(cell), field::kCell);
        return brick;
    }

    brick->bringToLife(tag, width, height);
    brick->place(getGridShowPosition(cell), sizeOf(field::kCell, width, height));
    brick->makeCake(isCakeType(type));
    // A brick has one hit point per covered cell, so a 2 x 2 one takes 4. A 3 x 4 cake has 12
    // unless its chapter names a positive number.
    brick->setCurHP(brick->isCake() ? cakeHitPoints(width * height) : width * height);
    brick->setGridType(type);
    liveGrids.push_back(brick);
    return brick;
}

// Reuses the object that `initSingleGrid` made for the cell, so that one must exist. The block
// occupies a single cell, but its hit points come from the given size: 3 x 4 gives 12.
const Grid* GameData::addBossGrid(int cell, int tag, int width, int height) {
    Grid* block = grids[cell].get();
    block->bringToLife(tag, 1, 1);
    block->place(getGridShowPosition(cell), field::kCell);
    block->setCurHP(width * height);
    // The assignment inside the call keeps the table and the brick in step.
    block->setGridType(gridType[cell] = kGridBossBlock);
    liveGrids.push_back(block);
    return block;
}

const MoveGrid* GameData::addMoveGrid(Vec2 lowerLeft, int tag, int width, int height) {
    MoveGrid* brick = append(moveGrids, controller_, *this);
    brick->makeMover();
    brick->bringToLife(tag, width, height);
    // The unit is 64 wide and one cell high, so a width of 2 and a height of 1 make a brick of 128
    // x 23. Movers stay out of the cell table and of `liveGrids`.
    brick->place(lowerLeft, sizeOf({kMoveGridUnitWidth, field::kCell.height}, width, height));
    return brick;
}

const Ball* GameData::resetBall() {
    ballWaiting = true;
    clearBalls();
    // The paddle is centred before the ball is placed, since the ball takes its x from it.
    centerBar();
    Ball* ball = append(balls, controller_, *this);
    ball->rest();
    ball->setPosition({bar->getPosition().x, ballRestY});
    return ball;
}

const Ball* GameData::addDefaultBall() {
    Ball* ball = append(balls, controller_, *this);
    ball->setDelta(0, 1);
    return ball;
}

const GridBall* GameData::addGridBall(const Grid* brick, int tag, GridType brickType, int radius) {
    GridBall* ball = append(gridBalls, controller_, *this);
    // Any type other than `kGridMaoZi` yields a ccd.
    ball->setUp(brick->getCenter(), tag, brickType == kGridMaoZi ? kBallMaoZi : kBallCcd, radius);
    if (brick->getDeadType() == kDeadByBomb) ball->setBoomedDelta(brick->getBoomOrigin());
    return ball;
}

const GridBall* GameData::addMonsterBall(Vec2 point, int tag, BallType kind, int radius) {
    GridBall* monster = append(monsters, controller_, *this);
    monster->setUp(point, tag, kind, radius);
    return monster;
}

const GameProp* GameData::createProp(int tag, Vec2 point, int id, Size size) {
    GameProp* prop = append(props, controller_, *this);
    prop->setUp(tag, point, id, size);
    return prop;
}

const CGameGold* GameData::createGold(int tag, Vec2 point, GoldType value) {
    CGameGold* coin = append(golds, controller_, *this);
    coin->setUp(tag, point, kPropNone, {});
    if (value == kGold10 || value == kGold50 || value == kGold500) coin->setGoldValue(value);
    return coin;
}

// The model's own, changeable objects, found from what it handed out.

Ball& GameData::held(const Ball& ball) const {
    // Grid balls and monsters are balls as well and may arrive here as such, so all three vectors
    // are searched.
    Ball* found = find(balls, ball);
    if (!found) found = find(gridBalls, ball);
    if (!found) found = find(monsters, ball);
    // The local variable hides the helper of the same name, hence the leading `::`.
    return ::found(found);
}

GridBall& GameData::held(const GridBall& ball) const {
    GridBall* found = find(gridBalls, ball);
    return ::found(found ? found : find(monsters, ball));
}

Grid& GameData::held(const Grid& brick) const {
    const int cell = brick.getGridIndex();
    // The index alone proves nothing, as a moving brick also carries one; the address settles it,
    // and anything else is sought among the movers.
    if (cell >= 0 && cell < std::ssize(grids) && grids[cell].get() == &brick) return *grids[cell];
    return ::found<Grid>(find(moveGrids, brick));
}

MoveGrid& GameData::held(const MoveGrid& brick) const {
    return ::found(find(moveGrids, brick));
}

GameProp& GameData::held(const GameProp& prop) const {
    GameProp* found = find(props, prop);
    return ::found(found ? found : find(golds, prop));
}

// What the controller has the objects do.

void GameData::bindSprite(const Ball& ball, int tag, Node* sprite) {
    held(ball).bindSprite(tag, sprite);
}

const Ball* GameData::addBallAt(Vec2 point, BallType type) {
    Ball* ball = append(balls, controller_, *this);
    ball->setDelta(0, 1);
    ball->setBallType(type);
    // Sets the last position too, so the new ball does not seem to have travelled here from the
    // origin.
    ball->setPlace(point);
    return ball;
}

void GameData::fireBullet(const Ball& bullet, float power, Vec2 direction) {
    Ball& held = this->held(bullet);
    held.setAttackPower(power);
    // `Ball::shoot` ignores the direction it is given for a bullet and sends `delta`, so that must
    // be set beforehand.
    held.setDelta(direction.x, direction.y);
    held.shoot(kHitNothing, direction);
}

void GameData::shootBall(const Ball& ball, int hitCode, Vec2 direction) {
    held(ball).shoot(hitCode, direction);
}

void GameData::readBody(const Ball& ball) {
    held(ball).readBody();
}

void GameData::countIdle(const Ball& ball, float dt) {
    held(ball).countIdle(dt);
}

void GameData::turnBall(const Ball& ball, Vec2 direction) {
    held(ball).setDirection(direction);
}

void GameData::updateBall(const Ball& ball) {
    held(ball).update();
}

void GameData::passWormHole(const Ball& ball, Vec2 exit) {
    held(ball).enterWormHole(exit);
}

void GameData::leaveWormHole(const Ball& ball) {
    held(ball).leaveWormHole();
}

void GameData::retireBall(const Ball& ball) {
    // The object stays in its vector, which keeps the indices, and so the tags, of the other balls
    // valid.
    held(ball).resetBall();
}

void GameData::takeOffField(const Ball& ball) {
    // Unlike `retireBall`, this clears only the in-use flag; tag, sprite and position remain.
    held(ball).leaveSlot();
}

void GameData::scaleBallSpeed(const Ball& ball, float factor) {
    Ball& held = this->held(ball);
    // Remembers the speed to return to: from 400, a factor of 1.25 gives 500 and a restore gives
    // 400 again. Scaling twice without a restore between would make 500 the remembered speed.
    held.keepBaseSpeed();
    held.setBallSpeed(held.getBaseSpeed() * factor);
}

void GameData::restoreBallSpeed(const Ball& ball) {
    Ball& held = this->held(ball);
    held.setBallSpeed(held.getBaseSpeed());
}

void GameData::calmDown(const GridBall& monster) {
    held(monster).calmDown();
}

void GameData::aimGridBall(const GridBall& ball, Ball& hitter) {
    held(ball).setGridBallDelta(&hitter);
}

void GameData::setSprite(const Grid& brick, Node* sprite) {
    held(brick).setNode(sprite);
}

void GameData::setPresetProp(int cell, int id) {
    // The cell is not checked, so its brick must have been built already.
    grids[cell]->setPropId(id);
}

void GameData::payOut(const Grid& brick) {
    held(brick).setVictory();
}

void GameData::retireGrid(const Grid& brick) {
    // The cell index is read while the brick still has its data, before the reset.
    setGridDead(brick.getGridIndex());
    held(brick).resetGrid();
}

void GameData::blowUp(int cell, Vec2 bombCenter) {
    Grid& brick = *grids[cell];
    brick.gridIsDead();
    // This mark and the bomb's centre are what `addGridBall` consults to throw a released ball
    // away from the blast.
    brick.setGridDead(kDeadByBomb);
    brick.blownUpFrom(bombCenter);
}

void GameData::aimMover(const MoveGrid& brick, bool horizontal) {
    MoveGrid& held = this->held(brick);
    horizontal ? held.setLandScape() : held.setVertical();
}

void GameData::turnMover(const MoveGrid& brick, int hitId) {
    held(brick).setReverse(hitId);
}

void GameData::turnMoverFrom(const MoveGrid& brick, const MoveGrid& other) {
    MoveGrid& held = this->held(brick);
    // The other mover's tag serves as the hit code. Tags of movers start at 11000, so they cannot
    // be mistaken for a cell index (0 to 299) or for the codes from 300 to 305.
    held.movesAcross() ? held.setReverseX(other.getTag(), 0) : held.setReverseY(other.getTag(), 0);
}

void GameData::moveMover(const MoveGrid& brick, float dt) {
    held(brick).update(dt);
}

void GameData::dropProp(const GameProp& prop) {
    held(prop).propupdate();
}

void GameData::catchProp(const GameProp& prop) {
    held(prop).checkCollision(bar.get());
}

void GameData::retireProp(const GameProp& prop) {
    held(prop).resetProp();
}

void GameData::pullCoin(const CGameGold& coin, Vec2 target, float step) {
    held(coin).pullToward(target, step);
}

void GameData::letMagnetHold(const CGameGold& coin, bool pulled) {
    held(coin).setPulled(pulled);
}

void GameData::clearBalls() {
    // Destroys the balls, so every `Ball` pointer handed out from this vector is invalid
    // afterwards.
    balls.clear();
    view().resetBall();
}

void GameData::clearGridBalls() {
    // Monsters live in a vector of their own and are not affected.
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
    // `liveGrids` holds plain pointers to bricks that `grids` owns, so the two must be emptied
    // together. The moving bricks stay.
    liveGrids.clear();
    grids.clear();
    gridType.fill(kGridEmpty);
}
