/*
 * Sets a line of text from one picture per character. Fonts are read from JSON and shared through
 * a cache; typeset looks up the text's characters, keeps pointers to their glyphs and adds up the
 * advances for the node's size, and draw walks those pointers.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/base/Log.h"
#include "engine/gfx/DrawList.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

BitmapFont readFont(std::string_view file) {
    BitmapFont font;
    font.file = file;
    const auto root = readJsonAsset(file);
    if (!root) return font;

    JsonFields fields(*root, file);
    font.height = fields.number("height", 0);
    for (const auto& entry : fields.object("glyphs").items()) {
        JsonFields glyph(entry.value(), file);
        // The first byte of a key names the glyph, which suits typeset's walk through the text
        // byte by byte.
        font.glyphs[entry.key()[0]] = {pictures().find(glyph.text("picture")), glyph.number("advance", 0)};
    }
    return font;
}

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFonts::find(std::string_view file) {
    auto& font = fonts_[std::string(file)];
    // A font that could not be read is kept too, so its file is not tried again.
    if (!font) font = std::make_shared<BitmapFont>(readFont(file));
    return font;
}

bool BitmapLabel::init(const std::string& text, std::string_view font) {
    text_ = text;
    setFont(font);
    return true;
}

void BitmapLabel::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    typeset();
}

void BitmapLabel::setFont(std::string_view file) {
    if (file == font()) return;
    font_ = bitmapFonts().find(file);
    typeset();
}

void BitmapLabel::typeset() {
    line_.clear();
    if (!font_ || font_->glyphs.empty()) return;
    float width = 0;
    for (const char letter : text_) {
        const auto glyph = font_->glyphs.find(letter);
        if (glyph == font_->glyphs.end()) {
            logBadAsset(font_->file, format("there is no glyph '%c'", letter));
            continue;
        }
        // The pointers stay good because font_ shares ownership of the map they lead into.
        line_.push_back(&glyph->second);
        width += glyph->second.advance;
    }
    setSize({width, font_->height});
}

void BitmapLabel::draw(DrawList& list, const Affine& toWorld, float alpha) {
    float x = 0;
    for (const BitmapFont::Glyph* glyph : line_) {
        // Each picture is centred in its advance: advances of 10 and 14 put the centres at 5 and
        // 17.
        const Rect area = Rect::around({x + glyph->advance / 2, size().height / 2}, glyph->picture.size);
        list.addPicture(glyph->picture, area, toWorld, {.tint = tint(), .alpha = alpha});
        x += glyph->advance;
    }
}

}  // namespace engine
