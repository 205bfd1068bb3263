#pragma once

#include "engine/scene/Node.h"
#include "playfield/FieldGeometry.h"

class ControlBar;
class FieldController;
class GameData;
class GameLayer;

/// A player ball or a bullet. The physics world moves its body; the controller copies the result into
/// `position` and `delta` every frame, and the model decides the direction only where a rule does.
/// A `GridBall` has rules of its own for the virtual operations, however it is reached.
class Ball : public engine::Object {
public:
    static constexpr float kNormalSpeed = 400;
    static constexpr float kTopSpeed = 600;

    /// The model that holds it, and the controller that the model reports to.
    Ball(FieldController& controller, GameData& model) : controller_(controller), model_(model) {}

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

    // What the controller, the view, the router and the tools read. Only the ball itself, its model and,
    // in the tests, `GameDataSeam` write these.

    engine::Node* getNode() const { return node.get(); }
    int getTag() const { return tag; }
    int getLastHitId() const { return lastHitId; }
    BallType getBallType() const { return ballType; }
    bool hasDied() const { return isDead; }
    bool isSlotInUse() const { return isInUse; }
    bool isResting() const { return isStoped; }
    bool isInWormHole() const { return inWormHole; }
    float getIdleSeconds() const { return idleSeconds; }
    float getStopOffsetX() const { return stopOffsetX; }
    float getBallSpeed() const { return ballSpeed; }
    float getBallExtraSpeed() const { return ballExtraSpeed; }
    float getBaseSpeed() const { return baseSpeed; }
    engine::Vec2 getPosition() const { return position; }
    engine::Vec2 getLastPosition() const { return lastPosition; }

    // What the model does to a ball beside its rules.

    /// The ball takes the sprite with `tag` as its own.
    void bindSprite(int spriteTag, engine::Node* sprite);
    /// Its sprite's place and heading, which the physics has moved.
    void readBody();
    void countIdle(float dt) { idleSeconds += dt; }
    void resetIdle() { idleSeconds = 0; }
    void forgetLastHit() { lastHitId = kHitNothing; }
    void noteHit(int hitCode) { lastHitId = hitCode; }
    void markDead() { isDead = true; }
    void leaveSlot() { isInUse = false; }
    void setBallType(BallType type) { ballType = type; }
    void setPlace(engine::Vec2 point) { position = lastPosition = point; }
    void setHeight(float y) { position.y = y; }
    void setX(float x) { position.x = x; }
    void setDirection(engine::Vec2 direction) { delta = direction; }
    void enterWormHole(engine::Vec2 exit) {
        position = exit;
        inWormHole = true;
    }
    void leaveWormHole() { inWormHole = false; }
    /// A speed effect begins: the ball remembers the speed that it ends with.
    void keepBaseSpeed() { baseSpeed = ballSpeed; }
    void loseExtraSpeed() { ballExtraSpeed = 0; }
    void launchFromRest() { isStoped = false; }
    void rest() { isStoped = true; }

protected:
    friend struct GameDataSeam;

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

    GameLayer& view() const;

    FieldController& controller_;
    GameData& model_;
};
