/*
 * Fits the visible design area into the surface at one scale, centred with bars on two sides, and
 * turns surface pixels back into design units.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/gfx/Renderer.h"

namespace engine {

Letterbox::Letterbox(Size surfacePixels, Size visibleSize) : surface(surfacePixels) {
    // The tighter side decides: a 1000 x 600 surface showing 400 x 300 units gets min(2.5, 2) = 2,
    // so an 800 x 600 area at x 100.
    const float fit = std::min(surface.width / visibleSize.width, surface.height / visibleSize.height);
    if (fit > 0) pixelsPerUnit = fit;
    area.width = std::max(1.0f, std::round(visibleSize.width * pixelsPerUnit));
    area.height = std::max(1.0f, std::round(visibleSize.height * pixelsPerUnit));
    area.x = std::floor((surface.width - area.width) / 2);
    area.y = std::floor((surface.height - area.height) / 2);
}

// A pixel however far off the surface stays a place, which the touches then hold at the screen's edge.
Vec2 Letterbox::toDesign(Vec2 pixel) const {
    const auto units = [this](float pixels, float origin) {
        const double value = (static_cast<double>(pixels) - origin) / pixelsPerUnit;
        if (!std::isfinite(value)) return static_cast<float>(value);
        // Clamped while still a double, because converting a value beyond float's range is
        // undefined.
        constexpr double kLargest = std::numeric_limits<float>::max();
        return static_cast<float>(std::clamp(value, -kLargest, kLargest));
    };
    // Flips y.
    return {units(pixel.x, area.x), units(surface.height - pixel.y, area.y)};
}

}  // namespace engine
