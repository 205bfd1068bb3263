#pragma once

#include "hosts/android/GameThread.h"

/// The thread that all the natives keep the game on.
GameThread& gameThread();
/// Notes, on the game's thread, what the back key would do now, for a press that comes from another.
void noteTheBackKey();
