// How the timed power-ups look, and the timers that end them.

#include "core/Screens.h"
#include "playfield/FieldController.h"
#include "playfield/FieldLook.h"
#include "playfield/GameLayer.h"

using namespace engine;

namespace {

namespace timer {
// Each name ties a timer to the cancel in the method that ends its effect, so both sides must use
// the same constant.
constexpr std::string_view kBarLength = "barLength";
constexpr std::string_view kSafetyLine = "safetyLine";
constexpr std::string_view kFireBall = "fireBall";
constexpr std::string_view kBallSpeed = "ballSpeed";
constexpr std::string_view kGravity = "gravity";
constexpr std::string_view kStickyBar = "stickyBar";
constexpr std::string_view kPetShooting = "petShooting";
constexpr std::string_view kPetShot = "petShot";
constexpr std::string_view kMagnet = "magnet";
}  // namespace timer

// A ball's effects are its children, this far up from its own tag.
constexpr int kSpeedEffectOffset = 90000;
// Ball tags are consecutive, so the fire of ball 5 and the speed effect of ball 6 would both get
// 90006. They don't clash, because each is looked up through the ball that carries it.
constexpr int kFireEffectOffset = 90001;
constexpr int kFireZ = 11;
/// On the field, whatever the scale of the ball that carries it.
constexpr float kFireScale = 2;

// Takes the field by reference and leaves it null, since the start methods add a new animation
// only when the field is null. A repeated call does nothing.
void dismiss(Armature*& animation) {
    if (animation) animation->removeFromParent();
    animation = nullptr;
}

}  // namespace

// `end` is also called directly when an effect must stop early, which is why the closing methods
// start by cancelling their own timer.
void GameLayer::startEffect(std::string_view timer, float seconds, EffectEnd end) {
    timers().after(timer, seconds, [this, end](float) { (this->*end)(); });
}

/// False when the opposite effect was running, so that both are over.
bool GameLayer::startPairedEffect(std::string_view timer, float seconds, EffectEnd end, bool& flag,
                                  bool opposite) {
    // Opposites cancel out: a shorter bar caught while the longer one runs ends the longer one and
    // starts nothing, which leaves the normal length.
    if (opposite) {
        (this->*end)();
        return false;
    }
    flag = true;
    startEffect(timer, seconds, end);
    return true;
}

/// False when neither effect of the pair was running.
bool GameLayer::endPairedEffect(std::string_view timer, bool& flag, bool& opposite) {
    timers().cancel(timer);
    // Must be read before the flags are cleared. It lets the caller undo the look and report the
    // end only if something was running.
    const bool wasRunning = flag || opposite;
    flag = opposite = false;
    return wasRunning;
}

// Goes through the same methods that the timers call, so an effect cut short here is cleaned up
// and reported like one that ran out.
void GameLayer::resetProp() {
    ResetBar();
    closeStopBallSchedule();
    closeFireBall();
    CiTieOver();
    ChongwuShejiOver();
    closeBottomLine();
}

void GameLayer::MakeBarLonger(float scale, float seconds, bool longer) {
    // A bar that is long for the whole level gets no timer, and `seconds` and `longer` go unused.
    // The flag still goes up, so that `ResetBar` finds something to undo.
    if (controller_ && controller_->isBarLongForTheLevel()) {
        isBarLonger = true;
        changeBarLong(scale);
    } else if (startPairedEffect(timer::kBarLength, seconds, &GameLayer::ResetBar,
                                 longer ? isBarLonger : isBarShorter, longer ? isBarShorter : isBarLonger)) {
        changeBarLong(scale);
    }
}

void GameLayer::ResetBar() {
    // With no change of length running, neither the bar nor the controller is touched.
    if (!endPairedEffect(timer::kBarLength, isBarLonger, isBarShorter)) return;
    changeBarLong(1);
    if (controller_) controller_->propMakeBarLongerFinished();
}

void GameLayer::changeBallSpeed(float seconds, bool faster) {
    // Swapping the two flags lets one call serve both directions. The result is ignored because
    // this layer changes no look of its own here.
    startPairedEffect(timer::kBallSpeed, seconds, &GameLayer::closeBallSpeed,
                      faster ? isBallFaster : isBallSlower, faster ? isBallSlower : isBallFaster);
}

void GameLayer::closeBallSpeed() {
    if (endPairedEffect(timer::kBallSpeed, isBallSlower, isBallFaster) && controller_) {
        controller_->propChangeBallSpeedFinished();
    }
}

void GameLayer::setBallSpeedNormal(int ballTag) {
    if (Node* ball = findChild(ballTag)) ball->removeChild(ballTag + kSpeedEffectOffset);
}

