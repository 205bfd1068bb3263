// The monsters that a stage places, and the grid balls that bricks release.

#include "core/Screens.h"
#include "level/GameScene.h"
#include "playfield/GameData.h"
#include "playfield/GameLayer.h"

using namespace engine;

namespace {

constexpr float kHeiWuShiSeconds = 1;
constexpr float kTaiKongRenSeconds = 1.5f;

// Each of the twelve shots is followed by this wait, the last one too, so a whole volley lasts
// about 3.3 seconds.
constexpr float kShotInterval = 0.278f;
// Multiplied by the shot's direction, so the longer downward one starts 66 units out instead of
// 60.
constexpr float kMuzzleDistance = 60;
constexpr float kCos30 = 0.8660254f;
/// Once round the clock. The shot at the player is a tenth faster.
constexpr Vec2 kVolley[] = {{0, 1},           {0.5f, kCos30},  {kCos30, 0.5f},  {1, 0},
                            {kCos30, -0.5f},  {0.5f, -kCos30}, {0, -1.1f},      {-0.5f, -kCos30},
                            {-kCos30, -0.5f}, {-1, 0},         {-kCos30, 0.5f}, {-0.5f, kCos30}};

// A monster whose node is not an armature has no movement to play and is left as it is.
void playMovement(const GridBall& monster, int movement) {
    if (auto* armature = dynamic_cast<Armature*>(monster.getNode())) armature->play(movement);
}

}  // namespace

// The view comes first because it hands out the tag that the model files the ball under.
// bindSprite then gives the model the node itself.
const GridBall* GameScene::addGridBall(const Grid* brick) {
    const int tag = gameLayer->addGridBall(brick->getGridType(), brick->getCenter());
    const GridBall* ball = gameData->addGridBall(brick, tag, brick->getGridType());
    bindSprite(*ball, tag);
    return ball;
}

const GridBall* GameScene::addMonsterBall(Vec2 point, BallType kind, int radius) {
    const int tag = gameLayer->addMonster(point, kind);
    const GridBall* monster = gameData->addMonsterBall(point, tag, kind, radius);
    bindSprite(*monster, tag);
    return monster;
}

void GameScene::updateGridBall() {
    if (isPaused || isLaserRunning) return;
    for (const GridBall* ball : gameData->getGridBalls()) stepGridBall(*ball);
    for (const GridBall* monster : gameData->getMonsters()) stepGridBall(*monster);
}

void GameScene::stepGridBall(const GridBall& ball) {
    // Without a positive tag there is no sprite to move or remove, so the ball is skipped.
    if (ball.getTag() <= 0) return;
    gameData->readBody(ball);
    gameData->updateBall(ball);
    // A monster's sprite is not moved from here, although its model is stepped like that of a grid
    // ball.
    if (!ball.isMonster()) gameLayer->moveGridBall(ball.getTag());
    // The slot test keeps a dead ball that has already given up its slot from being scored and
    // removed again.
    if (!ball.hasDied() || !ball.isSlotInUse()) return;

    // Only this kind scores here. Its position and score are read before retireBall is called at
    // the end.
    if (ball.getBallType() == kBallMaoZi) {
        playSound(ManageMusic::soundMaoZiDie);
        gameLayer->addGridScore(ball.getPosition(), ball.getKillScore());
        addplayerScores(ball.getKillScore());
    }
    gameLayer->removeGridBall(ball.getTag());
    gameData->retireBall(ball);
}

void GameScene::clearGridBalls() {
    for (const GridBall* ball : gameData->getGridBalls()) {
        if (ball->getTag() > 0) gameLayer->removeBall(ball->getTag());
    }
    gameData->clearGridBalls();
}

