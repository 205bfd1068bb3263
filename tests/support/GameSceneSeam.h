#pragma once

#include <array>

#include "level/GameScene.h"

/// Puts a running level at a moment of play that would take long to reach by playing.
struct GameSceneSeam {
    /// The clock shows 0, and its next tick loses the level.
    static void runOutOfTime(GameScene& level) { level.remainingTime = 0; }

    /// Only the last ball is left.
    static void leaveLastLife(GameScene& level) { level.lives = 1; }

    /// No point scored yet, so that a test can count those of one hit.
    static void clearScore(GameScene& level) { level.score = 0; }

    /// The level's showcase prop has fallen already.
    static void spendFirstDrop(GameScene& level) { level.isFirstDrop = false; }

    /// As if this were level `number`, whose first brick to die has still to show off its prop.
    static void awaitFirstDropOf(GameScene& level, int number) {
        level.currentLevel = number;
        level.isFirstDrop = true;
    }

    /// Less gold than was caught, as a win would have whose total is below what the defeats paid.
    static void takeGoldBack(GameScene& level, int gold) { level.levelGold -= gold; }

    // The figures of a level that is about to be won.

    static void aimForStars(GameScene& level, const std::array<int, 3>& thresholds) {
        level.starThresholds = thresholds;
    }
    static void haveCollected(GameScene& level, int gold) { level.levelGold = gold; }
    static void haveScored(GameScene& level, int points) { level.score = points; }
    static void haveEarnedStars(GameScene& level, int stars) { level.stars = stars; }
    static void endWith(GameScene& level, int lives, int timeRating) {
        level.lives = lives;
        level.timeRating = timeRating;
    }
};
