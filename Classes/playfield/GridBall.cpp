/*
 * Keeps the state of a ball found among the bricks: hits wear it down or provoke a reaction, and
 * contacts give it a new direction. The direction is kept in `delta`, while the view holds the
 * node found by `tag`; some methods pass a change on to the view themselves, others leave that to
 * the caller. The frame update does not advance the ball by `delta`, it only corrects a position
 * that has left the field.
 */
#include "playfield/GridBall.h"

#include <algorithm>

#include "core/Screens.h"
#include "playfield/ControlBar.h"
#include "playfield/FieldController.h"
#include "playfield/GameLayer.h"

using namespace engine;

namespace {
constexpr float kRadius = 56.0f / 3;
/// No side of its body is nearer to its middle, so a bounce never brings that closer to a wall.
constexpr float kCoreRadius = 10;
constexpr float kSpeed = 50;
constexpr int kToughHitPoints = 50;
constexpr int kHitsPerReaction = 2;
/// Together with half the screen's height, the way from the loss line to the top of the grid.
constexpr float kReturnRise = 260;
}  // namespace

GridBall::GridBall(FieldController& controller, GameData& model) : Ball(controller, model) {
    ballRadius = kRadius;
    baseSpeed = ballSpeed = kSpeed;
}

void GridBall::setType(BallType type) {
    ballType = type;
    if (type == kBallMaoZi) {
        hitPoints = 1;
    } else {
        // The whole `||` is the condition, so either test gives 50 and everything else gets 2.
        hitPoints = isMonster() || type == kBallCcd ? kToughHitPoints : 2;
    }
}

void GridBall::setUp(Vec2 point, int spriteTag, BallType kind, int radius) {
    setType(kind);
    tag = spriteTag;
    contactId = kContactIdBase + spriteTag;
    position = lastPosition = point;
    if (radius != 0) ballRadius = static_cast<float>(radius);
}

void GridBall::update() {
    if (isStoped) {
        lastPosition = position;
        return;
    }
    const bool hasFacing = ballType == kBallLiuLianGuai || ballType == kBallTaiKongRen;
    // With no sideways motion the last facing stays, and a running reaction is not turned round.
    if (hasFacing && !isActing && delta.x != 0) view().setReverseX(tag, delta.x < 0);
    if (position.y <= field::lossLine()) {
        // A visible height of 960 lifts it by 480 + 260 = 740. The clamp below comes second, so it
        // also caps this jump at the top of the field.
        position.y += hub()->getVisibleSize().height / 2 + kReturnRise;
        view().moveNode(tag, position);
    }
    stayWithinWalls();
}

/// A moving brick yields to nothing, and would press it further and further into a wall.
void GridBall::stayWithinWalls() {
    const float margin = field::kWallInset + kCoreRadius;
    const Vec2 within{std::clamp(position.x, field::left() + margin, field::right() - margin),
                      std::min(position.y, field::top())};
    if (within == position) return;
    position = within;
    view().moveNode(tag, position);
}

void GridBall::isOnHited(Ball* hitter) {
    playSound(ManageMusic::soundMaozi);
    if (!isMonster()) {
        if (hitter->getBallType() == kBallPetBullet) {
            isDead = true;
            // With 2 hit points the first hit leaves 1 and the second kills.
            hitter->markDead();
        } else if (--hitPoints == 0) {
            isDead = true;
        }
        return;
    }
    // The order matters: hits by other monsters and hits during a reaction return before
    // `hitCount` is raised.
    if (hitter->isMonster() || isActing || ++hitCount < kHitsPerReaction) return;
    controller_.rotationSheJi(this);
    isActing = true;
    hitCount = 0;
}

void GridBall::shoot(int hitId, Vec2 direction) {
    if (hitId == lastHitId) return;
    if (isMonster()) view().setBallNewDirection(tag, delta);
    lastHitId = hitId;
    lastPosition = position;
    delta = direction;
    isStoped = false;
}

void GridBall::setGridBallDelta(Ball* hitter) {
    // A hitter straight above gives (0, 1): the hitter leaves upwards and this ball goes down.
    const Vec2 towardHitter = (hitter->getPosition() - position).normalized();
    if (hitter->getBallType() == kBallNormal || hitter->isMonster()) hitter->setDirection(towardHitter);
    delta = -towardHitter;
    shoot(hitter->getTag(), delta);
    if (hitter->getBallType() == kBallPetBullet) hitter->markDead();
}

void GridBall::setBoomedDelta(Vec2 center) {
    delta = (position - center).normalized();
    view().setGridBallShoot(tag, delta);
}

void GridBall::controlBarCollision(const ControlBar* bar) {
    const auto reachesBar = [&, box = bar->getBoundingBox()](Vec2 reach) {
        return box.contains(position + reach) || box.contains(position - reach);
    };
    if (ballType == kBallMaoZi) {
        isDead = true;
    } else if (reachesBar({0, ballRadius})) {
        view().setBallResver(tag, false);
    } else if (reachesBar({ballRadius, 0})) {
        view().setBallResver(tag, true);
    }
}

bool GridBall::reverseBall(const ControlBar* bar, Vec2 point) {
    // With a radius of 18.67 and the point 15 away, the depth is 3.67, and the ball is pushed out
    // by that much.
    const float depth = ballRadius - position.distance(point);
    if (depth < 0) return false;
    delta = (position - bar->getPosition()).normalized();
    // `delta` is set beforehand because `shoot` returns early on a repeated hit, and the push
    // below needs it either way.
    shoot(kHitBar, delta);
    position += delta * depth;
    return true;
}
