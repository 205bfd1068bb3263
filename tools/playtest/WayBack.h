#pragma once

#include "tests/support/Game.h"

namespace playtest {

/// Does what a lost player would: taps the close and exit buttons that show, presses the back key, and
/// waits. True once the game is on a level map that answers to taps. No finger may be down.
bool findWayBackToMap(harness::Game& game);

}  // namespace playtest
