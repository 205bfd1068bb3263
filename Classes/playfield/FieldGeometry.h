#pragma once

#include "engine/base/Geometry.h"
#include "playfield/FieldCodes.h"

/// A cell of the brick grid. Row 0 is the bottom one.
struct GridPos {
    int column = 0;
    int row = 0;

    constexpr bool operator==(const GridPos&) const = default;
};

/// Where things are on the play field, in scene coordinates. The grid hangs from the top of the screen
/// while the paddle keeps its place in the design box, so a taller screen widens the gap between them.
namespace field {

constexpr int kColumns = 15;
constexpr int kRows = 20;
constexpr int kCells = kColumns * kRows;
constexpr engine::Size kCell{32, 23};
constexpr float kWidth = kColumns * kCell.width;

constexpr float kBallRadius = 11.88f;
/// How far the side walls reach into the field.
constexpr float kWallInset = 8;
/// Where free model slots wait, out of sight.
constexpr engine::Vec2 kParked{-1000, -1000};

/// The cells that a brick covers, to the right of and above its anchor cell.
struct Footprint {
    int width = 1;
    int height = 1;
};
Footprint footprintOf(GridType type);

float left();
float right();
float centerX();
/// The upper edge of the grid.
float top();
/// The lower edge of the design box.
float bottom();
float gridBottom();
float barLine();
float safetyLine();
/// A ball whose lowest point is below this is lost.
float lossLine();

}  // namespace field
