#include <algorithm>

#include "engine/gfx/Renderer.h"

namespace engine {

Letterbox::Letterbox(Size surfacePixels, Size visibleSize) : surface(surfacePixels) {
    const float fit = std::min(surface.width / visibleSize.width, surface.height / visibleSize.height);
    if (fit > 0) pixelsPerUnit = fit;
    area.width = std::max(1.0f, std::round(visibleSize.width * pixelsPerUnit));
    area.height = std::max(1.0f, std::round(visibleSize.height * pixelsPerUnit));
    area.x = std::floor((surface.width - area.width) / 2);
    area.y = std::floor((surface.height - area.height) / 2);
}

Vec2 Letterbox::toDesign(Vec2 pixel) const {
    return (Vec2{pixel.x, surface.height - pixel.y} - area.origin()) / pixelsPerUnit;
}

}  // namespace engine
