// What a monkey does, as the player and as the host.

#include <algorithm>
#include <array>

#include "core/NativeEntry.h"
#include "core/OpenOtherActivity.h"
#include "core/Screens.h"
#include "level/GameScene.h"
#include "level/JiesuanLayer.h"
#include "level/PauseLayer.h"
#include "level/TaskLayer.h"
#include "menu/ChooseBigLevel.h"
#include "menu/LevelUI.h"
#include "menu/MenuLayer.h"
#include "playfield/GameData.h"
#include "shop/CSelectRoleNew.h"
#include "shop/StoreLayer.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/Sights.h"

using namespace engine;
using namespace harness;

namespace playtest {
namespace {

// The two resting ids are apart from the two that useTwoFingers presses, so that act can lift its
// own fingers while a resting one stays down.
enum Finger { kForefinger, kSecondFinger, kRestingFinger, kOtherRestingFinger };

// A plain function pointer suffices, as the lambdas in the table capture nothing. The name is what
// goes into the notes.
struct HostCall {
    const char* name;
    void (*make)();
};
/// All but those that end the game, or stop it until another call.
constexpr HostCall kHostCalls[] = {
    {"nativeInit", [] { native::nativeInit("", "", ""); }},
    {"nativeBack", [] { native::nativeBack(); }},
    {"nativeResume", native::nativeResume},
    {"setShowFenzary", native::setShowFenzary},
    {"clickAD for a chest", [] { native::clickAD(kAdChest); }},
    {"clickAD for the gift", [] { native::clickAD(kAdDailyGift); }},
    {"goGame", native::goGame},
    {"goGameFailed", native::goGameFailed},
    {"logoutGame", native::logoutGame},
    {"logoutGameFailed", native::logoutGameFailed},
};

// Only membership counts here. When several of these are in reach, getOnWithTheGame takes the
// frontmost one, whatever its place in this list.
constexpr int kButtonsTowardPlay[] = {
    MenuLayer::kGuestButtonTag, ChooseBigLevel::kStartButtonTag, LevelUI::kButtonTag,
    TaskLayer::kStartButtonTag, PauseLayer::kContinueButtonTag,  JiesuanLayer::kContinueButtonTag,
    StoreLayer::kBackTag,       CSelectRoleNew::kBackTag};

/// How far the paddle is from being under the lowest ball.
float gapToLowestBall(const GameData& model) {
    const Ball* lowest = nullptr;
    for (const Ball* ball : model.getBalls()) {
        // Free slots, resting balls and bullets are no use as a target, so the paddle does not
        // chase them.
        const bool flies = ball->isSlotInUse() && !ball->isResting() && !ball->isBullet();
        if (flies && (!lowest || ball->getPosition().y < lowest->getPosition().y)) lowest = ball;
    }
    // Positive when the ball is to the right of the paddle. Zero also stands for no ball in
    // flight, so callers need no separate case.
    return lowest ? lowest->getPosition().x - model.getBar().getPosition().x : 0;
}

}  // namespace

Vec2 Monkey::choosePoint() {
    const Size screen = director().visibleSize();
    // Braces fix the order of the two draws, x before y, which a seed needs to give the same run
    // again.
    return {random_.between(0, screen.width), random_.between(0, screen.height)};
}

// Draws three buttons, possibly the same one more than once, and takes the one whose tag has been
// tried least. With counts of 5, 0 and 2 the second wins. Rare buttons thus get their turn, yet a
// much-used one still comes up when all three draws fall on it. Buttons that share a tag share a
// count.
Vec2 Monkey::chooseButton() {
    const std::vector<Button*> buttons = buttonsInReach();
    if (buttons.empty()) return choosePoint();
    const std::array candidates{oneOf(buttons), oneOf(buttons), oneOf(buttons)};
    const Button* button =
        std::ranges::min(candidates, {}, [this](const Button* each) { return timesTried_[each->tag()]; });
    ++timesTried_[button->tag()];
    note(format("aims at button %d", button->tag()));
    return middleOf(*button);
}

// The player.

void Monkey::tapButton() {
    press(chooseButton());
    wait(random_.below(4));
    release();
}

void Monkey::tapAnywhere() {
    const Vec2 point = choosePoint();
    note(format("taps at %.0f, %.0f", point.x, point.y));
    press(point);
    wait(random_.below(4));
    release();
}

void Monkey::swipe() {
    const Vec2 from = choosePoint();
    // Stretches the target range by a tenth of the screen on each side, so that some drags end
    // beyond the edge. On a screen 480 wide, x runs from -48 to 528.
    const Vec2 to = choosePoint() * 1.2f - director().visibleSize().center() * 0.2f;
    // At least one move, as the loop divides by this number. The last move has the fraction 1 and
    // so ends at the target.
    const int moves = 1 + random_.below(20);
    note(format("drags from %.0f, %.0f to %.0f, %.0f", from.x, from.y, to.x, to.y));
    press(from);
    for (int move = 1; move <= moves; ++move) {
        wait(1);
        moveTo(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
    }
    oneIn(10) ? cancel() : release();
}

void Monkey::useTwoFingers() {
    note("uses two fingers");
    std::array fingers{kForefinger, kSecondFinger};
    // The buttons are looked up anew for the second finger, when the first is already down.
    for (const Finger finger : fingers) press(oneIn(2) ? chooseButton() : choosePoint(), finger);
    for (int moves = oneIn(2) ? random_.below(6) : 0; moves > 0; --moves) {
        moveTo(choosePoint(), oneOf(fingers));
        wait(random_.below(3));
    }
    // Lets either finger be the first to lift, whichever was the first to press.
    if (oneIn(2)) std::ranges::reverse(fingers);
    for (const Finger finger : fingers) {
        release(finger);
        wait(random_.below(2));
    }
}

/// A resting finger stays down through the acts that follow.
void Monkey::holdOrLift() {
    // With a finger down, three times in four this lifts; otherwise it presses again, perhaps with
    // the finger that is already resting.
    if (!heldFingers_.empty() && !oneIn(4)) {
        note("lifts its resting fingers");
        if (oneIn(2)) moveTo(choosePoint(), *heldFingers_.begin());
        return liftFingers();
    }
    const Finger finger = oneIn(2) ? kRestingFinger : kOtherRestingFinger;
    note("rests a finger on the screen");
    press(oneIn(2) ? chooseButton() : choosePoint(), finger);
    heldFingers_.insert(finger);
}

// Does one thing per call: plays if a level is running, or else taps the frontmost button that
// leads toward play. Without such a button it does nothing.
void Monkey::getOnWithTheGame() {
    if (levelInPlay()) return oneIn(4) ? letBallDrop() : keepBallInPlay();
    for (const Button* button : buttonsInReach()) {
        if (std::ranges::count(kButtonsTowardPlay, button->tag()) == 0) continue;
        note(format("taps button %d", button->tag()));
        press(middleOf(*button));
        return release();
    }
}

void Monkey::letBallDrop() {
    note("launches the ball and looks away");
    press(hub()->getVisibleCenter());
    release();
    swipe();
    wait(random_.below(240));
}

void Monkey::keepBallInPlay() {
    note("plays");
    Vec2 finger = hub()->getVisibleCenter();
    // The first tap launches the ball. The second press stays down, since the moves below need a
    // finger on the screen to drag the paddle.
    press(finger);
    release();
    press(finger);
    // Drawn once per act, so the paddle keeps to one side of the ball for the whole act and hits
    // it off centre.
    const float aim = random_.between(-70, 70);
    // The level can end or pause at any step, so it is looked up again before each one; the body
    // relies on it not being null.
    for (int steps = random_.below(400); steps > 0 && levelInPlay(); --steps) {
        // Goes half of the way each time. With the ball 40 to the right and an aim of 20, the
        // finger moves 30 to the right.
        finger.x += (gapToLowestBall(*levelInPlay()->getGameData()) + aim) / 2;
        moveTo(finger);
        wait(1);
    }
    release();
}

void Monkey::pressBack() {
    note("presses the back key");
    native::nativeBack();
}

// The host.

void Monkey::finishAdvertisement() {
    // Runs from -1 to kAdDailyGift + 1, so the game also gets numbers below zero and above the
    // gift's.
    const int type = random_.below(kAdDailyGift + 3) - 1;
    note(format("clickAD(%d)", type));
    native::clickAD(type);
}

void Monkey::makeHostCall() {
    const HostCall call = oneOf(kHostCalls);
    note(call.name);
    // Changed before the call, so that the call itself may already meet the new answer. It stays
    // in force afterwards.
    if (oneIn(4)) host.answers["isLogin"] = random_.below(2);
    call.make();
}

/// Hosts report it in either of two ways, or in both, and go on calling meanwhile.
void Monkey::switchAway() {
    const bool byEntryPoint = oneIn(2);
    // At least one of the two is true: a quarter of the time the entry point alone, a quarter
    // both, and half the time the life cycle alone.
    const bool byLifeCycle = !byEntryPoint || oneIn(2);
    note("goes to the background");
    if (byEntryPoint) native::nativePause();
    if (byLifeCycle) runtime().enterBackground();
    // Goes on with even odds, so there may be no call at all. Taps are among the choices, so
    // touches arrive in the background too.
    while (oneIn(2)) {
        (this->*oneOf(std::array{&Monkey::finishAdvertisement, &Monkey::makeHostCall, &Monkey::jumpClock,
                                 &Monkey::tapButton}))();
    }
    note("returns to the foreground");
    // The way back mirrors the way out: what was paused first resumes last.
    if (byLifeCycle) runtime().enterForeground();
    if (byEntryPoint) native::nativeResume();
}

void Monkey::jumpClock() {
    // The factor makes the jump go either way and come in all sizes up to the chosen one: 3 h with
    // a factor of -0.5 sets the clock back by 5400 s.
    const Seconds jump = oneOf(std::array<Seconds, 4>{10min, 3h, 48h, 365 * 24h}) * random_.between(-1, 1);
    note(format("moves the clock by %.0f s", jump.count()));
    shiftClock(jump);
}

void Monkey::quit() {
    note("ends the game");
    // The game's own exit comes first, then a few late host calls, and a pause as the last thing
    // before the teardown.
    oneIn(2) ? native::nativeExit() : native::nativeDestory();
    while (!oneIn(3)) makeHostCall();
    native::nativePause();
    killAndRestart();
}

void Monkey::killAndRestart() {
    note("kills the game");
    shutDown();
    // The next game has not seen these fingers go down, so they are forgotten and not lifted.
    heldFingers_.clear();
    // Has to be counted between the shutdown and the next start, while no new game adds objects of
    // its own. With 120 objects before the launch and 123 now, 3 have leaked.
    const std::size_t leftOver = Object::liveCount() - objectsBeforeLaunch_;
    if (leftOver > 0) fail(format("%zu objects have outlived the game", leftOver));

    chooseDevice();
    while (oneIn(2)) makeHostCall();
    startRuntime();
    // The runtime is up but no application has been launched yet, so these calls reach the game
    // before it exists.
    for (const auto tooEarly : {native::nativePause, native::nativeExit, native::nativeDestory}) {
        if (oneIn(4)) tooEarly();
    }
    while (oneIn(2)) makeHostCall();
    runtime().launch(native::createApplication());
}

}  // namespace playtest
