// Victory, defeat, and the two blasts that clear the board.

#include <algorithm>

#include "core/Screens.h"
#include "playfield/FieldController.h"
#include "playfield/FieldLook.h"
#include "playfield/GameLayer.h"

using namespace engine;

/// The laser or the bomb.
struct GameLayer::Blast {
    // Has to equal the movement name that the armature reports, or AnimationCallBack neither
    // begins nor ends the blast.
    std::string_view movement;
    const char* sound;
    /// From its start until the bricks go.
    float strikeSeconds;
    /// From its end until the level may be won, in which the coins fly home.
    float settleSeconds;
};

namespace {

constexpr std::string_view kLaserMovement = "jiGuang";

constexpr int kStarMovements = 4;
constexpr Vec2 kStarsOffset{20, -110};
constexpr float kStarsTilt = 30;

// At 0.02 seconds a tick, 60 ticks make a count of about 1.2 seconds.
constexpr float kCountTicks = 60;
constexpr float kCountInterval = 0.02f;
constexpr float kLifeCountInterval = 0.5f;
constexpr float kTitleDelay = 1;
constexpr float kTitleStay = 1.5f;
constexpr float kDefeatSeconds = 2.5f;

namespace timer {
constexpr std::string_view kCountTime = "countTime";
constexpr std::string_view kCountLives = "countLives";
constexpr std::string_view kCountScore = "countScore";
constexpr std::string_view kCountGold = "countGold";
}  // namespace timer

Vec2 screenCenter() {
    return hub()->getVisibleSize().center();
}

/// One tick of a count-up. True once `shown` has reached `total`.
bool countUp(float& shown, float step, int total) {
    // The cap makes the equality test below dependable: rounding in the summed steps cannot carry
    // `shown` past the total, and a sum that falls just short is finished by one more tick.
    shown = std::min(shown + step, static_cast<float>(total));
    return shown == static_cast<float>(total);
}

}  // namespace

Armature* GameLayer::addReporting(std::string_view name, int movement, Vec2 point, int z) {
    Armature* armature = addArmature(this, name, point, movement, z);
    armature->setListener(std::bind_front(&GameLayer::AnimationCallBack, this));
    return armature;
}

void GameLayer::AnimationCallBack(Armature* armature, MovementEvent event, const std::string& movement) {
    static constexpr Blast kBlasts[] = {{kLaserMovement, ManageMusic::soundJiguang, 1.8f, 1},
                                        {"BoomTX", ManageMusic::soundBoom, 0.8f, 1.5f}};
    // beginBlast, endBlast and VictoryAnimation use `controller_` unchecked, so an event that
    // arrives once it is gone has to stop here.
    if (!controller_) return;
    for (const Blast& blast : kBlasts) {
        if (movement != blast.movement) continue;
        if (event == MovementEvent::Start) beginBlast(blast);
        if (event == MovementEvent::Complete) endBlast(blast);
    }
    if (event != MovementEvent::Complete) return;

    // Victory is a chain of finished movements. The end of "daxing" starts the counts and, a
    // second later, the title; the end of "tu" waits 1.5 seconds and then calls the controller
    // through gameVictory(float).
    if (movement == "daxing") {
        armature->removeFromParent();
        VictoryAnimation();
        runAfter(this, kTitleDelay, [this] { VictoryShengliTX(); });
    } else if (movement == "bao01" || movement == "bao02" || movement == "bao03") {
        armature->removeFromParent();
    } else if (movement == "tu") {
        armature->run(sequence(delay(kTitleStay), removeSelf()));
        timers().after("results", kTitleStay, [this](float dt) { gameVictory(dt); });
    }
}

// `controller_` is tested when the time is up, not when the timer is set, so a level that ends
// during the wait drops the step.
void GameLayer::afterWhileLevelLives(std::string_view timer, float seconds, std::function<void()> step) {
    timers().after(timer, seconds, [this, step = std::move(step)](float) {
        if (controller_) step();
    });
}

void GameLayer::stopPlay() {
    setBuyPropBtnVisable(false);
    closeBoss();
    pauseBtn->setTouchEnabled(false);
    setBarVisiable(false);
    petArmature->setVisible(false);
    petArmature->play(kPetIdle);
}

// Victory.

void GameLayer::countUpFrom(int score, int gold) {
    // Has to be set before VictoryAnimation, which derives its steps from the gap between these
    // and the controller's totals. As floats they can add up fractions of a point.
    shownScore = static_cast<float>(score);
    shownGold = static_cast<float>(gold);
}

void GameLayer::gameVictory() {
    stopPlay();
    setZiDanVisable(false);
    roleArmature->play(kRoleVictory);
    VictoryXingXing();
}

void GameLayer::VictoryXingXing() {
    for (int movement = 0; movement < kStarMovements; ++movement) {
        addReporting("xingxing", movement, screenCenter() + kStarsOffset, fieldZ::kCelebration)
            ->setRotation(kStarsTilt);
    }
}

