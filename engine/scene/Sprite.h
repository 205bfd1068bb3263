#pragma once

#include "engine/gfx/Pictures.h"
#include "engine/scene/Node.h"

namespace engine {

struct ShaderEffect;

/// Shows a picture; a layout's `image`. Given another size than the picture's it repeats a tile,
/// stretches a sliced picture by its nine slices, and stretches any other evenly.
class Sprite : public Node {
public:
    static Sprite* create(std::string_view picture) { return engine::create<Sprite>(picture); }
    Sprite() { setAnchor(kCenter); }
    bool init(std::string_view picture = {});
    Sprite* clone() const override { return copyOf(*this); }

    /// Takes the picture's size too. An empty name shows nothing.
    void setPicture(std::string_view name);
    const Picture& picture() const { return picture_; }

    /// Null is the standard program.
    void setEffect(std::shared_ptr<const ShaderEffect> effect) { effect_ = std::move(effect); }

protected:
    void draw(DrawList& list, const Affine& toWorld, float alpha) override;

private:
    Picture picture_;
    std::shared_ptr<const ShaderEffect> effect_;
};

}  // namespace engine
