/*
 * Works out what a hit does to a brick: hit points, score, drops and death. `gridIsHited` sends a
 * hit down the gray or the ordinary path. `gridIsDead` only chooses the drop, while `setGridDead`
 * marks the death and sets off a bomb, so an ordinary brick needs both. The controller creates
 * props, coins and released balls, and the view shows the results. A dead brick ignores further
 * hits on these two paths until `bringToLife` puts it back in play.
 */
#include "playfield/Grid.h"

#include "core/Screens.h"
#include "playfield/FieldController.h"
#include "playfield/GameData.h"
#include "playfield/GameLayer.h"
#include "playfield/GridBall.h"

using namespace engine;

namespace {

constexpr float kGrayHitPoints = 50;

/// The first brick to die in these levels shows off a power-up.
struct Showcase {
    int level;
    PropId prop;
};
constexpr Showcase kShowcases[] = {{5, kPropStickyBar}, {9, kPropMagnet},      {12, kPropPetShooting},
                                   {15, kPropLongBar},  {20, kPropSafetyLine}, {25, kPropExtraBalls},
                                   {30, kPropFireBall}};

// Level 9 gives the magnet; a level that is not in the table gives `kPropNone`.
PropId showcaseProp(int level) {
    for (const Showcase& showcase : kShowcases) {
        if (showcase.level == level) return showcase.prop;
    }
    return kPropNone;
}

// Of ten rolls, the first drops a prop and the next five a coin.
constexpr int kDropRolls = 10;
// Rolls 6 to 9 drop nothing.
constexpr int kLastCoinRoll = 5;

}  // namespace

void Grid::place(Vec2 lowerLeft, Size size) {
    gridWidth = size.width;
    gridHeight = size.height;
    origin = lowerLeft;
    center = lowerLeft + size.center();
}

void Grid::bringToLife(int spriteTag, int width, int height) {
    isDead = false;
    isLive = true;
    tag = spriteTag;
    cellsWide = width;
    cellsHigh = height;
}

void Grid::setGridType(GridType type) {
    gridType = type;
    if (isGrayType(type)) {
        // Replaces hit points set earlier, so a `setCurHP` for a gray brick has to come after its
        // type.
        curHP = kGrayHitPoints;
        isGray = true;
    }
}

void Grid::gridIsHited(Ball* hitter, bool passThrough) {
    if (isMoveGrid) return;
    if (isGrayType(gridType)) {
        graygridIsHited(passThrough);
    } else {
        normalgridIsHited(hitter, passThrough);
    }
}

void Grid::normalgridIsHited(Ball* hitter, bool passThrough) {
    if (isDead) return;
    if (passThrough) {
        setGridDead(kDeadOrdinary);
        // Pays for all that was left: 3 hit points at 100 each make 300.
        controller_.addplayerScores(remainingScore());
        gridIsDead();
        return;
    }

    curHP -= hitter->getAttackPower();
    controller_.addplayerScores(gridScore);
    if (curHP <= 0) {
        gridIsDead();
        setGridDead(kDeadOrdinary);
        if (gridType == kGridMaoZi || gridType == kGridCcd) releaseGridBall(hitter);
    } else {
        controller_.addGold(this);
    }
    gridAnimation();
    if (isBossGrid) {
        // With 3 segments and 40 hit points a stage is 10 points: 25 left gives 2.5 + 1, cut to
        // stage 3, and 0 left gives stage 1.
        const float hitPointsPerStage = maxHP / static_cast<float>(GameLayer::cakeSegments(gridType) + 1);
        model_.view().decreaseBossHP(tag, static_cast<int>(curHP / hitPointsPerStage + 1));
    }
}

void Grid::graygridIsHited(bool passThrough) {
    if (isDead) return;
    if (passThrough) {
        controller_.addplayerScores(gridScore);
    } else if (--curHP > 0) {
        return;
    }
    controller_.addGold(this);
    setGridDead(kDeadOrdinary);
    gridAnimation();
}

void Grid::wucaigridIsHited(Ball* hitter, bool passThrough) {
    hitGenerousBrick(hitter, passThrough, true);
}

void Grid::jingridIsHited(Ball* hitter, bool passThrough) {
    hitGenerousBrick(hitter, passThrough, false);
}

void Grid::hitGenerousBrick(Ball* hitter, bool passThrough, bool dropsProps) {
    // Any ball but a normal one also destroys the brick at once. It then scores once and drops a
    // coin, even where props are the rule.
    const bool smashed = passThrough || hitter->getBallType() != kBallNormal;
    if (smashed) {
        controller_.addplayerScores(gridScore);
    } else {
        curHP -= hitter->getAttackPower();
    }
    if (dropsProps && !smashed) {
        controller_.addProp(this, kPropNone);
    } else {
        controller_.addGold(this);
    }
    if (smashed || curHP <= 0) setGridDead(kDeadOrdinary);
    gridAnimation();
}

void Grid::releaseGridBall(Ball* hitter) {
    const GridBall* released = controller_.addGridBall(this);
    // Aimed first, because the view is handed the resulting movement on the next line.
    model_.aimGridBall(*released, *hitter);
    model_.view().setGridBallShoot(released->getTag(), released->getDelta());
}

void Grid::setVictory() {
    if (isDead) return;
    if (!isGray) {
        if (curHP != 1) controller_.addGold(this);
        // Must come before the hit points are cleared, as the score is worked out from them.
        controller_.addplayerScores(remainingScore());
        curHP = 0;
    }
    gridIsDead();
    setGridDead(kDeadOrdinary);
}

void Grid::gridIsDead() {
    // The first drop goes before a prop hidden in the brick, and that goes before the roll, so a
    // brick gets at most one of the three.
    if (controller_.takeFirstDrop()) {
        controller_.addProp(this, showcaseProp(controller_.getCurrentLevel()));
        return;
    }
    if (propId != kPropNone) {
        controller_.addProp(this, kPropNone);
        return;
    }

    const int roll = gameRandom().below(kDropRolls);
    logInfo("irandom:%d", roll);
    // Tested after the roll, so a gray brick uses up a random number too.
    if (gridType == kGridGray) return;
    if (roll == 0) {
        controller_.addProp(this, kPropNone);
        logInfo("prop irandom:%d", roll);
    } else if (roll <= kLastCoinRoll) {
        controller_.addGold(this);
        logInfo("gold irandom:%d", roll);
    }
}

void Grid::setGridDead(DEAD_TYPE cause) {
    if (isDead) return;
    // Set before the bomb goes off, so a blast that comes back to this brick stops at the test
    // above.
    isDead = true;
    deadType = cause;
    GameLayer& view = model_.view();
    view.addGridScore(center, gridScore);
    if (gridType == kGridBomb) {
        view.zhadanGrid(this);
        view.addzhadanGridEffect(center);
    }
}

void Grid::gridAnimation() {
    hub()->gridOnHited(tag, gridType);
}

void Grid::resetGrid() {
    gridType = kGridEmpty;
    curHP = maxHP = -1;
    tag = -1;
    propId = kPropNone;
    // An empty record counts as dead, so a stray hit on it does nothing.
    isDead = true;
    isLive = isBossGrid = isGray = isMoveGrid = false;
    origin = field::kParked;
    node = nullptr;
}
