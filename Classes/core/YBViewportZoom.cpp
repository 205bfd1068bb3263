/*
 * Scales the target around a chosen point and eases the scale to a goal. beginZoom records the
 * centre, the finger distance and the starting scale that stepZoom and applyZoom build on, so it
 * has to run first. After a pinch, endZoom picks a goal within the resting range, while doAutoZoom
 * heads for scale 1. Both then take shrinking steps through zoomTowards on a frame timer.
 */
#include <algorithm>
#include <cmath>

#include "core/YBViewport.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

/// How far inside its limits the scale comes to rest, as a share of them.
constexpr float kBounceRatio = 0.3f;
constexpr float kSmallBounceRatio = 0.05f;
/// Steps that start at this share of the way and decay like this add up to a little more than all of it.
constexpr float kFirstStepShare = 1 / 4.75f;
// The goal is reached in the 14th step, the first for which 1 - 0.8^n is at least 0.95.
constexpr float kStepDecay = 0.8f;
constexpr Vec2 kAutoZoomFingerOffset{50, 0};

}  // namespace

// With the default limits the scale rests between 0.65 and 1.4, or between 0.525 and 1.9 with a
// small bounce.
float YBViewport::lowestRestingScale() const {
    return ZoomLimitationMin * (1 + (smallBounce_ ? kSmallBounceRatio : kBounceRatio));
}

float YBViewport::highestRestingScale() const {
    return ZoomLimitationMax * (1 - (smallBounce_ ? kSmallBounceRatio : kBounceRatio));
}

float YBViewport::getMinZoom() const {
    const Size window = director().visibleSize();
    const Size content = target_->size();
    // The larger ratio wins, so that the world bound covers both axes: a window of 1000 x 500 and
    // a bound of 2000 x 2000 give 0.5, not 0.25.
    return std::max(content.width > 0 ? window.width / WorldBound.width : 1,
                    content.height > 0 ? window.height / WorldBound.height : 1);
}

void YBViewport::beginZoom(Vec2 first, Vec2 second) {
    ZoomFingersDistance = first.distance(second);
    WSZoomCenter = ForceStopScroll || !Movable ? director().visibleSize().center() : (first + second) / 2;
    NSZoomCenter = target_->toLocal(WSZoomCenter);
    ZoomOldScale = target_->scale();
    OperationStartPostition = target_->position();
}

void YBViewport::stepZoom(Vec2 first, Vec2 second, float scale) {
    if (scale == 0) {
        // Guards the division below. Fingers that began 100 apart at scale 1 and are now 150 apart
        // give 1.5; only such a pinched scale is limited, not one passed in.
        if (ZoomFingersDistance <= 0) return;
        const float pinched = first.distance(second) / ZoomFingersDistance * ZoomOldScale;
        scale = std::min(std::max(pinched, ZoomLimitationMin), ZoomLimitationMax);
    }
    IsProcessingZoom = true;
    applyZoom(scale);
    IsProcessingZoom = false;
}

void YBViewport::applyZoom(float scale) {
    // The scale is set first because toWorld and boundPos depend on it. The drift is then how far
    // the centre has slipped on screen.
    target_->setScale(scale);
    const Vec2 drift = WSZoomCenter - target_->toWorld(NSZoomCenter);
    const Vec2 position = target_->position() + drift;
    logInfo("pos.x=%f, pos.y=%f, centerDif.x=%f, y=%f", position.x, position.y, drift.x, drift.y);
    target_->setY(boundPos(position).y);
    logInfo("new mCurZoomScale=%f", CurZoomScale);
}

void YBViewport::endZoom() {
    const float scale = target_->scale();
    logInfo("endZoom with scale: %f", scale);
    IsProcessingZoom = false;
    const float goal = std::min(std::max(scale, lowestRestingScale()), highestRestingScale());
    if (goal == scale) return;
    zoomStep_ = std::abs(scale - goal) * kFirstStepShare;
    gesture_ = TouchMode1::ZoomSettle;
    timers().everyFrame(kSettleTimer, [this, goal](float) { intervalZoom(goal); });
}

void YBViewport::intervalZoom(float goal) {
    glide();
    if (target_->scale() != goal) {
        zoomTowards(goal);
    } else if (hasComeToRest()) {
        timers().cancel(kSettleTimer);
        gesture_ = TouchMode1::Idle;
    }
}

void YBViewport::zoomTowards(float goal) {
    const float scale = target_->scale();
    // Landing exactly on the goal lets the callers compare the floats directly.
    applyZoom(scale > goal ? std::max(scale - zoomStep_, goal) : std::min(scale + zoomStep_, goal));
    zoomStep_ *= kStepDecay;
}

void YBViewport::doAutoZoom(Vec2 point) {
    unscheduleAll();
    beginZoom(point - kAutoZoomFingerOffset, point + kAutoZoomFingerOffset);
    autoZooming_ = true;
    zoomStep_ = std::abs(target_->scale() - getResolutionRate()) * kFirstStepShare;
    autoGlide_ = -target_->position() * kFirstStepShare;
    gesture_ = TouchMode1::ZoomSettle;
    timers().everyFrame(kAutoZoomTimer, [this](float) { zoomInOut(); });
}

void YBViewport::zoomInOut() {
    applyPos(autoGlide_);
    autoGlide_ = autoGlide_ * kStepDecay;
    zoomTowards(getResolutionRate());
    if (target_->scale() != getResolutionRate()) return;
    autoZooming_ = false;
    unscheduleAll();
}
