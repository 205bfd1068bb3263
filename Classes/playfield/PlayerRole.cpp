/*
 * Builds a role's animation and its paddle from one table row, so that both go by the same id
 * check.
 */
#include "playfield/PlayerRole.h"

#include "core/Screens.h"

using namespace engine;

namespace {

struct RoleLook {
    const char* animation;
    // A number in file names, not a count: role 2 uses `banshen_4.png` and `bantou_4.png`.
    int barPictures;
};
constexpr RoleLook kRoles[kRoleCount] = {{"juesedongzuo", 1}, {"jueseTX04", 4}, {"juse03TX", 2},
                                         {"jueseTX05", 5},    {"juese02", 6},   {"jueseTX06", 3}};

constexpr Vec2 kLeftCapStart{205, 141};
constexpr Vec2 kRightCapStart{275, 141};

const RoleLook* lookOf(int role) {
    return role >= 1 && role <= kRoleCount ? &kRoles[role - 1] : nullptr;
}

Sprite* addCap(Node* bar, int pictures, int tag, Vec2 start) {
    Sprite* cap = bar->addChild(Sprite::create(format("ui/game/ban/bantou_%d.png", pictures)));
    cap->setTag(tag);
    // The position marks the cap's right edge. Mirroring the other cap turns that into its left
    // edge, so both reach outwards from the middle.
    cap->setAnchor({1, 0.5f});
    // The bar node stays at the origin, so the offset has to be added to each cap.
    cap->setPosition(hub()->getDesignOffset() + start);
    return cap;
}

}  // namespace

Armature* PlayerRole::initRoleArmature(int role) {
    const RoleLook* look = lookOf(role);
    if (!look) return nullptr;
    animations().load(format("Animation/role/%s/%s.ExportJson", look->animation, look->animation));
    return playingArmature(look->animation);
}

Node* PlayerRole::initRoleBar(int role) {
    const RoleLook* look = lookOf(role);
    if (!look) return nullptr;
    Node* bar = Node::create();
    Sprite* middle = bar->addChild(Sprite::create(format("ui/game/ban/banshen_%d.png", look->barPictures)));
    middle->setTag(kBarMiddle);
    middle->setSize(kBarMiddleSize);
    addCap(bar, look->barPictures, kBarLeftCap, kLeftCapStart);
    addCap(bar, look->barPictures, kBarRightCap, kRightCapStart)->setScaleX(-1);
    return bar;
}
