/*
 * Turns what a ball hits into a new heading and passes it to the view, which finds the ball by its
 * tag. The paddle rule and the reverse helpers end in `shoot`, which drops repeated hits and then
 * treats bullets, walls and other hits differently. Position and heading come back from the
 * physics body through `readBody`, which needs a sprite bound first.
 */
#include "playfield/Ball.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "playfield/GameData.h"
#include "playfield/GameLayer.h"

using namespace engine;

namespace {

/// A direction whose x is no larger than this counts as vertical.
constexpr float kNearVertical = 0.1f;
constexpr float kCenterLineNudge = 5;

/// The way from the bottom centre of the field through `point`, but never straight up.
Vec2 slantedClimb(Vec2 point) {
    const Vec2 foot{field::centerX(), field::bottom()};
    const float distance = foot.distance(point);
    if (point.x == foot.x) point.x += gameRandom().below(10) % 2 == 0 ? kCenterLineNudge : -kCenterLineNudge;
    return distance > 0 ? (point - foot) / distance : Vec2{0, 1};
}

}  // namespace

GameLayer& Ball::view() const {
    return model_.view();
}

void Ball::setBallSpeed(float speed) {
    // With an extra speed of 50, a request for 600 is cut to 550.
    ballSpeed = std::min(speed, kTopSpeed - ballExtraSpeed);
}

void Ball::setBallExtraSpeed(float extra) {
    if (ballType == kBallNormal) ballExtraSpeed = std::min(extra, kTopSpeed - ballSpeed);
}

void Ball::setBallSpeedNormal() {
    // Resetting `baseSpeed` as well keeps a later restore from bringing back an older speed.
    ballSpeed = baseSpeed = kNormalSpeed;
    lastPosition = position;
}

void Ball::shoot(int hitCode, Vec2 direction) {
    // `kHitNothing` is negative, so a launch with that code is never taken for a repeat.
    if (hitCode >= 0 && hitCode == lastHitId) return;
    if (isBullet()) return view().setBallShoot(tag, delta, totalSpeed());

    lastHitId = hitCode;
    lastPosition = position;
    delta = direction;
    if (hitCode == kHitBar) idleSeconds = 0;
    if (hitCode == kHitTop || hitCode == kHitBottom) return view().setBallResver(tag, false);
    if (hitCode == kHitLeftWall || hitCode == kHitRightWall) return view().setBallResver(tag, true);

    // A nearly vertical heading gives way to the line from the bottom centre: a ball 60 to the
    // right of it and 80 above leaves along (0.6, 0.8).
    if (ballType == kBallNormal && std::abs(delta.x) <= kNearVertical) delta = slantedClimb(position);
    view().setBallShoot(tag, delta, totalSpeed());
    isStoped = false;
}

void Ball::update() {
    if (!isStoped) return;
    lastPosition = position;
    const float margin = ballRadius + field::kWallInset;
    position.x = std::clamp(position.x, field::left() + margin, field::right() - margin);
    view().moveNode(tag, position);
}

void Ball::controlBarCollision(const ControlBar* bar) {
    delta = bar->directionTo(position);
    shoot(kHitBar, delta);
    if (ballType == kBallNormal) position.y = model_.getBallRestY();
}

void Ball::stopBall(const ControlBar* bar) {
    stopOffsetX = position.x - bar->getPosition().x;
    isStoped = true;
    lastPosition = position;
    delta = {};
}

void Ball::bindSprite(int spriteTag, Node* sprite) {
    tag = spriteTag;
    node = sprite;
    isInUse = true;
}

void Ball::readBody() {
    position = node->position();
    delta = node->body()->velocity().normalized();
}

void Ball::resetBall() {
    tag = -1;
    isDead = true;
    isInUse = false;
    isStoped = false;
    inWormHole = false;
    ballType = kBallNormal;
    delta = {};
    position = field::kParked;
    node = nullptr;
}
