/*
 * Sizes a layer to the visible area as it is at construction, and paints a coloured one as a box
 * in its tint.
 */
#include "engine/scene/Layer.h"

#include "engine/gfx/DrawList.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setSize(director().visibleSize());
    setTouchMode(TouchMode::AllAtOnce);
}

bool ColorLayer::init(Color color) {
    setTint({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(DrawList& list, const Affine& toWorld, float alpha) {
    list.addFill(box(), toWorld, tint(), alpha);
}

}  // namespace engine
