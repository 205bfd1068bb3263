#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// How much of each pixel a shape covers, from 0 to 255, top row first.
struct Coverage {
    Coverage(int columns, int rows) : width(columns), height(rows), values(columns * rows) {}

    bool contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    std::uint8_t& at(int x, int y) { return values[y * width + x]; }
    std::uint8_t at(int x, int y) const { return values[y * width + x]; }

    /// The shape after a round, smooth-edged brush of this radius has been run along its rim.
    Coverage grown(float radius) const;

    int width;
    int height;
    std::vector<std::uint8_t> values;
};

}  // namespace engine