void GameLayer::changeZhongli(float seconds, bool flipped) {
    // Follows the rule of the pair: asking for flipped gravity while the upright effect runs ends
    // that effect and starts no new one.
    startPairedEffect(timer::kGravity, seconds, &GameLayer::closeZhongli,
                      flipped ? isZhongliFlipped : isZhongliUpright,
                      flipped ? isZhongliUpright : isZhongliFlipped);
}

void GameLayer::closeZhongli() {
    if (endPairedEffect(timer::kGravity, isZhongliFlipped, isZhongliUpright) && controller_) {
        controller_->propChangeZhongliFinished();
    }
}

void GameLayer::addBottomLine(float seconds) {
    isBottomLine = true;
    startEffect(timer::kSafetyLine, seconds, &GameLayer::closeBottomLine);
}

void GameLayer::closeBottomLine() {
    timers().cancel(timer::kSafetyLine);
    if (!controller_) return;
    isBottomLine = false;
    controller_->propAddBottomLineFinished();
}

void GameLayer::setFireBall(int ballTag, float seconds) {
    // The flames belong to one ball, while the flag and the timer below are shared by the whole
    // layer.
    addFireEffect(ballTag);
    isFireBall = true;
    startEffect(timer::kFireBall, seconds, &GameLayer::closeFireBall);
}

// Leaves the flames on the balls. `setBallNormal` takes them off, one ball at a time.
void GameLayer::closeFireBall() {
    timers().cancel(timer::kFireBall);
    isFireBall = false;
    if (controller_) controller_->propFireBallFinished();
}

void GameLayer::addFireEffect(int ballTag) {
    Node* ball = findChild(ballTag);
    // The ball may be gone, and a burning one gets no second set of flames, so a single removal by
    // tag is enough to put it out.
    if (!ball || ball->findChild(ballTag + kFireEffectOffset)) return;
    Particles* fire = addParticles(ball, "huoqiu_TX.plist", ball->size().center(), kFireZ);
    fire->setTag(ballTag + kFireEffectOffset);
    // A child is scaled along with its parent, so the ball's scale is divided out: at 0.396 the
    // flames get about 5.05, which shows as 2 on the field. The ball's scale must not be zero.
    fire->setScale(kFireScale / ball->scale());
}

void GameLayer::setBallNormal(int ballTag) {
    if (Node* ball = findChild(ballTag)) ball->removeChild(ballTag + kFireEffectOffset);
}

void GameLayer::stopBall(float seconds) {
    // A second catch while the effect runs keeps the animation already on the bar. Adding another
    // would lose the pointer needed to remove the first.
    if (!stopBallArmature) stopBallArmature = addBarAnimation("citieTX");
    isStopBall = true;
    startEffect(timer::kStickyBar, seconds, &GameLayer::closeStopBallSchedule);
}

void GameLayer::closeStopBallSchedule() {
    timers().cancel(timer::kStickyBar);
    dismiss(stopBallArmature);
    isStopBall = false;
    if (controller_) controller_->propStopBallOnBarFinished();
}

void GameLayer::addCiTie(float seconds) {
    if (!ciTieArmature) ciTieArmature = addBarAnimation("xiTX");
    isCiTie = true;
    startEffect(timer::kMagnet, seconds, &GameLayer::CiTieOver);
}

void GameLayer::CiTieOver() {
    timers().cancel(timer::kMagnet);
    dismiss(ciTieArmature);
    isCiTie = false;
    if (controller_) controller_->propCiTieFinished();
}

void GameLayer::ChongwuSheji(float interval, float seconds) {
    // Set before the test below, so a catch during the shooting still sets the time of its end.
    // The early return then keeps the shots and the animation from starting twice.
    startEffect(timer::kPetShooting, seconds, &GameLayer::ChongwuShejiOver);
    if (isChongwuSheji) return;
    isChongwuSheji = true;
    petArmature->play(kPetShooting);
    const auto fire = [this](float) {
        if (controller_) controller_->ManagePetBullets();
    };
    timers().every(timer::kPetShot, interval, fire);
    // Fires the first shot at once, without waiting for the repeating timer.
    fire(0);
}

void GameLayer::ChongwuShejiOver() {
    timers().cancel(timer::kPetShooting);
    // The shots run on a timer of their own and would go on after an early end if only the other
    // one were cancelled.
    timers().cancel(timer::kPetShot);
    isChongwuSheji = false;
    // `petArmature` must exist by now, also when the call comes from `resetProp` and the pet was
    // not shooting.
    petArmature->play(kPetIdle);
}
