#pragma once

#include <vector>

#include "BitmapFont.h"
#include "Picture.h"

namespace bake {

/// All that content/art describes.
struct Art {
    std::vector<Picture> pictures;  ///< The fonts' glyphs included.
    std::vector<BitmapFont> fonts;
};

Art readArt(const fs::path& project);

}  // namespace bake
