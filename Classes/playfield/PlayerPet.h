#pragma once

#include "engine/anim/Armature.h"
#include "engine/scene/Sprite.h"

/// The looks of the six pets. Both factories give null for an id outside 1 to 6.
class PlayerPet {
public:
    /// Loads the pet's animation and starts it idling.
    static engine::Armature* initPetArmature(int pet);
    static engine::Sprite* initBullet(int pet);
};
