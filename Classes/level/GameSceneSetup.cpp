// Laying a level out from its stage.

#include <map>

#include "core/GameBeginProp.h"
#include "core/Screens.h"
#include "core/StageMapDict.h"
#include "core/roleDataDict.h"
#include "level/GameScene.h"
#include "playfield/FieldLook.h"
#include "playfield/GameData.h"
#include "playfield/GameLayer.h"

using namespace engine;

namespace {

constexpr int kStartLives = 3;
constexpr int kMonsterRadius = 17;
constexpr int kFirstLevelWithBadProps = 10;
constexpr PropId kGoodProps[] = {kPropLongBar, kPropExtraBalls, kPropSafetyLine, kPropStickyBar,
                                 kPropMagnet,  kPropFireBall,   kPropPetShooting};

// Positions of the values in one stage entry, so each entry needs at least four numbers.
enum StageField { kColumn, kRow, kKind, kPresetProp };

bool isInGrid(int column, int row) {
    return column >= 0 && column < field::kColumns && row >= 0 && row < field::kRows;
}

/// From the lower-left corner of a block of cells to its centre, in whole units.
Vec2 halfOf(int width, int height) {
    // Only the height is cut to a whole number. A cell height of 25 would give 12 for one row,
    // whereas a width keeps its half.
    return {field::kCell.width * static_cast<float>(width) / 2,
            std::trunc(field::kCell.height * static_cast<float>(height) / 2)};
}

}  // namespace

// Starts the current level from its stage. The order matters: the field is cleared before it is
// filled, the role's bonus is known before the clock and the lives that use it, and refreshData
// comes once the lives are set.
void GameScene::initMap() {
    ready_ = true;
    hub()->levelPlays();
    currentLevel = hub()->getCurrentLevel();
    const StageMapInfo* stage = findStage(currentLevel);
    // Without a stage the level stops here, already marked as ready and with the old field still
    // in place.
    if (!stage) return;

    clearField();
    // Role ids count from 1 and the list of role levels from 0.
    roleBonus_ = bonusOf(hub()->getCurrentRole(), hub()->getRoleLevel()[hub()->getCurrentRole() - 1]);
    initProps();
    initBeginProp();
    setBeginYNormal();
    gameLayer->setLevel(currentLevel);
    initLevel(*stage);
    initGoal(*stage);
    initClock(stage->time);
    isFirstDrop = true;
    lives = lifeAddition(kStartLives);
    bestStars_ = CommonFunc::loadBestStars(currentLevel);
    bestScore_ = CommonFunc::loadBestScores(currentLevel);

    gameLayer->closeBoss();
    gameLayer->addBoss();
    gameLayer->initStars();
    refreshData();
    resetBall();
    gameLayer->setRolePlayIndex(kRoleIdle);
    addTargetLayer();
}

void GameScene::clearField() {
    clearProps();
    clearGolds();
    clearBalls();
    clearGridBalls();
    clearGrids();
}

const StageMapInfo* GameScene::findStage(int level) {
    const StageMapDict* stages = StageMapDict::getInstance();
    const StageMapInfo* stage = stages ? stages->getStageMapInfos(level) : nullptr;
    if (!stage) logError("Level %d has no stage", level);
    return stage;
}

// Turns the role's figure for its level into the one kind of bonus that role gives. An unknown
// role, or one without a config, gets an empty bonus.
GameScene::RoleBonus GameScene::bonusOf(int role, int roleLevel) {
    const roleDataConfig* config = roleDataDict::getInstance()->getRoleConfig(role);
    if (!config) return {};
    const int value = config->bonuses()[roleLevel];
    switch (role) {
        case kRolePip: return {.scorePercent = value};
        case kRoleBolt: return {.timePercent = value};
        case kRoleCleo: return {.goldPercent = value};
        case kRoleFinn: return {.goldPercentOfLevel = value};
        case kRoleNova:
            // This role has three bonuses, each from its own list: the main list holds lives, the
            // second the score percent, the third the time percent.
            return {.scorePercent = config->secondBonuses()[roleLevel],
                    .timePercent = config->thirdBonuses()[roleLevel],
                    .lives = value};
        case kRoleMango: return {.diamonds = value};
        default: return {};
    }
}

