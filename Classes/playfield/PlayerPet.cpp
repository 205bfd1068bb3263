/*
 * Builds the animation and the bullet picture of a pet, checking the id before it is used as an
 * index.
 */
#include "playfield/PlayerPet.h"

#include "core/Screens.h"

using namespace engine;

namespace {

// Indexed by id minus 1. The file numbers do not follow the ids: pet 2 uses BB04TX.
constexpr const char* kPetFiles[kPetCount] = {
    "Animation/pet/BB01/BBTX01.ExportJson",   "Animation/pet/BB04TX/BB04TX.ExportJson",
    "Animation/pet/BB03TX/BB03TX.ExportJson", "Animation/pet/BB02TX/BB02TX.ExportJson",
    "Animation/pet/BB06TX/BB06TX.ExportJson", "Animation/pet/BB05TX/BB05TX.ExportJson"};
constexpr float kBulletScale = 0.5f;

bool isPet(int pet) {
    return pet >= 1 && pet <= kPetCount;
}

}  // namespace

Armature* PlayerPet::initPetArmature(int pet) {
    if (!isPet(pet)) return nullptr;
    const char* file = kPetFiles[pet - 1];
    animations().load(file);
    return playingArmature(Animations::nameOf(file));
}

Sprite* PlayerPet::initBullet(int pet) {
    if (!isPet(pet)) return nullptr;
    // The bullet pictures do follow the ids: pet 3 uses 03.png.
    Sprite* bullet = Sprite::create(format("xuanzjsjm/%02d.png", pet));
    bullet->setScale(kBulletScale);
    return bullet;
}
