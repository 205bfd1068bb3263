#pragma once

#include "engine/scene/Node.h"
#include "playfield/FieldGeometry.h"

class ControlBar;
class GameLayer;
class GameScene;

/// A player ball or a bullet. The physics world moves its body; the controller copies the result into
/// `position` and `delta` every frame, and the model decides the direction only where a rule does.
/// A `GridBall` has rules of its own for the virtual operations, however it is reached.
class Ball : public engine::Object {
public:
    static constexpr float kNormalSpeed = 400;
    static constexpr float kTopSpeed = 600;

    explicit Ball(GameScene& scene) : scene_(scene) {}

    bool isBullet() const { return ballType == kBallPetBullet || ballType == kBallTurretBullet; }
    bool isMonster() const { return ballType >= kBallLiuLianGuai && ballType <= kBallTaiKongRen; }

    /// Speed and extra speed together stay within `kTopSpeed`.
    void setBallSpeed(float speed);
    void setBallExtraSpeed(float extra);
    void setBallSpeedNormal();
    float totalSpeed() const { return ballSpeed + ballExtraSpeed; }

    // These touch the model only.
    void setPosition(engine::Vec2 point) { position = point; }
    void setDelta(float dx, float dy) { delta = {dx, dy}; }
    engine::Vec2 getDelta() const { return delta; }
    void setAttackPower(float power) { attackPower = power; }
    float getAttackPower() const { return attackPower; }
    float getBallRadius() const { return ballRadius; }

    /// Sends the ball off after a hit; the same hit twice in a row counts once. A bullet keeps `delta`.
    virtual void shoot(int hitCode, engine::Vec2 direction);
    void reverseX(int hitCode) { shoot(hitCode, {-delta.x, delta.y}); }
    void reverseY(int hitCode) { shoot(hitCode, {delta.x, -delta.y}); }
    void reverse(int hitCode, bool xAxis) { xAxis ? reverseX(hitCode) : reverseY(hitCode); }

    /// Every frame. Keeps a resting ball between the walls.
    virtual void update();
    /// Bounces the ball off the paddle, steered by where it touched.
    virtual void controlBarCollision(const ControlBar* bar);
    /// Makes the ball rest on the paddle where it touched.
    void stopBall(const ControlBar* bar);
    /// Frees the slot, which stays in its vector.
    void resetBall();

    engine::Ptr<engine::Node> node;
    int tag = -1;
    int lastHitId = kHitNothing;
    BallType ballType = kBallNormal;
    bool isDead = false;
    bool isInUse = true;
    /// It rests on the paddle, `stopOffsetX` from the middle.
    bool isStoped = false;
    bool inWormHole = false;
    /// Since it last left the paddle or hit a brick other than steel.
    float idleSeconds = 0;
    float stopOffsetX = 0;
    float ballSpeed = kNormalSpeed;
    float ballExtraSpeed = 0;
    /// What `ballSpeed` returns to when a speed effect ends.
    float baseSpeed = kNormalSpeed;
    float attackPower = 1;
    float ballRadius = field::kBallRadius;
    engine::Vec2 position;
    engine::Vec2 lastPosition;
    engine::Vec2 delta;

protected:
    GameLayer& view() const;

    GameScene& scene_;
};
