#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <optional>

namespace bake {

/// In ems, from the pen's place on the baseline, with y growing upward.
struct GlyphMetrics {
    double left, right, bottom, top, advance;
};

/// Measures the game's typeface, Dosis ExtraBold.
class Typeface {
public:
    static std::filesystem::path file();

    Typeface();
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    /// Nothing if the typeface lacks the letter.
    std::optional<GlyphMetrics> measure(char32_t letter) const;

private:
    TTF_Font* font_ = nullptr;
};

}  // namespace bake
