/*
 * Turns touches into a vertical drag of the target and, after the lift, a glide that slows down
 * frame by frame. FingerMap decides how an event is read: the first finger starts a scroll, a
 * second one a zoom. Once the finger has left the slop box, stepScroll places the target and
 * sampleSpeed keeps the speed for the glide. Drag and glide both pass through boundPos, which
 * limits the position unless a small bounce is set.
 */
#include "core/YBViewport.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

/// A finger has to travel this far along an axis before it drags.
constexpr float kSlop = 15;
constexpr float kShortestMove = 0.04375f;
/// A finger that rests this long before it lifts gives no glide.
constexpr std::uint32_t kRestMillis = 80;
// Applied once a frame: a lift at speed 10 comes to rest after 99 frames, when 10 * 0.97^99 is
// about 0.49.
constexpr float kGlideDecay = 0.97f;
constexpr float kRestingSpeed = 0.5f;

/// Unlike `std::clamp`, it takes a low end above the high one, as a target smaller than the window has.
float limit(float value, float low, float high) {
    return value > high ? high : std::max(value, low);
}

}  // namespace

bool YBViewport::init() {
    setTouchMode(TouchMode::AllAtOnce);
    setTouchEnabled(true);
    return true;
}

void YBViewport::setSceneSize(int width, int height) {
    sceneSize_ = {static_cast<float>(width), static_cast<float>(height)};
}

std::uint32_t YBViewport::getNowTime() {
    // The cut to 32 bits wraps, but the unsigned difference in liftOnlyFinger stays right across
    // it: 10 - 4294967290 gives 16.
    return static_cast<std::uint32_t>(wallClockMillis());
}

void YBViewport::teardown() {
    FingerMap.clear();
    IsProcessingScroll = false;
    IsProcessingZoom = false;
}

void YBViewport::unscheduleAll() {
    if (target_) target_->stopActions(kMoveAction);
    for (const std::string_view timer : {kGlideTimer, kSettleTimer, kAutoZoomTimer}) timers().cancel(timer);
    // A touch that interrupts the automatic zoom leaves autoZooming_ set until a finger lifts.
    // Only while it is set do Scroll and Zoom survive this call.
    if (!autoZooming_ || gesture_ == TouchMode1::Animated || gesture_ == TouchMode1::ZoomSettle) {
        gesture_ = TouchMode1::Idle;
    }
}

bool YBViewport::canHandle(Touches touches) const {
    return softAssert(target_ && !touches.empty(), "YBViewport needs a target and a touch");
}

void YBViewport::onTouchesBegan(Touches touches) {
    if (!canHandle(touches)) return;
    unscheduleAll();
    if (FingerMap.size() >= 2) return;

    const Touch& touch = touches.front();
    FingerMap[touch.id] = touch.location;
    if (FingerMap.size() == 1) {
        gesture_ = TouchMode1::Scroll;
        touchDownPoint_ = touch.location;
        slopPassed_ = false;
        IsScrollBegan = false;
    } else {
        gesture_ = TouchMode1::Zoom;
        beginZoom(FingerMap.begin()->second, FingerMap.rbegin()->second);
    }
}

void YBViewport::onTouchesMoved(Touches touches) {
    if (!canHandle(touches)) return;
    if (touches.size() > 2) FingerMap.clear();
    if (touches.size() != 1) return;

    const Touch& touch = touches.front();
    if (!slopPassed_ && !moveableCheck(touch)) return;
    if (gesture_ != TouchMode1::Scroll || ForceStopScroll || !Movable) return;
    stepScroll(touch);
    sampleSpeed(touch);
}

void YBViewport::onTouchesEnded(Touches touches) {
    if (!canHandle(touches)) return;
    autoZooming_ = false;
    if (FingerMap.size() == 2) {
        liftZoomFingers(touches);
    } else if (FingerMap.empty()) {
        endPendingZoom();
    } else {
        const auto lifted = std::ranges::find(touches, FingerMap.begin()->first, &Touch::id);
        if (lifted == touches.end()) return;
        liftOnlyFinger(*lifted);
    }
    IsScrollBegan = false;
}

void YBViewport::onTouchesCancelled(Touches touches) {
    // A finger that stayed on the books would turn every later drag into a pinch.
    for (const Touch& touch : touches) FingerMap.erase(touch.id);
    if (FingerMap.empty()) teardown();
}

bool YBViewport::moveableCheck(const Touch& touch) const {
    const Vec2 travel = touch.location - touchDownPoint_;
    return std::abs(travel.x) >= kSlop || std::abs(travel.y) >= kSlop;
}

