/*
 * Follows each finger from touch to lift and turns it into paddle movement, a launch or the wait
 * for slow motion. An entry in `fingers_` is made when the finger lands, updated as it moves and
 * read before it is erased, because its drag flag decides between idling and launching. Lifting
 * the last finger starts the slow motion timer, a new touch cancels it, and the game's state is
 * checked again when it fires.
 */
#include "playfield/TouchLayer.h"

#include "core/Screens.h"
#include "playfield/FieldController.h"
#include "playfield/FieldLook.h"

using namespace engine;

namespace {

/// A touch stays a tap until it has gone this far sideways.
constexpr float kDragStart = 10;
constexpr float kSmallestStep = 1;
/// The paddle outruns the finger, so that a thumb can cover the field.
constexpr float kDragFactor = 1.4f;

constexpr float kSlowMotionDelay = 2;
constexpr float kSlowMotionScale = 0.2f;
constexpr float kChocolateTime = 1;

constexpr std::string_view kSlowMotionTimer = "slowMotion";

}  // namespace

bool TouchLayer::init(FieldController* controller) {
    controller_ = controller;
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

void TouchLayer::resetProp() {
    isReverseControl = isQiaoKeLi = false;
}

bool TouchLayer::isPlaying() const {
    return controller_ && isTouchEnabled() && !controller_->isGamePaused() && !controller_->hasEnded();
}

bool TouchLayer::onTouchBegan(const Touch& touch) {
    logInfo("touchbegin onebyone");
    timers().cancel(kSlowMotionTimer);
    if (isPlaying()) controller_->setTimeScale(1);
    fingers_[touch.id] = {touch.location};
    return true;
}

void TouchLayer::onTouchMoved(const Touch& touch) {
    Finger& finger = fingers_[touch.id];
    const Vec2 step = touch.location - finger.lastPoint;
    // An ignored step leaves `lastPoint` alone, so small ones add up: 4, 4 and 3 sideways make 11,
    // which starts the drag and moves the paddle by 15.4.
    if (step.length() < kSmallestStep || (!finger.isMoved && std::abs(step.x) < kDragStart)) return;
    // Noted before the checks below, so that movement during a pause or chocolate does not arrive
    // later as one jump.
    finger = {touch.location, true};
    if (!isPlaying() || isQiaoKeLi) return;
    hub()->setRoleScaleAndAnimation(static_cast<int>(-step.x));
    if (!isReverseControl) hub()->controlBarMoveBy({step.x * kDragFactor, 0});
}

void TouchLayer::onTouchEnded(const Touch& touch) {
    // Has to be read before `lift` erases the entry.
    const bool wasDrag = fingers_[touch.id].isMoved;
    lift(touch.id);
    if (!isPlaying()) return;
    if (wasDrag) {
        hub()->setRolePlayIndex(kRoleIdle);
    } else {
        hub()->shoot();
    }
}

void TouchLayer::onTouchCancelled(const Touch& touch) {
    lift(touch.id);
}

void TouchLayer::lift(int finger) {
    fingers_.erase(finger);
    if (fingers_.empty()) changeTimeScale();
}

void TouchLayer::changeTimeScale() {
    if (!isPlaying() || !controller_->armSlowMotion()) return;
    timers().after(kSlowMotionTimer, kSlowMotionDelay, [this](float) { setTimeScale(); });
}

void TouchLayer::setTimeScale() {
    // Whatever has set the normal speed since then, a new ball for one, has called the slow motion off.
    if (isPlaying() && !controller_->isAtNormalSpeed()) controller_->setTimeScale(kSlowMotionScale);
}

void TouchLayer::setQiaoKeLi() {
    isQiaoKeLi = true;
    timers().after("chocolate", kChocolateTime, [this](float) { closeQiaoKeLi(); });
}

void TouchLayer::setReverseControl(float seconds) {
    isReverseControl = true;
    timers().after("reverseControl", seconds, [this](float) { CloseReverseControl(); });
}

void TouchLayer::CloseReverseControl() {
    // `resetProp` leaves the timer running, so it can find the effect already gone; the controller
    // is then not told.
    if (!isReverseControl) return;
    isReverseControl = false;
    if (controller_) controller_->propBarReverseControlFinished();
}
