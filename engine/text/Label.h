#pragma once

#include "engine/gfx/Pictures.h"
#include "engine/scene/Node.h"
#include "engine/text/SystemFont.h"

namespace engine {

/// Text in the system font; a layout's `text`. It is as large as what it says. Each is a draw call,
/// so counters that show during play use a `BitmapLabel`.
class Label : public Node {
public:
    static Label* create(const std::string& text, const TextStyle& style = {}) {
        return engine::create<Label>(text, style);
    }
    Label() { setAnchor(kCenter); }
    bool init(const std::string& text = {}, const TextStyle& style = {});
    Label* clone() const override { return copyOf(*this); }

    const std::string& text() const { return text_; }
    /// Costs nothing when the text stays the same.
    void setText(const std::string& text);
    void setTextColor(Color color);

protected:
    void draw(DrawList& list, const Affine& toWorld, float alpha) override;

private:
    void typeset();

    std::string text_;
    TextStyle style_;
    Picture picture_;
};

}  // namespace engine