// The drag is anchored where the slop was passed, not where the finger went down, so the target
// does not jump: down at y 100, first accepted move at 116, and at 130 the target is asked to move
// by 14.
void YBViewport::beginScroll(const Touch& touch) {
    IsScrollBegan = true;
    ScrollStartPoint = touch.location;
    OperationStartPostition = target_->position();
    logInfo("beginScroll mScrollStartPoint=(%f,%f), mOperationStartPostition=(%f,%f)", ScrollStartPoint.x,
            ScrollStartPoint.y, OperationStartPostition.x, OperationStartPostition.y);
}

void YBViewport::stepScroll(const Touch& touch) {
    if (!IsScrollBegan) beginScroll(touch);
    IsProcessingScroll = true;
    target_->setY(boundPos(OperationStartPostition + (touch.location - ScrollStartPoint)).y);
}

void YBViewport::sampleSpeed(const Touch& touch) {
    lastMoveTime_ = getNowTime();
    const Vec2 point = toLocal(touch.location);
    const Vec2 move = point - lastMovePoint_;
    // A repeated event has a move of zero and must not wipe out the speed. The first sample of a
    // drag gives zero speed, since lastMovePoint_ is not yet from this drag.
    if (slopPassed_ && move.length() < kShortestMove) return;
    speed_ = slopPassed_ ? move : Vec2{};
    lastMovePoint_ = point;
    slopPassed_ = true;
}

void YBViewport::liftOnlyFinger(const Touch& touch) {
    // One of two pinching fingers lifted earlier, and this lift completes the zoom. The gesture
    // goes back to Scroll so that the branch below may start a glide.
    if (zoomEndPending_) {
        endPendingZoom();
        gesture_ = TouchMode1::Scroll;
    }
    logInfo("touchMoved posX:%f, posY:%f", touch.location.x, touch.location.y);
    if (!moveableCheck(touch)) {
        logInfo("skip in touched moved!");
    } else if (gesture_ == TouchMode1::Scroll) {
        logInfo("touchesEnded x:%f,  y:%f", touch.location.x, touch.location.y);
        if (getNowTime() - lastMoveTime_ >= kRestMillis) speed_ = {};
        if (!ForceStopScroll) endScroll();
    }
    teardown();
}

void YBViewport::liftZoomFingers(Touches touches) {
    logInfo("end zoom------- end %d, finger(s)", static_cast<int>(touches.size()));
    for (const Touch& touch : touches) FingerMap.erase(touch.id);
    zoomEndPending_ = true;
    // Staying in Zoom keeps the remaining finger from dragging, as onTouchesMoved asks for Scroll.
    gesture_ = TouchMode1::Zoom;
    if (FingerMap.empty()) endPendingZoom();
}

void YBViewport::endPendingZoom() {
    if (!zoomEndPending_) return;
    zoomEndPending_ = false;
    endZoom();
}

void YBViewport::endScroll() {
    logInfo("speed: %f, %f", speed_.x, speed_.y);
    gesture_ = TouchMode1::Animated;
    timers().everyFrame(kGlideTimer, [this](float) { intervalMove(); });
}

void YBViewport::intervalMove() {
    glide();
    if (!hasComeToRest()) return;
    timers().cancel(kGlideTimer);
    gesture_ = TouchMode1::Idle;
}

void YBViewport::glide() {
    applyPos(speed_);
    speed_ = speed_ * kGlideDecay;
}

bool YBViewport::hasComeToRest() const {
    return std::abs(speed_.x) <= kRestingSpeed && std::abs(speed_.y) <= kRestingSpeed;
}

void YBViewport::applyPos(Vec2 step) {
    target_->setY(boundPos(target_->position() + step).y);
    // The zoom centre travels with the glide, so a settle in the same frame scales around the
    // moved point. toLocal has to follow setY.
    WSZoomCenter += step;
    NSZoomCenter = target_->toLocal(WSZoomCenter);
}

Vec2 YBViewport::boundPos(Vec2 position) {
    const float scale = target_->scale();
    // Comes before the early return, since getMapSize needs the present scale with a small bounce
    // too.
    CurZoomScale = scale;
    if (smallBounce_) return position;

    const Size content = target_->size();
    const Vec2 pivot{content.width * target_->anchor().x, content.height * target_->anchor().y};
    // How far scaling around the anchor shifts the content's corner. For content and world bound
    // 2000 high from origin 0, a window of 1000 and anchor 0.5, scale 1 allows y from -1000 to 0;
    // scale 0.5 shifts by 500 and leaves only -500.
    const Vec2 scalingShift = pivot * (1 - scale);
    const Size window = director().visibleSize();
    const Size world = WorldBound.size() * scale;
    const Vec2 lowest = Vec2{window.width - world.width, window.height - world.height} - scalingShift;
    const Vec2 highest = WorldBound.origin() * scale - scalingShift;
    return {limit(position.x, lowest.x, highest.x), limit(position.y, lowest.y, highest.y)};
}
