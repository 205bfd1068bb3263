#pragma once

#include <string>
#include <vector>

#include "Picture.h"
#include "Typeface.h"

namespace bake {

struct BitmapFont {
    std::string name;
    Location source;
    std::string description;      ///< The contents of the .fnt file.
    std::vector<Picture> glyphs;  ///< Each is centred on its advance and on the middle of the digits.
};

BitmapFont readBitmapFont(const SvgLibrary& library, const Typeface& typeface, const SvgNode& text);

}  // namespace bake
