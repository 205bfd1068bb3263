#pragma once

#include "tools/playtest/Command.h"

namespace playtest {

/// Has the bot play each level from a fresh save: the first hero and pet, the power-ups that the earlier
/// levels unlock, no boosts and no revive. Given enough runs, it holds the levels to their targets.
class Campaign : public Command {
public:
    void declare(Options& options) override;
    bool run(std::int64_t seed) override;

private:
    std::string levels_ = "1-50";
    int runs_ = 50;
    int jobs_ = 1;
    bool isTall_ = false;
    bool listsRuns_ = false;
};

}  // namespace playtest
