#pragma once

#include "engine/io/Store.h"

/// Put one at the start of whatever the player buys or wins: all that it changes is saved in one go
/// when it ends, and is on the disk before the screen shows it.
class SavedTogether : public engine::Store::Action {
public:
    SavedTogether() : Action(engine::store()) {}
};
