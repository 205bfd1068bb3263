#pragma once

// The codes that the level's model, view and controller exchange.

/// What a cell of the brick grid holds. The numbers are those of the stage files.
enum GridType : int {
    kGridGray = 0,
    kGridGreen = 1,
    kGridBlue = 2,
    kGridPurple = 3,
    kGridOrange = 4,
    kGridRed = 5,
    kGridYellow = 6,
    kGridPink = 7,
    kGridBomb = 8,
    kGridMaoZi = 9,       ///< Releases a MaoZi.
    kGridCcd = 10,        ///< Releases a ccd.
    kGridFirstTall = 11,  ///< 11 to 13 are 1 x 2.
    kGridFirstTaller = 14,
    kGridGrayTaller = 16,
    kGridGrayWide = 17,
    kGridFirstSquare = 18,
    kGridBig = 20,
    kGridFirstCake = 21,
    kGridLastCake = 26,
    kGridLong = 27,
    kGridBossBlock = 28,
    // Markers, which the level's set-up replaces with what they stand for.
    kGridWormHole = 29,
    kGridNothing = 30,
    kGridHeiWuShi = 31,
    kGridLiuLianGuai = 32,
    kGridTaiKongRen = 33,
    kGridMoverAcross = 34,
    kGridMoverUpDown = 35,
    kGridEmpty = 36,
    kGridCovered = 37,  ///< Part of a larger brick that is anchored below or to the left.
};

constexpr bool isGrayType(int type) {
    return type == kGridGray || type == kGridGrayTaller || type == kGridGrayWide;
}
constexpr bool isCakeType(int type) {
    return type >= kGridFirstCake && type <= kGridLastCake;
}

enum BallType : int {
    kBallNormal,
    kBallPetBullet,
    kBallTurretBullet,
    kBallLiuLianGuai,  ///< The turret.
    kBallHeiWuShi,
    kBallTaiKongRen,
    kBallMaoZi,
    kBallCcd,
};

/// The props that have an effect. Stages and tables may name others, so ids travel as plain ints.
enum PropId : int {
    kPropNone = -1,
    kPropLongBar = 1,
    kPropExtraBalls = 2,
    kPropSafetyLine = 3,
    kPropFireBall = 7,
    kPropStickyBar = 12,
    kPropPetShooting = 15,
    kPropSlowBall = 16,
    kPropShortBar = 17,
    kPropMagnet = 18,
    kPropChocolate = 22,
    kPropStrawberryBomb = 23,
};

/// The heroes. `kRoleNova` is the one that is earned with stars, and the only one with three bonuses.
enum RoleId : int { kRolePip = 1, kRoleBolt, kRoleCleo, kRoleFinn, kRoleNova, kRoleMango };

/// The enumerator is the coin's value.
enum GoldType : int { kGold10 = 10, kGold50 = 50, kGold100 = 100, kGold500 = 500 };

enum DEAD_TYPE : int { kDeadOrdinary = 0, kDeadByBomb = 2 };

/// Which body `GameLayer::createBody` builds.
enum BODY_TYPE : int {
    kBodyBall = 0,
    kBodyBrick = 1,
    kBodyBar = 2,
    kBodyNone = 3,
    kBodyMonster = 6,
    kBodyGridBall = 7,
    kBodyBullet = 8,
    kBodyMoveGrid = 9,
};

/// What a ball or a moving brick touched last. A brick is its cell index, anything else that moves its
/// node tag.
enum HitCode : int {
    kHitNothing = -1,
    kHitBar = 300,
    kHitLeftWall = 301,
    kHitRightWall = 302,
    kHitTop = 303,  ///< For a ball, any wall.
    kHitBottom = 304,
    kHitSafetyLine = 305,
};

/// Node tags link the model to the view: an object's index in its vector is its tag minus the base.
namespace tagBase {
constexpr int kBrick = 10000;
constexpr int kMoveGrid = 11000;
constexpr int kBall = 20000;
constexpr int kProp = 30000;
constexpr int kCoin = 40000;
constexpr int kGridBall = 50000;
constexpr int kMonster = 60000;
}  // namespace tagBase
