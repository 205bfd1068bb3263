/*
 * Slides a brick along one axis and turns it on contact, with `reverseId` remembering the last
 * thing touched.
 */
#include "playfield/MoveGrid.h"

#include "playfield/FieldController.h"

using namespace engine;

void MoveGrid::setLandScape() {
    isLandScape = true;
    moveDelta = {-1, 0};
}

void MoveGrid::setVertical() {
    isLandScape = false;
    moveDelta = {0, 1};
}

void MoveGrid::update(float dt) {
    // At speed 50 and time scale 1, a step of 0.02 seconds moves it by 1.
    origin += moveDelta * (dt * moveSpeed * controller_.getTimeScale());
    center = origin + Size{gridWidth, gridHeight}.center();
}

Rect MoveGrid::getBoundingBox() const {
    constexpr float kSlack = 2;
    return Rect::around(center, {gridWidth - kSlack, gridHeight - kSlack});
}

void MoveGrid::setAct(int hitId) {
    // The id is noted but not compared, so each call toggles.
    reverseId = hitId;
    isAct = !isAct;
}

void MoveGrid::setReverse(int hitId) {
    if (hitId == reverseId) return;
    reverseId = hitId;
    moveDelta = -moveDelta;
}

void MoveGrid::turn(float& component, int hitId, int direction) {
    if (hitId == reverseId) return;
    reverseId = hitId;
    // A direction of 1 or -1 sets the sign outright.
    component = direction == 0 ? -component : static_cast<float>(direction);
}
