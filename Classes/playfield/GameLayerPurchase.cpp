// The panel that swings in from the right and sells power-ups for diamonds.

#include "core/SavedTogether.h"
#include "core/Screens.h"
#include "core/TopLayout.h"
#include "playfield/FieldController.h"
#include "playfield/FieldLook.h"
#include "playfield/GameData.h"
#include "playfield/GameLayer.h"

using namespace engine;

namespace {

namespace tag {
constexpr int kPanel = 12894;
constexpr int kToggle = 12896;
constexpr int kArrow = 21727;
constexpr int kLongBar = 12904;
constexpr int kFireBall = 12905;
constexpr int kLaser = 12906;
constexpr int kBullets = 12907;
}  // namespace tag

// The tag does three jobs: it finds the button in the panel, travels with the tap, and picks the
// effect in `paySuccess`.
struct Offer {
    int tag;
    int price;
    PropIcon icon;
};
// A new row also needs a case in `paySuccess`; without one the price is taken and nothing is
// delivered.
constexpr Offer kOffers[] = {{tag::kLongBar, 20, kIconLongBar},
                             {tag::kFireBall, 30, kIconFireBall},
                             {tag::kLaser, 50, kIconLaser},
                             {tag::kBullets, 10, kIconBullets}};

/// Above the HUD's touch blocker.
constexpr int kPanelZ = 100;
constexpr float kClosedAngle = 90;
// A full swing of 90 degrees takes 90 / 480, or about 0.19 seconds.
constexpr float kDegreesPerSecond = 480;
constexpr int kTipTooFewDiamonds = 1104;

}  // namespace

void GameLayer::initBuyPropGame() {
    buyPropPanel = hudRoot->child<Button>(tag::kPanel);
    buyPropPanel->setTouchEnabled(false);
    buyPropPanel->setRotation(kClosedAngle);
    buyPropToggle = hudRoot->child<Button>(tag::kToggle);
    onTap(buyPropToggle, [this] { openOrCloseBuyProp(); });
    for (Button* atScreenEdge : {buyPropPanel, buyPropToggle}) {
        atScreenEdge->shift({hub()->getDesignOffset().x, 0});
        atScreenEdge->setZ(kPanelZ);
    }

    for (const Offer& offer : kOffers) {
        Button* button = buyPropPanel->child<Button>(offer.tag);
        // The tap keeps its own copy of the tag, as it comes long after the loop has ended.
        onTap(button, [this, offerTag = offer.tag] { BuyProp(offerTag); });
        showPropIcon(button, offer.icon);
        button->child<BitmapLabel>("amount")->setNumber(offer.price);
    }
}

void GameLayer::setBuyPropToggleEnabled(bool enabled) {
    buyPropToggle->setVisible(enabled);
    buyPropToggle->setTouchEnabled(enabled);
}

void GameLayer::openOrCloseBuyProp() {
    // Opening needs the player in control of the game; an open panel can be closed at any time.
    if (!controller_ || !(isBuyPropOpen || isPlayerInControl())) return;
    playClick();
    if (isBuyPropOpen) return controller_->resumGame();  // Which closes the panel.

    openBuyPropInGame();
    controller_->pauseGame();
    controller_->setTimeScale(1);
    addcolorLayer();
    stopActionAndSchedule();
}

void GameLayer::openBuyPropInGame() {
    swingBuyPropPanel(true);
}

void GameLayer::closeBuyPropInGame() {
    // A shut panel is not swung again, but the controller is told in either case.
    if (isBuyPropOpen) swingBuyPropPanel(false);
    if (controller_) controller_->changeToGameLayer();
}

void GameLayer::swingBuyPropPanel(bool open) {
    // Changes at once, while the arrow and the top layout wait for the end of the swing. `BuyProp`
    // relies on this to refuse taps on a closing panel.
    isBuyPropOpen = open;
    const float angle = open ? 0 : kClosedAngle;
    // The time follows the angle still to go, so the speed stays the same when a swing is
    // reversed: from 45 degrees it takes about 0.09 seconds.
    const float seconds = std::abs(angle - buyPropPanel->rotation()) / kDegreesPerSecond;
    // Otherwise a swing under way would pull against the new one, and its final call would set the
    // arrow for the wrong state.
    buyPropPanel->stopAllActions();
    buyPropPanel->run(sequence(rotateTo(seconds, angle), call([this, open] {
                                   buyPropToggle->child(tag::kArrow)->setScaleX(open ? -1 : 1);
                                   if (controller_) controller_->showTopLayout(open);
                               })));
}

void GameLayer::BuyProp(int offerTag) {
    // The offers are still within reach while the panel swings shut.
    if (!controller_ || !isBuyPropOpen) return;
    for (const Offer& offer : kOffers) {
        if (offer.tag == offerTag) payDiamond(offer.price, offerTag);
    }
}

void GameLayer::payDiamond(int price, int offerTag) {
    // An exact balance is enough: 20 diamonds buy an offer at 20, and 19 bring up the question,
    // which `yesBtn` or `noBtn` answers.
    if (hub()->getDiamonds() < price) {
        askQuestion(this, this, tipText(kTipTooFewDiamonds));
        return;
    }
    // Lives until the method returns, so the delivery and the payment both fall within its scope.
    // Keep them together here.
    const SavedTogether purchase;
    paySuccess(offerTag);
    hub()->changePlayerDiamond(-price, true);
}

void GameLayer::paySuccess(int offerTag) {
    // `BuyProp` has checked that the panel is open and the controller is there, so this takes the
    // closing branch. The game resumes before the effect starts.
    openOrCloseBuyProp();
    switch (offerTag) {
        case tag::kLongBar:
            // A timed change of length would outlive its timer, or end what has just been paid for.
            ResetBar();
            return controller_->keepBarLong();
        case tag::kFireBall: return model_->setFireBall(GameData::kBoughtFireBallTime);
        case tag::kLaser: return playJiGuang();
        case tag::kBullets: return startPetShooting();
        default: return;
    }
}

// Either answer must remove the alert itself; this one first asks for the store.
void GameLayer::yesBtn(MyAlertLayout* alert) {
    if (controller_) controller_->callStoreLayer(STORELAYER_TYPE::Free);
    alert->removeFromParent();
}

void GameLayer::noBtn(MyAlertLayout* alert) {
    alert->removeFromParent();
}
