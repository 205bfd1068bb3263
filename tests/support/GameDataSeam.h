#pragma once

#include <stdexcept>

#include "playfield/FieldCodes.h"
#include "playfield/GameData.h"

/// Puts a level's model into a moment of play that a test needs, where no operation of the game leads
/// there directly or quickly enough.
struct GameDataSeam {
    /// The fresh ball is taken as launched, though it may still rest on the paddle.
    static void endWaiting(GameData& data) { data.ballWaiting = false; }

    /// The model's rule of the safety line holds; its picture and timer are the view's.
    static void raiseSafetyLine(GameData& data) { data.bottomLineOn = true; }
    /// The same for the sticky paddle.
    static void makeBarSticky(GameData& data) { data.stickyBarOn = true; }
    /// The model's copy of reverse control is on; the touch layer's own is set apart.
    static void reverseControls(GameData& data) { data.reverseControlOn = true; }

    /// From the next catch on, the power-up lasts `seconds`.
    static void letPowerUpLast(GameData& data, PropId prop, float seconds) { timeOf(data, prop) = seconds; }

private:
    static float& timeOf(GameData& data, PropId prop) {
        switch (prop) {
            case kPropLongBar: return data.longBarTime;
            case kPropShortBar: return data.shortBarTime;
            case kPropSafetyLine: return data.bottomLineTime;
            case kPropFireBall: return data.fireBallTime;
            case kPropStickyBar: return data.stickyBarTime;
            case kPropPetShooting: return data.petShotTime;
            case kPropSlowBall: return data.slowBallTime;
            case kPropMagnet: return data.magnetTime;
            default: throw std::invalid_argument("this prop does not last");
        }
    }
};
