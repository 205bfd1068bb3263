#pragma once

#include <string>
#include <vector>

#include "Picture.h"

namespace bake {

/// Edge pixels repeated round every frame: one is left when the sheet is halved.
inline constexpr int kFramePadding = 2;

/// A picture's place, in pixels from the top left. Both numbers are even.
struct Frame {
    const Picture* picture;
    int x, y;
};

struct Sheet {
    PixelSize size;
    std::vector<Frame> frames;

    /// The property list that tells the game where the frames of `texture` are.
    std::string describe(const std::string& texture) const;
};

/// Packs pictures, which have to outlive the result, into as small a sheet as it finds.
Sheet packSheet(const std::vector<const Picture*>& pictures);

}  // namespace bake
