#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <vector>

namespace bake {

/// Placed by its lower-left cell; row 0 is the bottom of the field.
struct Brick {
    int column;
    int row;
    int type;
    int prop = -1;
};

struct Level {
    int seconds = 0;
    std::array<int, 3> starScores{};
    std::map<int, int> targets;  ///< Counts by brick type; none if the goal is the whole board.
    std::vector<Brick> bricks;   ///< From the bottom row up, each row from the left.
};

/// Reads and checks a file of content/levels.
Level readLevel(const std::filesystem::path& file);

}  // namespace bake