void GameLayer::VictoryAnimation() {
    controller_->clearWormHole();
    gameOverRoleAnimation();
    // With 3 lives the label reads 2 at once, then 1 and 0 at half-second intervals, and the timer
    // stops with the 0.
    livesToCount = controller_->getLives() - 1;
    victoryTimeLeft = controller_->getRemainingTime();
    timeStep = static_cast<float>(victoryTimeLeft) / kCountTicks;
    starStep = (starTargetPercent - starBar->percent()) / kCountTicks;
    // From a shown 0 to a score of 1200 the step is 20 a tick.
    scoreStep = (static_cast<float>(controller_->getScore()) - shownScore) / kCountTicks;
    goldStep = (static_cast<float>(controller_->getLevelGold()) - shownGold) / kCountTicks;

    const auto count = [this](std::string_view timer, float interval, void (GameLayer::*tick)()) {
        timers().every(timer, interval, [this, tick](float) {
            if (controller_) (this->*tick)();
        });
    };
    count(timer::kCountTime, kCountInterval, &GameLayer::VictoryTimeLoading);
    count(timer::kCountLives, kLifeCountInterval, &GameLayer::VictoryLifeLabel);
    count(timer::kCountScore, kCountInterval, &GameLayer::VictoryScoreLabel);
    count(timer::kCountGold, kCountInterval, &GameLayer::VictoryGoldLabel);
    // Takes the first life without waiting for the interval. The timers have to be set by now,
    // because with a single life this call already cancels the life timer.
    VictoryLifeLabel();
}

void GameLayer::VictoryTimeLoading() {
    if (victoryTimeLeft <= 0) return timers().cancel(timer::kCountTime);
    // The cast rounds down, so even a step below one takes off a whole second: 30 seconds give a
    // step of 0.5, and 29.5 becomes 29.
    victoryTimeLeft = std::max(0, static_cast<int>(static_cast<float>(victoryTimeLeft) - timeStep));
    setgameTime(victoryTimeLeft);
}

void GameLayer::VictoryLifeLabel() {
    refreshplayerLife(std::max(livesToCount, 0));
    if (--livesToCount < 0) timers().cancel(timer::kCountLives);
}

void GameLayer::VictoryScoreLabel() {
    if (countUp(shownScore, scoreStep, controller_->getScore())) timers().cancel(timer::kCountScore);
    controller_->addplayerScoresVictory(static_cast<int>(shownScore));
}

void GameLayer::VictoryGoldLabel() {
    if (countUp(shownGold, goldStep, controller_->getLevelGold())) timers().cancel(timer::kCountGold);
    refreshplayerGold(static_cast<int>(shownGold));
}

void GameLayer::gameVictory(float dt) {
    if (controller_) controller_->gameVictory(dt);
}

void GameLayer::VictoryShengliTX() {
    if (!controller_) return;
    Armature* title = addReporting("shenglijiesuan_TX", 0, screenCenter(), fieldZ::kCelebration);
    title->addChild(levelClearBurst, -1)->play(0);
    addReporting("shenglijiesuanBAO_TX", 0, screenCenter(), fieldZ::kCelebration);
    playMusic(ManageMusic::soundGuoguanJiesuan, false);
}

// Defeat.

void GameLayer::gameDefeat() {
    stopPlay();
    // This is the layer's own pauseGame, which stops the pet's walk and the boss but not the
    // physics world.
    pauseGame();
    roleArmature->play(kRoleDefeat);
    DefeatAnimation();
}

void GameLayer::DefeatAnimation() {
    playSound(ManageMusic::soundDefeat);
    gameOverRoleAnimation();
    timers().after("reviveOffer", kDefeatSeconds, [this](float dt) { gameDefeat(dt); });
}

void GameLayer::gameDefeat(float dt) {
    if (!controller_) return;
    playMusic(ManageMusic::soundGameBGM, false);
    controller_->gameDefeat(dt);
    roleArmature->setVisible(false);
}

// Blasts.

void GameLayer::playBlast(std::string_view animation) {
    // The animation starts in the next frame. Neither the clock nor a lost ball may get in before that.
    if (controller_) controller_->blastBegins();
    // Kept so that stopActionAndSchedule can hold the animation behind a popup and endBlast can
    // remove it.
    blastArmature_ = addReporting(animation, 0, screenCenter(), fieldZ::kBlast);
}

void GameLayer::beginBlast(const Blast& blast) {
    controller_->pauseGame();
    controller_->setTouchLayerEnable(false);
    controller_->setTimeScale(1);
    if (blast.movement == kLaserMovement) {
        controller_->propStopChongwuSheji();
        closeBoss();
        controller_->stopAllBalls();
    } else {
        // The world stands still until the layer's resumGame sets its speed back to 1.
        setPhysicsSpeed(0);
    }
    playSound(blast.sound);
    // Counted from the start of the movement: the laser clears the board after 1.8 seconds, the
    // bomb after 0.8.
    afterWhileLevelLives("blastStrike", blast.strikeSeconds, [this] {
        controller_->GoJiGuang();
        controller_->clearGridBalls();
        controller_->clearProps();
    });
}

void GameLayer::endBlast(const Blast& blast) {
    if (blastArmature_) blastArmature_->removeFromParent();
    controller_->resumGame();
    // Follows the resume so that it has the last word: touches stay off while the coins fly home.
    controller_->setTouchLayerEnable(false);
    controller_->refreshTargetLayout();
    // Also has to follow the resume, since GameLayer::resumGame lets the boss go again.
    pauseBoss();
    controller_->JiGuangGetJinBi();
    afterWhileLevelLives("blastSettled", blast.settleSeconds, [this] { controller_->blastSettles(); });
}
