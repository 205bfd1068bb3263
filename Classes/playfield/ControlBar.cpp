#include "playfield/ControlBar.h"

using namespace engine;

namespace {
constexpr float kInitialScale = 6;
/// Balls leave along the line from a pivot this far below the paddle's centre.
constexpr float kPivotDepth = 15;
}  // namespace

void ControlBar::init(Vec2 center) {
    position = center;
    barScale = kInitialScale;
    resetBarData();
}

Vec2 ControlBar::directionTo(Vec2 point) const {
    return (point - (position - Vec2{0, kPivotDepth})).normalized();
}
