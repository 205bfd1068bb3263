#pragma once

#include "playfield/Ball.h"

/// A monster, which never dies and reacts to every second hit, or a grid ball that a brick released.
class GridBall final : public Ball {
public:
    /// Added to the node tag, it gives a `contactId` that is no other hit code.
    static constexpr int kContactIdBase = 150;

    GridBall(FieldController& controller, GameData& model);

    /// Also sets the hit points.
    void setType(BallType type);
    /// One that has sunk to the bottom comes back near the top.
    void update() override;
    void isOnHited(Ball* hitter);

    /// Notes a new direction; the caller sets the body's velocity. The `reverse` calls come here too.
    void shoot(int hitId, engine::Vec2 direction) override;
    /// Aims a ball that has just been released away from what broke its brick.
    void setGridBallDelta(Ball* hitter);
    /// Launches it away from an explosion.
    void setBoomedDelta(engine::Vec2 center);

    /// A MaoZi dies on the paddle; the others turn back if they reach into it.
    void controlBarCollision(const ControlBar* bar) override;
    /// Pushes the ball off a point of the paddle. False when it does not cover that point.
    bool reverseBall(const ControlBar* bar, engine::Vec2 point);

    int getKillScore() const { return killScore; }
    int getContactId() const { return contactId; }
    int getHitPoints() const { return hitPoints; }
    bool isReacting() const { return isActing; }
    int getHitCount() const { return hitCount; }

    /// Puts a new one of `kind` at `point`, for the sprite with `spriteTag`. A radius of 0 keeps the default.
    void setUp(engine::Vec2 point, int spriteTag, BallType kind, int radius);
    /// A monster's reaction has run its course.
    void calmDown() { isActing = false; }

private:
    friend struct GameDataSeam;

    int killScore = 200;
    int contactId = kContactIdBase;
    int hitPoints = 2;
    /// A monster's reaction is running; the controller clears it.
    bool isActing = false;
    int hitCount = 0;

private:
    void stayWithinWalls();
};
