#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/gfx/Texture.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    float fontSize = 24;  ///< The em, in design units, as in an SVG.
    Color color;
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0;  ///< How far the outline reaches beyond the letters.
    float wrapWidth = 0;     ///< Lines break between words to stay this narrow; 0 only at '\n'.
    TextAlign align = TextAlign::Center;
};

/// Sets UTF-8 text in the game's outline font.
class SystemFont {
public:
    SystemFont();
    ~SystemFont();

    /// The size in design units of the set text, outline included, with capitals centred in each line.
    Size measure(const std::string& text, const TextStyle& style);
    /// The text, filling a bitmap of its measured size.
    Bitmap paint(const std::string& text, const TextStyle& style, float pixelsPerUnit);

private:
    struct State;
    std::unique_ptr<State> state_;
};

SystemFont& systemFont();

}  // namespace engine