void GameScene::rotationSheJi(const GridBall* monster) {
    // A hit during a reaction starts nothing new, so volleys of one monster do not overlap.
    if (monster->isReacting()) return;
    // The sprite outlives the level, while the monster goes with the controller and its model.
    auto calmDown = call([model = gameData.get(), watched = Weak<const GridBall>(monster)] {
        if (watched) model->calmDown(*watched);
    });
    // calmDown has to come last in the sequence, or the monster could react again halfway through
    // its animation or volley.
    monster->getNode()->run(sequence(beginReaction(monster), std::move(calmDown)));
}

/// Starts the monster's animation, and returns what its sprite does until it can react again.
ActionPtr GameScene::beginReaction(const GridBall* monster) {
    // Two kinds only play a movement and wait, for 1 and 1.5 seconds. Any other kind turns and
    // fires a full volley.
    if (monster->getBallType() == kBallHeiWuShi) {
        playMovement(*monster, 0);
        return delay(kHeiWuShiSeconds);
    }
    if (monster->getBallType() == kBallTaiKongRen) {
        playSound(ManageMusic::soundTaikongren);
        playMovement(*monster, 1);
        return delay(kTaiKongRenSeconds);
    }

    gameLayer->rotateGridBall(monster->getTag());
    std::vector<ActionPtr> volley;
    for (Vec2 direction : kVolley) {
        // The shots are spread over seconds, so each one checks that the monster still exists.
        // Those left over after it has gone do nothing.
        volley.push_back(call([this, turret = Weak<const GridBall>(monster), direction] {
            if (turret) fireVolleyShot(*turret, direction);
        }));
        volley.push_back(delay(kShotInterval));
    }
    return sequence(std::move(volley));
}

// The bullet starts away from the monster's centre, on the line it will fly along, and its sprite
// is angled by that same line.
void GameScene::fireVolleyShot(const GridBall& turret, Vec2 direction) {
    const Vec2 muzzle = turret.getPosition() + direction * kMuzzleDistance;
    ManageBallBullets(muzzle, direction, jisuanRotation(turret.getPosition(), muzzle));
}

// The model's bullet is made first and its sprite second, and fireBullet then joins the two,
// launches the bullet and plays the sound.
const Ball* GameScene::ManageBallBullets(Vec2 point, Vec2 direction, float angle) {
    const Ball* bullet = addBallAt(point, kBallTurretBullet);
    fireBullet(*bullet, gameLayer->addShootGridBullet(point, angle), direction);
    return bullet;
}

float GameScene::jisuanRotation(Vec2 from, Vec2 to) {
    constexpr float kDegreesPerRadian = 180 / 3.14f;
    // This points from the target back to the start, so the signs below read in reverse: a
    // positive back.y means that the target is lower. Straight down gives 90, straight left about
    // 180 and straight up about 270, not quite exact because pi is cut to 3.14.
    const Vec2 back = from - to;
    const float fromVertical = std::atan2(std::abs(back.x), std::abs(back.y)) * kDegreesPerRadian;
    const float fromLevel = std::atan2(std::abs(back.y), std::abs(back.x)) * kDegreesPerRadian;
    if (back.y >= 0) return back.x >= 0 ? fromVertical + 90 : fromVertical;
    return back.x <= 0 ? 360 - fromLevel : fromLevel + 180;
}

// Only living monsters of this one kind are paused, and only in the view, by their tag.
// resumeGridBall picks them by the same test, so the two have to be changed together.
void GameScene::pauseGridBall() {
    for (const GridBall* monster : gameData->getMonsters()) {
        if (monster->getBallType() == kBallLiuLianGuai && !monster->hasDied()) pauserotationSheJi(*monster);
    }
}

void GameScene::resumeGridBall() {
    for (const GridBall* monster : gameData->getMonsters()) {
        if (monster->getBallType() == kBallLiuLianGuai && !monster->hasDied()) resumerotationSheJi(*monster);
    }
}

void GameScene::pauserotationSheJi(const GridBall& monster) {
    gameLayer->pauserotateGridBall(monster.getTag());
}

void GameScene::resumerotationSheJi(const GridBall& monster) {
    gameLayer->resumerotateGridBall(monster.getTag());
}
