#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// No texture is wider or taller than this, on any device the game runs on.
inline constexpr int kLargestTextureSide = 4096;

/// Premultiplied RGBA, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Says where pixels come from. Only a renderer fetches them, at the sharpness that its surface
/// needs, so a game that is not drawn never decodes a picture.
struct Texture {
    /// An asset, with a smaller copy under "half/". Empty for a painted texture.
    std::string file;
    bool repeats = false;
    std::function<Bitmap(float pixelsPerUnit)> paint;
};

}  // namespace engine
