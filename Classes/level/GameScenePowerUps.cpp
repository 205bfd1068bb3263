// What each power-up does to the level, and how it is undone.

#include <algorithm>

#include "core/Screens.h"
#include "level/GameScene.h"
#include "playfield/GameData.h"
#include "playfield/GameLayer.h"

using namespace engine;

namespace {

constexpr float kLongBarScale = 1.5f;
constexpr float kShortBarScale = 0.7f;
constexpr float kFastBallFactor = 1.5f;
constexpr float kSlowBallFactor = 0.5f;
// With exactly 10 player balls the prop still works; with 11 it does nothing.
constexpr std::size_t kMostBallsToSplit = 10;

/// One direction for each upgrade level of the prop, all derived from the first.
std::vector<Vec2> splitDirections(Vec2 first, int propLevel) {
    const auto [a, b] = first;
    // Level 2 has a pair of its own rather than the first two entries of the list below. For first
    // = {-3, 4} it gives {-3, 4} and {-3, -4}.
    if (propLevel == 2) return {{a, b}, {a, -b}};
    std::vector<Vec2> directions{{a, b}, {-a, b}, {a, -b}, {a, 1}, {1, b}};
    // Cutting from the end means a lower level keeps the earlier entries: level 3 leaves {a, b},
    // {-a, b} and {a, -b}. A level below 1 counts as 1, so there is at least one direction.
    directions.resize(std::clamp(propLevel, 1, kMaxPropLevel));
    return directions;
}

}  // namespace

// Ends the running timed effects, except the one that id itself belongs to. Both bar props spare
// the bar's effect, since either of them sets the length anew.
void GameScene::propStopAllTimeProps(int id) {
    if (id != kPropSlowBall) propStopChangeBallSpeed();
    // A bar made long by keepBarLong has no end time, so hasLongBar protects it from the reset
    // here.
    if (id != kPropLongBar && id != kPropShortBar && !hasLongBar) propStopBar();
    if (id != kPropStickyBar) gameLayer->closeStopBallSchedule();
}

// The paddle's length.

void GameScene::keepBarLong() {
    hasLongBar = true;
    gameData->MakeBarLonger(true);
}

void GameScene::propMakeBarLonger(bool longer) {
    // With no ball on the field the prop is dropped, and neither the model nor the play field
    // changes.
    if (ballsOnField().empty()) return;
    GameData& model = *gameData;
    // The model goes first, because the play field is then given the scale read back from it.
    model.startBarChange(longer, longer ? kLongBarScale : kShortBarScale);
    gameLayer->MakeBarLonger(model.getBar().getBarScaleAfterChange(),
                             longer ? model.getLongBarTime() : model.getShortBarTime(), longer);
}

void GameScene::propMakeBarLongerFinished() {
    gameData->endBarChange();
}

// Resets the bar in the play field only. The model's side of the change ends in
// propMakeBarLongerFinished.
void GameScene::propStopBar() {
    gameLayer->ResetBar();
}

// Extra balls.

void GameScene::propIncreaseBallNum() {
    const std::vector<const Ball*> balls = playerBalls();
    if (balls.empty() || balls.size() > kMostBallsToSplit) return;

    // The last ball in the list is the one that splits. It is read again on each pass of the loop
    // below, after balls have been added, so a Ball must not move in memory when others join it.
    const Ball& source = *balls.back();
    // The source's direction mirrored left to right: a ball moving {3, 4} gives {-3, 4}.
    Vec2 first{-source.getDelta().x, source.getDelta().y};
    // The mirror image of a ball that runs along an axis would hide behind it.
    if (first.x == 0 || first.y == 0) {
        // The source is turned onto a diagonal too. One moving straight up or down gets {-1, 1}
        // and a level one {1, -1}, so that {1, 1} is a true mirror image of either.
        gameData->turnBall(source, first.x == 0 ? Vec2{-1, 1} : Vec2{1, -1});
        first = {1, 1};
    }
    // Prop ids count from 1 and the list of levels from 0, hence the - 1.
    for (Vec2 direction : splitDirections(first, hub()->getPropLevel()[kPropExtraBalls - 1])) {
        addSingleBall(source, direction);
    }
}

// Adds the ball to the model, ties a new sprite to it and only then shoots it, so it starts at the
// place of the ball it came from.
const Ball* GameScene::addSingleBall(const Ball& from, Vec2 direction) {
    const Ball* ball = addBallAt(from.getPosition(), kBallNormal);
    bindSprite(*ball, gameLayer->addBall(from.getPosition()));
    gameData->shootBall(*ball, kHitNothing, direction);
    return ball;
}

// The safety line.

void GameScene::propAddBottomLine() {
    gameLayer->addBottomLine(gameData->getBottomLineTime());
}

void GameScene::propAddBottomLineFinished() {
    gameData->endBottomLine();
}

// The fire ball.

void GameScene::propFireBall(float seconds) {
    for (const Ball* ball : playerBalls()) gameLayer->setFireBall(ball->getTag(), seconds);
}

void GameScene::propFireBallFinished() {
    for (const Ball* ball : playerBalls()) gameLayer->setBallNormal(ball->getTag());
    gameData->endFireBall();
}

void GameScene::propStopFireBall() {
    gameLayer->closeFireBall();
}

// The balls' speed.

void GameScene::propChangeBallSpeed(bool faster) {
    GameData& model = *gameData;
    // Speeds are scaled only when the model accepts the change, but the play field is given the
    // effect's duration in either case.
    if (model.startSpeedChange(faster)) {
        for (const Ball* ball : ballsOnField()) {
            model.scaleBallSpeed(*ball, faster ? kFastBallFactor : kSlowBallFactor);
        }
    }
    gameLayer->changeBallSpeed(faster ? model.getFastBallTime() : model.getSlowBallTime(), faster);
}

void GameScene::propChangeBallSpeedFinished() {
    // Each ball gets its speed back in the model and its normal look by tag. The change itself is
    // closed after the loop, when no ball is left to restore.
    for (const Ball* ball : ballsOnField()) {
        gameData->restoreBallSpeed(*ball);
        gameLayer->setBallSpeedNormal(ball->getTag());
    }
    gameData->endSpeedChange();
}

void GameScene::propStopChangeBallSpeed() {
    gameLayer->closeBallSpeed();
}

// The sticky paddle.

void GameScene::propStopBallOnBar() {
    gameLayer->stopBall(gameData->getStickyBarTime());
}

void GameScene::propStopBallOnBarFinished() {
    gameData->endStickyBar();
}

// The pet's shots.

void GameScene::propChongwuSheji() {
    gameLayer->ChongwuSheji(gameData->getPetShotInterval(), gameData->getPetShotTime());
}

void GameScene::propStopChongwuSheji() {
    gameLayer->ChongwuShejiOver();
}

const Ball* GameScene::ManagePetBullets() {
    const Vec2 pet = gameLayer->getPetArmature()->position();
    // A pet's bullet is a ball of its own kind in the model. It starts at the pet's position and
    // flies straight up.
    const Ball* bullet = addBallAt(pet, kBallPetBullet);
    fireBullet(*bullet, gameLayer->addBullet(pet), {0, 1});
    return bullet;
}

// The coin magnet.

void GameScene::propCiTie() {
    gameLayer->addCiTie(gameData->getMagnetTime());
    gameData->startMagnet();
}

void GameScene::propCiTieFinished() {
    gameData->endMagnet();
}

// Effects that the play field runs by itself, and keeps the only flags of: their ends change nothing here.

void GameScene::propChangeZhongliFinished() {}

void GameScene::propBarReverseControlFinished() {}
