#include "engine/scene/Sprite.h"

#include "engine/gfx/DrawList.h"

namespace engine {

bool Sprite::init(std::string_view picture) {
    setPicture(picture);
    return true;
}

void Sprite::setPicture(std::string_view name) {
    if (name != picture_.name) picture_ = pictures().find(name);
    setSize(picture_.size);
}

void Sprite::draw(DrawList& list, const Affine& toWorld, float alpha) {
    list.addPicture(picture_, box(), toWorld, {.tint = tint(), .alpha = alpha, .effect = effect_});
}

}  // namespace engine
