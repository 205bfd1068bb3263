#pragma once

#include <stdexcept>
#include <vector>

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

    /// What the model handed out as it holds it, for a test to change it where no operation of the game
    /// would, or to call an object's operation itself.
    template <class T>
    static T& held(const GameData& data, const T& object) {
        return static_cast<T&>(data.held(object));
    }
    template <class T>
    static std::vector<T*> held(const GameData& data, const std::vector<const T*>& objects) {
        std::vector<T*> found;
        for (const T* object : objects) found.push_back(&held(data, *object));
        return found;
    }

    /// It slides already, as if a ball had started it.
    static void startMoving(MoveGrid& brick) { brick.isAct = true; }
    /// As if its reaction were running.
    static void beReacting(GridBall& monster) { monster.isActing = true; }
    /// A resting ball lies `x` from the middle of the paddle.
    static void restAt(Ball& ball, float x) { ball.stopOffsetX = x; }
    static void shiftSpawn(GameProp& prop, float dx) { prop.position.x += dx; }

    /// A brick of `type` made for a test alone, centred on `center`, which the model does not hold.
    static void makeBrick(Grid& brick, GridType type, engine::Vec2 center) {
        brick.gridType = type;
        brick.center = center;
    }
    static void blowUpFrom(Grid& brick, engine::Vec2 bombCenter) {
        brick.deadType = kDeadByBomb;
        brick.boomOrigin = bombCenter;
    }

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
