/*
 * Lets tests read one pixel of a bitmap with four bytes per pixel and compare colours within 2 per
 * channel, leaving alpha out.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/base/Geometry.h"
#include "engine/gfx/Texture.h"

/// Counted from the top left.
inline engine::Color pixelAt(const engine::Bitmap& bitmap, int x, int y) {
    const std::uint8_t* pixel = &bitmap.pixels.at(4 * (y * bitmap.width + x));
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

MATCHER_P3(IsRgb, red, green, blue, "") {
    return std::abs(arg.r - red) <= 2 && std::abs(arg.g - green) <= 2 && std::abs(arg.b - blue) <= 2;
}
