/*
 * Opens one font through SDL_ttf at a large size and gives its glyph measures as fractions of that
 * size.
 */
#include "Typeface.h"

#include "BakeError.h"

namespace bake {
namespace {

/// Large, since metrics come in whole pixels.
constexpr int kEm = 1000;

}  // namespace

std::filesystem::path Typeface::file() {
    return BAKE_TYPEFACE;
}

Typeface::Typeface() {
    if (TTF_Init() == 0) font_ = TTF_OpenFont(file().c_str(), kEm);
    // font_ is still null if either step above failed, so one test covers both.
    if (!font_) throw BakeError("cannot open " + file().string() + ": " + TTF_GetError());
}

Typeface::~Typeface() {
    // The font has to go before the library that made it.
    TTF_CloseFont(font_);
    TTF_Quit();
}

std::optional<GlyphMetrics> Typeface::measure(char32_t letter) const {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
    if (!TTF_GlyphIsProvided32(font_, letter) ||
        TTF_GlyphMetrics32(font_, letter, &left, &right, &bottom, &top, &advance) != 0) {
        return std::nullopt;
    }
    // As a double, since 563 / 1000 in whole numbers would be 0.
    const double em = kEm;
    return GlyphMetrics{left / em, right / em, bottom / em, top / em, advance / em};
}

}  // namespace bake
