#pragma once

#include <map>

#include "engine/gfx/Pictures.h"
#include "engine/scene/Node.h"

namespace engine {

/// The glyphs of a `.fnt` file.
struct BitmapFont {
    struct Glyph {
        Picture picture;
        float advance = 0;
    };
    std::string file;
    float height = 0;
    std::map<char, Glyph> glyphs;
};

/// Loads each font once.
class BitmapFonts {
public:
    /// A font that cannot be read is logged and has no glyphs.
    std::shared_ptr<const BitmapFont> find(std::string_view file);

private:
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> fonts_;
};

BitmapFonts& bitmapFonts();

/// One line in a bitmap font; a layout's `digits`. It is as large as what it says.
class BitmapLabel : public Node {
public:
    static BitmapLabel* create(const std::string& text, std::string_view font) {
        return engine::create<BitmapLabel>(text, font);
    }
    BitmapLabel() { setAnchor(kCenter); }
    bool init(const std::string& text = {}, std::string_view font = {});
    BitmapLabel* clone() const override { return copyOf(*this); }

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    void setNumber(int number) { setText(std::to_string(number)); }
    std::string_view font() const { return font_ ? std::string_view(font_->file) : std::string_view(); }
    void setFont(std::string_view file);

protected:
    void draw(DrawList& list, const Affine& toWorld, float alpha) override;

private:
    void typeset();

    std::string text_;
    std::shared_ptr<const BitmapFont> font_;
    std::vector<const BitmapFont::Glyph*> line_;
};

}  // namespace engine
