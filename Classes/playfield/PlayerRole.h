#pragma once

#include "engine/anim/Armature.h"

/// The looks of the six roles. Both factories give null for an id outside 1 to 6.
class PlayerRole {
public:
    /// The children of a paddle node.
    enum BarPiece { kBarMiddle = 1000, kBarLeftCap = 1001, kBarRightCap = 1002 };
    static constexpr engine::Size kBarMiddleSize{90, 12};

    /// Loads the role's animation and starts it idling.
    static engine::Armature* initRoleArmature(int role);
    /// The node stays at the origin; its pieces are placed in the parent's coordinates.
    static engine::Node* initRoleBar(int role);
};
