#pragma once

#include "tools/playtest/Command.h"

namespace playtest {

/// Sets monkeys on the game, one after another, until the time is up and they have seen every screen.
/// It prints what they reached, or the first fault and what led to it.
class MonkeyRun final : public Command {
public:
    void declare(Options& options) override;
    bool run(std::int64_t firstSeed) override;

private:
    double minutes_ = 60;
};

}  // namespace playtest
