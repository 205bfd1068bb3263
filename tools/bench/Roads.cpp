/*
 * Plays a level for the benchmarks in two ways: play steers the paddle with touches, while the
 * worst-case pair fills the board and the air by writing to the model and the layer. Most helpers
 * go through level(), which dereferences the current scene, so a level has to be running by then.
 * launchWorstCase comes before sustainWorstCase, which needs the turret that the launch adds.
 */
#include "tools/bench/Roads.h"

#include <algorithm>

#include "core/Screens.h"
#include "engine/base/Random.h"
#include "engine/gfx/DrawList.h"
#include "level/GameScene.h"
#include "level/JiesuanLayer.h"
#include "playfield/GameData.h"
#include "playfield/GameLayer.h"

using namespace engine;
using namespace std::chrono_literals;

namespace bench {
namespace {

constexpr Vec2 kThumb{240, 300};
/// Off the paddle's middle, so that the ball does not just go up and down.
constexpr float kAimOffset = 15;

constexpr int kWorstBalls = 15;
constexpr int kWorstCoins = 50;
constexpr Vec2 kTurretPlace{240, 200};
constexpr int kTurretRadius = 18;

GameData& model() {
    return *level().getGameData();
}

// sustainWorstCase counts with this as well, so a ball from addBall has to pass it, or that loop
// would never end.
bool isPlayersBall(const Ball* ball) {
    return ball->isSlotInUse() && ball->getTag() >= 0 && ball->getBallType() == kBallNormal;
}

float anyBetween(float low, float high) {
    return low + (high - low) * static_cast<float>(gameRandom().next());
}

Vec2 anyPlaceUnderTheBricks() {
    return {anyBetween(field::left() + 40, field::right() - 40),
            anyBetween(field::barLine() + 40, field::gridBottom() - 20)};
}

// The layer's tag ties the model's ball to its sprite, so the binding waits until both exist. The
// shot goes upward, at most 45 degrees off the vertical.
void addBall() {
    GameData& model = bench::model();
    const Ball& ball = *model.addBallAt(anyPlaceUnderTheBricks(), kBallNormal);
    const int tag = level().getGameLayer()->addBall(ball.getPosition());
    model.bindSprite(ball, tag, level().getGameLayer()->findChild(tag));
    model.shootBall(ball, kHitNothing, {anyBetween(-1, 1), 1});
}

// Takes three random numbers for each coin, since the y of the first place is thrown away.
void addCoin() {
    const Vec2 place{anyPlaceUnderTheBricks().x, anyBetween(field::gridBottom(), field::top())};
    model().createGold(level().getGameLayer()->addGold(place, kGold100), place, kGold100);
}

}  // namespace

GameScene& level() {
    return *hub()->getGameScene();
}

int drawCalls(harness::Game& game) {
    return static_cast<int>(game.runtime().draw().batches().size());
}

void openTurnTable(harness::Game& game) {
    constexpr int kButtonTag = 22443;
    game.tap(game.shown<Button>(kButtonTag));
}

void play(harness::Game& game, harness::Seconds time) {
    Vec2 finger = kThumb;
    const auto steer = [&] {
        if (model().isBallWaiting()) {
            game.press(kThumb, 1);
            game.release(1);
        }
        const auto balls = model().getBalls();
        const auto ball = std::ranges::find_if(balls, isPlayersBall);
        // Half the gap in each step: with the ball at 200 and the paddle at 195, the aim is 215
        // and the finger moves 10 to the right.
        if (ball != balls.end())
            finger.x += ((*ball)->getPosition().x + kAimOffset - model().getBar().getPosition().x) / 2;
        game.moveTo(finger);
        return level().hasEnded();
    };
    game.press(finger);
    game.runUntil(steer, time);
    game.cancel();
}

void win(harness::Game& game) {
    // After a loss, revive() is called only once the revival layer is the current one.
    if (level().hasLost() &&
        game.runUntil([] { return hub()->getCurrentLayer() == CurrentLayerTag::Revive; }))
        level().revive();
    if (!level().hasWon()) level().boom();
    game.runUntil([] { return hub()->getCurrentLayer() == CurrentLayerTag::Results; });
}

void launchWorstCase(harness::Game& game) {
    std::string bricks;
    for (int cell = 0; cell < field::kCells; ++cell) {
        const auto [column, row] = GameData::getGridPosByIndex(cell);
        // The types take turns: cells 0 to kGridPink - 1 count up from kGridGreen, then the cycle
        // starts again.
        bricks += format("%d,%d,%d,%d;", column, row, kGridGreen + cell % kGridPink, kPropNone);
    }
    game.useStage(bricks);
    game.launchIntoLevel(kLevelCount);
    level().addMonsterBall(kTurretPlace, kBallLiuLianGuai, kTurretRadius);
    model().chongwusheji();
    model().addBottomLine();
    game.tap(kThumb);
    game.press(kThumb);  // A resting finger keeps the slow motion away.
}

void sustainWorstCase() {
    while (std::ranges::count_if(model().getBalls(), isPlayersBall) < kWorstBalls) addBall();
    while (model().getCoins().size() < kWorstCoins) addCoin();
    level().rotationSheJi(model().getMonsters().front());
}

}  // namespace bench
