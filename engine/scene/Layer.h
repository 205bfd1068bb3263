#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the visible area: the base of screens and popups. Its touches are off; once
/// they are on it takes all of them at once and swallows them, unless told otherwise. One by one, it
/// claims every touch, wherever it lands.
class Layer : public Node {
public:
    static Layer* create() { return engine::create<Layer>(); }
    Layer();

    bool onTouchBegan(const Touch&) override { return true; }
};

/// A layer filled with one colour, whose alpha becomes the layer's opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color) { return engine::create<ColorLayer>(color); }
    bool init(Color color = {});

protected:
    void draw(DrawList& list, const Affine& toWorld, float alpha) override;
};

}  // namespace engine
