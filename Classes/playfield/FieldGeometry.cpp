/*
 * Works out brick sizes and the field's edges, measured from the hub's current screen size and
 * design offset on each call.
 */
#include "playfield/FieldGeometry.h"

#include "core/Screens.h"

namespace field {

Footprint footprintOf(GridType type) {
    // The tests climb through the enum, so their order matters: type 16 fails the first two and
    // gives 1 x 3, while 28 and above are single cells.
    if (type < kGridFirstTall || type > kGridLong) return {1, 1};
    if (type < kGridFirstTaller) return {1, 2};
    if (type < kGridGrayWide) return {1, 3};
    if (type == kGridGrayWide) return {2, 1};
    if (type < kGridBig) return {2, 2};
    if (type < kGridLong) return {3, 4};
    return {3, 1};
}

float centerX() {
    return hub()->getVisibleSize().width / 2;
}

float left() {
    return centerX() - kWidth / 2;
}

float right() {
    return centerX() + kWidth / 2;
}

float top() {
    constexpr float kRoomForHud = 90;
    return hub()->getVisibleSize().height - kRoomForHud;
}

float gridBottom() {
    return top() - kRows * kCell.height;
}

float bottom() {
    return hub()->getDesignOffset().y;
}

float barLine() {
    return bottom() + 140;
}

float safetyLine() {
    return bottom() + 80;
}

float lossLine() {
    return bottom() + 30;
}

}  // namespace field
