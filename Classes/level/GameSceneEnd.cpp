// Winning a level, with its bonuses, unlocks and records; losing it; and going on after all.

#include <algorithm>
#include <utility>

#include "core/SavedTogether.h"
#include "core/Screens.h"
#include "level/FuhuoLayer.h"
#include "level/GameScene.h"
#include "level/PropUnlocks.h"
#include "playfield/GameData.h"
#include "playfield/GameLayer.h"

using namespace engine;

namespace {

/// Winning this level offers this role for gold.
constexpr int kRoleOfferLevel = 10;
constexpr RoleId kOfferedRole = kRoleBolt;

constexpr int kGoldBoostPercent = 20;
constexpr float kRevivedTimeBarPercent = 50;

/// A hair over, so that neither the amount nor the percentage shown is cut to one less.
float factorOf(int percent) {
    return 1 + static_cast<float>(percent) * 0.01f + 0.001f;
}

int times(int amount, float factor) {
    return static_cast<int>(static_cast<float>(amount) * factor);
}

}  // namespace

void GameScene::stopPlay() {
    setTimeScale(1);
    clearProps();
    clearGolds();
    clearBalls();
    pauseGame();
    setTouchLayerEnable(false);
}

// Victory.

void GameScene::gameVictory() {
    if (hasEnded()) return;
    isWon = true;
    stopPlay();
    clearGridBalls();
    removeGrids();

    gameLayer->countUpFrom(score, levelGold);
    score = scoreAddition(GameData::getScores(score, lives, timeRating));
    stars = GameData::getStars(score, starThresholds);
    // Every coin of the level earns the win's bonuses, revived or not; the defeats have paid part of it.
    levelGold = std::max(goldAddition(GameData::getGolds(levelGold, stars)), paidGold);
    {
        // The whole result at once, so that nothing of it is lost should the game be killed before the
        // results screen comes up: that screen only shows it.
        const SavedTogether result;
        deblockProp();
        CommonFunc::saveLevelState(currentLevel + 1, true);
        setBestLevel(currentLevel + 1);
        setBestScores(score);
        setBestStars(stars);
        isPayoutHeld_ = true;
        payLevelGold();
        levelDiamonds = diamondAddition(levelDiamonds);
        payOut(0, levelDiamonds);
    }
    gameLayer->gameVictory();
}

void GameScene::gameVictory(float) {
    gameLayer->addcolorLayer();
    createJieSuanLayer(true, stars, score, levelGold, goldFactor, scoreFactor);
    showPayout();
}

int GameScene::scoreAddition(int points) {
    scoreFactor = factorOf(roleBonus_.scorePercent);
    return times(points, scoreFactor);
}

int GameScene::goldAddition(int gold) {
    goldFactor = factorOf(roleBonus_.goldPercent + (hasGoldBonus ? kGoldBoostPercent : 0));
    return times(gold + currentLevel * roleBonus_.goldPercentOfLevel / 100, goldFactor);
}

int GameScene::diamondAddition(int diamonds) const {
    return diamonds + roleBonus_.diamonds;
}

void GameScene::deblockProp() {
    for (const PropUnlock& unlock : kPropUnlocks) {
        if (unlock.level != currentLevel || hub()->getPropCanUse(unlock.prop)) continue;
        hub()->setPropCanUse(unlock.prop);
        for (int step = 0; step < unlock.upgrades; ++step) hub()->upPorpLevel(unlock.prop);
    }
}

bool GameScene::setBestLevel(int level) {
    return hub()->openBestLevel(level);
}

void GameScene::setBestScores(int points) {
    if (points <= bestScore_) return;
    bestScore_ = points;
    CommonFunc::saveBestScores(currentLevel, points);
}

void GameScene::setBestStars(int count) {
    if (currentLevel == kRoleOfferLevel) hub()->setRoleIsCanBuy(kOfferedRole);
    if (count <= bestStars_) return;
    hub()->AddStars(count - bestStars_);
    bestStars_ = count;
    CommonFunc::saveBestStars(currentLevel, count);
}

// Defeat. Bricks and monsters stay, for a revive.

void GameScene::gameDefeat() {
    if (hasEnded()) return;
    isLost = true;
    stopPlay();
    gameLayer->resume();
    gameLayer->stopAllActions();
    // The gold caught so far is the player's even should the game be killed before the offer comes up.
    isPayoutHeld_ = true;
    payLevelGold();
    gameLayer->gameDefeat();
}

void GameScene::gameDefeat(float) {
    changeToFuhuoLayer();
    fuhuoLayer->refreshFuhuopay();
    showPayout();
}

// What the end of a level pays.

void GameScene::payLevelGold() {
    payOut(levelGold - std::exchange(paidGold, levelGold), 0);
}

void GameScene::payOut(int gold, int diamonds) {
    MyGame& game = *hub();
    const SavedTogether payout;
    const int goldBefore = game.getGold();
    const int diamondsBefore = game.getDiamonds();
    game.changePlayerGold(gold, false);
    game.changePlayerDiamond(diamonds, false);
    // What the balances took, which a cap may have cut.
    const MyGame::Unshown paid{game.getGold() - goldBefore, game.getDiamonds() - diamondsBefore};
    game.prizeOnItsWay(paid);
    payoutOnItsWay_ += paid;
    isGoldSoundDue_ |= gold > 0;
    isDiamondSoundDue_ |= diamonds > 0;
}

void GameScene::showPayout() {
    MyGame& game = *hub();
    isPayoutHeld_ = false;
    game.prizeLanded(std::exchange(payoutOnItsWay_, {}));
    if (std::exchange(isGoldSoundDue_, false)) game.playEffect();
    if (std::exchange(isDiamondSoundDue_, false)) game.playEffect();
}

int GameScene::getFuhuoNeedDiamonds() const {
    return kFirstRevivePrice << reviveCount_;
}

void GameScene::revive() {
    if (remainingTime <= 0) {
        remainingTime = timeLimit / 2;
        gameLayer->setgameTime(remainingTime);
        gameLayer->setTimeBarPercent(kRevivedTimeBarPercent);
    }
    if (lives <= 0) addplayerLife(1);
    ++reviveCount_;
    isLost = false;
    changeToGameLayer();
    resumGame();
    resetBall();
    gameLayer->addBoss();
}

void GameScene::boom() {
    gameLayer->playBoom();
}
