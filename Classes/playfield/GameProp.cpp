/*
 * Moves a falling prop or coin frame by frame and notes whether it met the bar or reached the
 * bottom. `setUp` fills the record, falling or the magnet moves it, and `resetProp` parks it
 * again. The collision check acts on `drawPosition` and leaves flags behind for others to read.
 */
#include "playfield/GameProp.h"

#include <algorithm>

#include "playfield/ControlBar.h"
#include "playfield/FieldController.h"

using namespace engine;

namespace {

/// Catching a prop that works against the player is worth more.
int catchScore(int propId) {
    constexpr int kHarmfulProps[] = {9, 14, kPropSlowBall, kPropShortBar};
    return std::ranges::count(kHarmfulProps, propId) > 0 ? 300 : 100;
}

}  // namespace

void GameProp::setUp(int spriteTag, Vec2 point, int id, Size size) {
    tag = spriteTag;
    propId = id;
    position = drawPosition = point;
    if (size != Size{}) propSize = size;
}

void GameProp::pullToward(Vec2 target, float step) {
    drawPosition += (target - drawPosition).normalized() * step;
    // Falling takes its column from `position`, so without this the prop would jump back sideways
    // when the magnet lets go.
    position = drawPosition;
}

void GameProp::propupdate() {
    // At a time scale of 0.5 the default speed of 3 gives 1.5 units a frame.
    drawPosition = {position.x, drawPosition.y - fallSpeed * controller_.getTimeScale()};
}

void GameProp::checkCollision(const ControlBar* bar) {
    if (bar->getBoundingBox().intersects(Rect::around(drawPosition, propSize))) {
        // Coins have no prop id and so score nothing here.
        if (propId != kPropNone) controller_.addplayerScores(catchScore(propId));
        isCaught = true;
    }
    if (drawPosition.y <= 0) isMissed = true;
}

void GameProp::resetProp() {
    isCaught = false;
    tag = -1;
    propId = kPropNone;
    position = drawPosition = field::kParked;
}
