#pragma once

#include "tests/support/Game.h"

class GameScene;

namespace bench {

/// The level that is being played.
GameScene& level();
/// Of the frame as it stands.
int drawCalls(harness::Game& game);

/// From a level map.
void openTurnTable(harness::Game& game);
/// Launches the ball and keeps the paddle under it for that long, or until the level ends.
void play(harness::Game& game, harness::Seconds time);
/// Clears the board with the bomb, and waits for the results.
void win(harness::Game& game);

/// Starts a level with a brick in each of its 300 cells, and a turret under them.
void launchWorstCase(harness::Game& game);
/// Keeps 15 balls and 50 coins in the air, and the pet and the turret firing. Call it before each step.
void sustainWorstCase();

}  // namespace bench
