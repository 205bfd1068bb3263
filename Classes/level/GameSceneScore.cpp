// Score, gold and lives while a level runs.

#include <algorithm>

#include "core/Screens.h"
#include "level/FuhuoLayer.h"
#include "level/GameScene.h"
#include "playfield/FieldLook.h"
#include "playfield/GameLayer.h"

using namespace engine;

namespace {

constexpr int kMostLivesGiven = 3;

/// The score is measured against the next star.
float starBarShare(int score, const std::array<int, 3>& thresholds) {
    // Finds the first star not yet reached, which relies on thresholds that rise from star to
    // star. With all three reached the bar is full.
    for (std::size_t star = 0; star < thresholds.size(); ++star) {
        if (score >= thresholds[star]) continue;
        // The share is counted from zero, not from the previous star. If a star needed 1000 points
        // and its mark stood at 40 percent, a score of 500 would fill 0.2 of the bar.
        return static_cast<float>(score) / static_cast<float>(thresholds[star]) * kStarMarkPercents[star] /
               100;
    }
    return 1;
}

}  // namespace

void GameScene::refreshData() {
    gameLayer->refreshplayerScores(score);
    gameLayer->refreshplayerGold(levelGold);
    showSpareLives();
}

void GameScene::addCurrentLevel() {
    gameLayer->refreshCurrentLevel();
}

void GameScene::addplayerScores(int points) {
    score += points;
    showScore(score);
}

// Shows a number without touching score, unlike addplayerScores.
void GameScene::addplayerScoresVictory(int shown) {
    showScore(shown);
}

void GameScene::showScore(int shown) {
    gameLayer->addStars(starBarShare(shown, starThresholds));
    gameLayer->refreshplayerScores(shown);
}

void GameScene::addplayerGold(int gold) {
    levelGold += gold;
    gameLayer->refreshplayerGold(levelGold);
    // A coin that was still flying home when the level ended is paid with the rest.
    if (isPayoutHeld_) payLevelGold();
}

void GameScene::showSpareLives() {
    // lives includes the one being played, so 3 lives show as 2 spare ones, and 0 lives still show
    // 0.
    gameLayer->refreshplayerLife(std::max(lives - 1, 0));
}

void GameScene::addplayerLife(int count) {
    // The limit stops growth but takes nothing away: 2 lives plus 2 give 3, while a role that
    // started with 4 keeps 4.
    lives = std::max(lives, std::min(lives + count, kMostLivesGiven));
    showSpareLives();
}

// Returns whether play can go on. On the last life it sets the reason first and then starts the
// defeat, so subLife must not reset the ball afterwards.
bool GameScene::takeLife() {
    if (--lives > 0) return true;
    fuhuoLayer->setReason(FuhuoLayer::Reason::OutOfLives);
    gameDefeat();
    return false;
}

void GameScene::subLife() {
    if (!takeLife()) return;
    resetBall();
    gameLayer->addHurtTX();
    playSound(ManageMusic::soundLoseBall);
}
