#pragma once

#include "core/Screens.h"
#include "engine/physics/Physics.h"
#include "level/GameScene.h"
#include "playfield/GameData.h"
#include "playfield/GameLayer.h"
#include "playfield/TouchLayer.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GameDataSeam.h"
#include "tests/support/GameLayerSeam.h"

using engine::Vec2;

/// A brick of a stage.
inline std::string brickAt(int column, int row, int type, int prop = kPropNone) {
    return engine::format("%d,%d,%d,%d;", column, row, type, prop);
}

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << "), not (" << expected.x << ", " << expected.y
                     << ")";
    return arg.distance(expected) <= tolerance;
}

/// A running level, and ways to put things where a test needs them.
class FieldTest : public harness::GameTest {
protected:
    /// A brick in the top right corner, out of the way, keeps the level from being won.
    void play(const std::string& bricks = "", int level = 1, const harness::Save& save = {}) {
        playExactly(bricks + brickAt(14, 19, kGridGreen), level, save);
    }
    void playExactly(const std::string& bricks, int level = 1, const harness::Save& save = {},
                     int seconds = 900) {
        game.useStage(bricks, seconds);
        game.launchIntoLevel(level, save);
    }

    static GameScene& scene() { return *hub()->getGameScene(); }
    static GameData& model() { return *scene().getGameData(); }
    static GameLayer& view() { return *scene().getGameLayer(); }
    static Ball& ball() { return GameDataSeam::held(model(), *model().getBalls().front()); }
    static Grid& brick(int column, int row) {
        return GameDataSeam::held(model(), *model().getGrids()[GameData::getGridIndex(column, row)]);
    }
    static Vec2 velocityOf(const Ball& moving) { return moving.getNode()->body()->velocity(); }

    static void send(const Ball& moving, Vec2 from, Vec2 velocity) {
        moving.getNode()->setPosition(from);
        moving.getNode()->body()->setVelocity(velocity);
    }
    /// Takes the first ball off the paddle and sends it on its way.
    static void throwBall(Vec2 from, Vec2 direction, float speed = Ball::kNormalSpeed) {
        GameDataSeam::endWaiting(model());
        ball().launchFromRest();
        ball().forgetLastHit();
        ball().resetIdle();
        ball().setBallSpeed(speed);
        send(ball(), from, direction.normalized() * speed);
    }
    static void moveBarTo(float x) { scene().controlBarMoveBy({x - model().getBar().getPosition().x, 0}); }

    int timesPlayed(const char* sound) { return game.audio.timesPlayed(sound); }
    /// How long it takes until the condition holds, in seconds.
    float timeUntil(const std::function<bool()>& condition) {
        int steps = 0;
        for (; !condition() && steps < 6000; ++steps) game.step();
        return static_cast<float>(steps) / 60;
    }
};
