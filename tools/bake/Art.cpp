/*
 * Gathers the pictures and fonts of a project, adding each font's glyphs to the pictures so that
 * later steps can treat them alike.
 */
#include "Art.h"

namespace bake {

Art readArt(const fs::path& project) {
    const SvgLibrary library(project / "content/art");
    const Typeface typeface;
    Art art;
    for (const SvgNode& symbol : library.pictures()) art.pictures.push_back(readPicture(library, symbol));
    for (const SvgNode& text : library.fonts()) {
        // The reference holds only until the next font is added, so the glyphs are copied at once.
        const BitmapFont& font = art.fonts.emplace_back(readBitmapFont(library, typeface, text));
        art.pictures.insert(art.pictures.end(), font.glyphs.begin(), font.glyphs.end());
    }
    return art;
}

}  // namespace bake
