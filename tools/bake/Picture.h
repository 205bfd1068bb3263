#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "BakeError.h"
#include "Cache.h"
#include "Image.h"
#include "SvgLibrary.h"

namespace bake {

/// The art folder whose pictures are files of their own.
inline constexpr std::string_view kLooseFolder = "loose";

/// The longest side of a texture.
inline constexpr int kMaxPixels = 4096;

/// In design units.
struct ViewBox {
    double x, y, width, height;
};

/// A drawing that is ready to render.
struct Picture {
    std::string name;
    std::string folder;
    Location source;
    ViewBox box;
    std::string markup;
    double shown = 1;
    std::vector<double> slice = {};  ///< Left, top, right and bottom, or empty.
    bool tile = false;

    /// The size it is baked at. Both sides are even.
    PixelSize pixels() const;

    /// A PNG in the cache with the drawing stretched to fill `size`.
    fs::path render(Cache& cache, PixelSize size) const;
};

Picture readPicture(const SvgLibrary& library, const SvgNode& symbol);

/// The node's `data-shown`.
double readShownScale(const SvgNode& node);

}  // namespace bake
