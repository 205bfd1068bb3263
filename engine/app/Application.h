#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// Bits per channel of the drawing surface.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

/// The texture files that the first screen shows, and how sharp it shows them.
struct FirstTextures {
    std::vector<std::string> files;
    float pixelsPerUnit = 1;
};

/// The game, as the engine sees it. The runtime owns it and destroys it while the engine's services
/// still work.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the surface, or any of the engine, exists.
    virtual SurfaceFormat surfaceFormat() const = 0;
    /// Asked before the surface exists, so that a host may have them decoded while it makes the surface.
    virtual FirstTextures firstTextures(Size /*framePixels*/) const { return {}; }
    virtual bool finishLaunching() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace engine
