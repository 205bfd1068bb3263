#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/gfx/Texture.h"

namespace engine {

/// Fills the room with the next bytes of a file and says how many it gave: fewer only at the end.
using ByteSource = std::function<std::size_t(std::span<std::uint8_t> room)>;

/// What a decode took, against its limits.
struct DecodeCost {
    std::uint64_t bytesRead = 0;
    std::size_t peakBytes = 0;  ///< The most held at once for the pixels, and by libpng for a PNG.
    int scans = 0;              ///< Of a JPEG, so far as it was read.
};

/// Straight RGBA pixels, or none and the reason.
struct DecodedPicture {
    Bitmap bitmap;
    std::string problem;
    DecodeCost cost;
};

/// Decodes a PNG or a JPEG as the ending of its name says, and nothing else. Each format's library reads
/// its header first, and the pixels get room only if the size fits a texture. A file is read only so far
/// as its pixels need.
DecodedPicture decodePicture(std::string_view name, const ByteSource& bytes);
/// The same for a file on disk.
DecodedPicture decodePictureFile(const std::string& path);

}  // namespace engine
