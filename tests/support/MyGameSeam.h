#pragma once

#include "core/MyGame.h"
#include "engine/scene/Layer.h"
#include "level/GameScene.h"

/// The moments of play that the tests set up in the hub, which the game reaches only by playing.
struct MyGameSeam {
    /// The last win opened a new best level, for the map to fly its ship to.
    static void justOpenedBestLevel() { hub().newBestLevel = true; }
    static void nextStaminaPointIn(int seconds) { hub().staminaCountdown = seconds; }
    /// The launch's first stamina tick has caught up on the time away.
    static bool hasCaughtUpStamina() { return !hub().staminaResync; }
    /// An about popup is open on the running scene.
    static void openAboutLayer(engine::Layer* popup) { hub().aboutLayer = popup; }
    /// The level's controller is gone, and its field has outlived it.
    static void dropLevelController() { hub().gameScene.reset(); }

private:
    static MyGame& hub() { return *MyGame::getInstance(); }
};
