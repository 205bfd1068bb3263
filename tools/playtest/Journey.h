#pragma once

#include "tools/playtest/Command.h"

namespace playtest {

/// Follows a `Traveller` from an empty store to a win on the last level, and prints the economy by chapter.
/// It fails if the way is blocked, or, given enough runs, if the economy lets the player down.
class Journey : public Command {
public:
    void declare(Options& options) override;
    bool run(std::int64_t seed) override;

private:
    int runs_ = 1;
    int jobs_ = 1;
    bool byLevel_ = false;
};

}  // namespace playtest
