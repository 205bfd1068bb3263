#pragma once

#include <string>

#include "tools/playtest/Command.h"

namespace playtest {

/// Walks through the game and saves a PNG of every screen, popup and cover, and of each level. It fails
/// when it has missed any.
class Shots final : public Command {
public:
    void declare(Options& options) override;
    bool run(std::int64_t seed) override;

private:
    std::string folder_;
    std::string size_ = "480x800";
};

}  // namespace playtest