int GameScene::timeAddition(int seconds) const {
    // Multiplying before dividing keeps the whole-number percent from becoming 0. With 90 seconds
    // and 15 percent, 1350 / 100 gives 13, so the result is 103.
    return seconds + seconds * roleBonus_.timePercent / 100;
}

int GameScene::lifeAddition(int count) const {
    return count + roleBonus_.lives;
}

void GameScene::initProps() {
    for (PropId id : kGoodProps) {
        // Only props that the hub reports as usable can drop.
        if (hub()->getPropCanUse(id)) droppableProps_.push_back(id);
    }
    if (currentLevel >= kFirstLevelWithBadProps) badProps_ = {kPropSlowBall, kPropShortBar};
}

void GameScene::initBeginProp() {
    GameBeginProp& stock = *hub()->getBeginProp();
    // Uses up one item if there is one, and tells whether it did. held is the count from before
    // the call, so taking the last item still returns true.
    const auto take = [&stock](int held, void (GameBeginProp::*add)(int)) {
        if (held > 0) (stock.*add)(-1);
        return held > 0;
    };
    isFireBallPending = take(stock.getHuoQiu(), &GameBeginProp::addHuoQiu);
    hasGoldBonus = take(stock.getJinBi(), &GameBeginProp::addJinBi);
    hasLongBar = take(stock.getJiachang(), &GameBeginProp::addjiachang);
    hasBullets = take(stock.getZiDan(), &GameBeginProp::addZiDan);
    gameLayer->setZiDanVisable(hasBullets);
    gameLayer->setJiGuangVisable(false);
}

void GameScene::setBeginYNormal() {
    gameData->setBeginYNormal();
}

void GameScene::initGoal(const StageMapInfo& stage) {
    starThresholds = {stage.starScore1, stage.starScore2, stage.starScore3};
    targetScore_ = stage.endTermScore;
    showsGoalPicture_ = stage.endTermPicture != 0;
    // A stage has one kind of goal. A picture comes first, then a target score, and the list of
    // bricks counts only if neither is set.
    targetsMode_ = !showsGoalPicture_ && targetScore_ == kNoTargetScore;
    if (!targetsMode_) return;
    for (const auto& [type, count] : stage.endTermTargets) targets.push_back({getGridType(type), count});
}

GridType GameScene::getGridType(int kind) {
    // Accepts kinds from kGridGray up to, but not including, kGridEmpty. Boss blocks are turned
    // away as well, and whatever is refused becomes an empty cell.
    const bool known = kind >= kGridGray && kind < kGridEmpty && kind != kGridBossBlock;
    return known ? static_cast<GridType>(kind) : kGridEmpty;
}

// Writes the stage's entries into the grid, then builds the bricks. The loop compares index + 1
// with the size, so an empty grid is simply skipped, where size() - 1 would wrap round to a huge
// number.
void GameScene::initLevel(const StageMapInfo& stage) {
    std::map<int, int> presetProps;
    // The last entry is what follows the final separator.
    for (std::size_t index = 0; index + 1 < stage.grid.size(); ++index) {
        const std::vector<int>& entry = stage.grid[index];
        if (!isInGrid(entry[kColumn], entry[kRow])) continue;
        const int cell = gameData->setGridType(entry[kColumn], entry[kRow], getGridType(entry[kKind]));
        // Preset props wait here until initGrids has created the bricks. If a cell is listed
        // twice, the later prop wins.
        if (entry[kPresetProp] != kPropNone) presetProps[cell] = entry[kPresetProp];
    }
    initGrids();
    for (const auto& [cell, id] : presetProps) gameData->setPresetProp(cell, id);
}

