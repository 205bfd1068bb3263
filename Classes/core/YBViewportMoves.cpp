/*
 * Moves the target to a place that code asks for, at once or as an animation. The scroll calls
 * meet in scroll, which stops other motion and limits the goal by the scene size; centering goes
 * through updatePosition and the world bound instead.
 */
#include <algorithm>

#include "core/YBViewport.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kScrollSeconds = 0.4f;
constexpr float kCenterSeconds = 0.3f;
constexpr float kAtOnce = -1;

}  // namespace

void YBViewport::scrollTo(Vec2 position, Callback callback, bool animated) {
    scroll(position, animated ? kScrollSeconds : kAtOnce, ease::outSharply, std::move(callback));
}

void YBViewport::scrollToSmooth(Vec2 position, Callback callback, float seconds) {
    scroll(position, seconds, ease::linear, std::move(callback));
}

void YBViewport::scrollBy(Vec2 offset, Callback callback, float seconds) {
    scroll(target_->position() + offset, seconds, ease::outSharply, std::move(callback));
}

void YBViewport::scroll(Vec2 position, float seconds, ease::Curve curve, Callback callback) {
    // Has to come first: later it would stop the new move, which runs under the same tag, and
    // reset the gesture to Idle.
    unscheduleAll();
    gesture_ = TouchMode1::Animated;
    IsProcessingScroll = false;
    position = limitToScene(position);
    if (seconds < 0) {
        target_->setY(position.y);
    } else {
        target_->run(sequence(moveTo(seconds, position, curve), call(std::move(callback))), kMoveAction);
    }
}

// A coordinate above 0 is replaced by the target's present one. With a window of 1000 and a scene
// of 2000 at scale 1, y -1500 becomes -1000, and y 50 keeps a target at -300 there.
Vec2 YBViewport::limitToScene(Vec2 position) const {
    const Size window = director().visibleSize();
    const Size scene = sceneSize_ * target_->scale();
    return {std::max(position.x > 0 ? target_->x() : position.x, window.width - scene.width),
            std::max(position.y > 0 ? target_->y() : position.y, window.height - scene.height)};
}

// At scale 2 in a window 1000 high, point y 300 asks for 500 - 600 = -100.
void YBViewport::centOnPoint(Vec2 point, bool animated) {
    updatePosition(director().visibleSize().center() - point * target_->scale(), animated, kCenterSeconds,
                   true);
}

void YBViewport::updatePosition(Vec2 position, bool animated, float seconds, bool bound) {
    if (bound) position = boundPos(position);
    target_->stopActions(kMoveAction);
    if (animated) {
        target_->run(moveTo(seconds, position), kMoveAction);
    } else {
        target_->setY(position.y);
    }
}

void YBViewport::alignWithTargetCenter() {
    target_->setScale(CurZoomScale);
    target_->setY((director().visibleSize().height - sceneSize_.height) / 2);
}

Vec2 YBViewport::getCurrentCenterGridPoint() const {
    return (director().visibleSize().center() - target_->position()) / target_->scale();
}
