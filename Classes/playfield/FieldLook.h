#pragma once

// What the level view and the screens around it agree on.

/// The order in which the view's children are drawn.
namespace fieldZ {
constexpr int kBackground = -2;
constexpr int kWallRipples = -1;
constexpr int kBricks = 0;
constexpr int kPet = 1;
constexpr int kDebris = 1;
constexpr int kWormHoles = 1;
constexpr int kRole = 2;
constexpr int kBalls = 3;
constexpr int kBlast = 4;
constexpr int kEffects = 5;
constexpr int kHud = 6;
constexpr int kFlyingCoins = 7;
constexpr int kCelebration = 100;
}  // namespace fieldZ

/// Bricks, and most other things on the field, are drawn half again as large as they are shown.
constexpr float kFieldArtScale = 2.0f / 3;
/// A prop's picture and a ball's trail are siblings of their node, this far up in the tags.
constexpr int kCompanionTagOffset = 5000;

/// Where the three stars sit on the HUD's bar.
constexpr float kStarMarkPercents[] = {40, 60, 100};

enum RoleMovement { kRoleIdle, kRoleFlying, kRoleVictory, kRoleDefeat };
enum PetMovement { kPetIdle, kPetShooting };
/// The movements of the animation "daojudonghua".
enum PropIcon { kIconFireBall = 0, kIconBullets = 1, kIconLongBar = 2, kIconLaser = 5 };

/// The widgets of the HUD that more than the HUD's own code needs.
namespace hudTag {
constexpr int kScoreLabel = 1171;
constexpr int kGoldHolder = 13877;
constexpr int kBulletButton = 11898;
constexpr int kPictureTemplate = 7969;
}  // namespace hudTag