void GameScene::initGrids() {
    for (int cell = 0; cell < field::kCells; ++cell) {
        // The footprint is read before replaceMarker, which may empty the cell and so change its
        // type.
        const auto [width, height] = field::footprintOf(gameData->getGridType()[cell]);
        replaceMarker(cell);
        coverFootprint(cell, width, height);
        createGrid(cell, width, height);
    }
    // Must follow the loop, which collects the wormhole cells and settles the flag.
    initWormHole();
}

/// Puts what a marker stands for into the level, and empties its cell.
void GameScene::replaceMarker(int cell) {
    const GridType type = gameData->getGridType()[cell];
    const Vec2 center = gameData->getGridShowPosition(cell) + halfOf(1, 1);
    switch (type) {
        case kGridWormHole:
            wormHoleCells_.push_back(center);
            hasWormHoles_ = true;
            break;
        // Monsters leave the grid and live on as balls, placed at the centre of their cell.
        case kGridHeiWuShi: addMonsterBall(center, kBallHeiWuShi, kMonsterRadius); break;
        case kGridLiuLianGuai: addMonsterBall(center, kBallLiuLianGuai, kMonsterRadius); break;
        case kGridTaiKongRen: addMonsterBall(center, kBallTaiKongRen, kMonsterRadius); break;
        case kGridMoverAcross:
        case kGridMoverUpDown:
            // A stage keeps its wormholes only if one of them comes after its last moving brick.
            hasWormHoles_ = false;
            initMoveGrid(cell, type == kGridMoverAcross);
            break;
        // Nothing is put into the level, but the cell is still marked dead below.
        case kGridNothing: break;
        // An ordinary brick is no marker and keeps its cell.
        default: return;
    }
    gameData->setGridDead(cell);
}

// Marks the other cells under a large brick as covered. The anchor is the lower-left cell and
// keeps its type: a brick 2 wide and 1 high at column 3, row 5 covers only column 4, row 5. Parts
// beyond the grid's edge are ignored.
void GameScene::coverFootprint(int cell, int width, int height) {
    const GridPos anchor = GameData::getGridPosByIndex(cell);
    for (int row = anchor.row; row < anchor.row + height; ++row) {
        for (int column = anchor.column; column < anchor.column + width; ++column) {
            if (GridPos{column, row} == anchor || !isInGrid(column, row)) continue;
            gameData->setGridType(column, row, kGridCovered);
        }
    }
}

const Grid* GameScene::createGrid(int cell, int width, int height) {
    const Vec2 center = gameData->getGridShowPosition(cell) + halfOf(width, height);
    const int tag = gameLayer->initSingleGrid(gameData->getGridType()[cell], cell, center);
    // Each cell gets a brick in the model, even an emptied or covered one. Only those for which
    // the play field returned a tag above 0 have a sprite to tie to it.
    const Grid* brick = gameData->initSingleGrid(cell, tag, width, height);
    if (tag > 0) gameData->setSprite(*brick, gameLayer->findChild(tag));
    return brick;
}

void GameScene::initMoveGrid(int cell, bool horizontal) {
    const Vec2 corner = gameData->getGridShowPosition(cell);
    // The sprite is centred on a block two cells wide, although the marker fills one cell. The
    // model is given the lower-left corner instead.
    const int tag = gameLayer->addMoveGrid(corner + halfOf(2, 1));
    const MoveGrid* mover = gameData->addMoveGrid(corner, tag, 1, 1);
    gameData->setSprite(*mover, gameLayer->findChild(tag));
    gameData->aimMover(*mover, horizontal);
}

void GameScene::initWormHole() {
    // A wormhole needs two ends. Marked cells beyond the first two are not used.
    hasWormHoles_ = hasWormHoles_ && wormHoleCells_.size() >= 2;
    if (hasWormHoles_) gameLayer->initWormHole(wormHoleCells_[0], wormHoleCells_[1]);
}

// Turns the flag off as well as removing the picture. createJieSuanLayer calls this before it
// shows the results.
void GameScene::clearWormHole() {
    hasWormHoles_ = false;
    gameLayer->deleteWormHole();
    gameLayer->closeWormHole();
}
