/*
 * Shows text as a single picture in the system font. A change of text or colour runs typeset,
 * which measures at once but leaves the painting to a function stored in a new texture.
 */
#include "engine/text/Label.h"

#include "engine/gfx/DrawList.h"

namespace engine {

bool Label::init(const std::string& text, const TextStyle& style) {
    text_ = text;
    style_ = style;
    typeset();
    return true;
}

void Label::setText(const std::string& text) {
    if (text != text_) init(text, style_);
}

void Label::setTextColor(Color color) {
    if (std::exchange(style_.color, color) != color) typeset();
}

void Label::typeset() {
    picture_ = {};
    if (!text_.empty()) {
        const auto texture = std::make_shared<Texture>();
        // Text and style are captured by value, so painting does not depend on the label still
        // being there.
        texture->paint = [text = text_, style = style_](float pixelsPerUnit) {
            return systemFont().paint(text, style, pixelsPerUnit);
        };
        picture_.texture = texture;
        picture_.size = systemFont().measure(text_, style_);
    }
    setSize(picture_.size);
}

void Label::draw(DrawList& list, const Affine& toWorld, float alpha) {
    list.addPicture(picture_, box(), toWorld, {.tint = tint(), .alpha = alpha});
}

}  // namespace engine
