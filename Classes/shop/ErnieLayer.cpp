/*
 * Sells spins of a reward wheel for gold and animates the result. A tap draws the sector, takes
 * the price and credits the reward at once; the rest is show. Control then passes along timed
 * actions: the wheel turns, a copy of the prize flies to its counter in the top bar, and `settle`
 * lets the bar catch up and lifts the blocker. `reward_`, `unshown_` and `blocker_` carry the
 * state between these steps.
 */
#include "shop/ErnieLayer.h"

#include <utility>

#include "core/SavedTogether.h"
#include "core/Screens.h"
#include "core/SwllowTouchesLayer.h"
#include "core/TopLayout.h"
#include "core/TurnTableDict.h"
#include "engine/base/Random.h"
#include "level/GameScene.h"
#include "menu/MenuScene.h"

using namespace engine;

namespace {

struct Wheel {
    const char* name;
    int price;
    const char* priceLabel;
    int petTag;
    const char* petPicture;
};

// A wheel's number is its row here plus one. `name` is a child of the layout, `priceLabel` of the
// spin button and `petTag` of the wheel itself, so a new row needs all three in the layout.
constexpr Wheel kWheels[] = {
    {"turnTable_1", 1000, "cost_1000", 22354, "juesedau/chongwudatu03.png"},
    {"turnTable_2", 1500, "cost_1500", 22353, "juesedau/chongwudatu04.png"},
    {"turnTable_3", 2000, "cost_2000", 22320, "juesedau/chongwudatu05.png"},
};
constexpr int kWheelCount = std::size(kWheels);
/// The price of a wheel that only the table has.
constexpr int kDefaultPrice = 1000;
constexpr int kShortOfGoldTip = 1103;

namespace z {
constexpr int kBackdrop = -2;
constexpr int kLayout = 1;
constexpr int kFlight = 60;
constexpr int kBlocker = 100;  ///< On the scene.
}  // namespace z

/// The bands of a wheel's sectors share this range.
constexpr float kDrawRange = 100;
constexpr Vec2 kAxle{240, 435};
constexpr float kFullTurns = 18 * 360;
constexpr float kSectorDegrees = 45;
/// The pointer rests at least this far inside its sector.
constexpr float kEdgeMargin = 10;
constexpr float kDegreesPerSecond = 1000;
constexpr float kRestSeconds = 0.5f;
constexpr const char* kWinGlow = "faguangTX";

constexpr float kShowOffScale = 1.5f;
constexpr float kShowOffSeconds = 1;
constexpr float kFlightSeconds = 1;
constexpr float kLingerSeconds = 1;
constexpr float kHaloScale = 0.5f;

const Wheel* wheelOf(int id) {
    return id >= 1 && id <= kWheelCount ? &kWheels[id - 1] : nullptr;
}

/// The last sector whose band holds the draw; 0 when there is none.
int sectorOf(const TurnTableInfos& wheel, float draw) {
    int id = 0;
    for (const TurnTableInfo& sector : wheel.sectors) {
        // A draw on a border goes to the lower band: with bands 0 to 10 and 10 to 25, a draw of 10
        // fits only the first.
        if (sector.minNum < draw && draw <= sector.maxNum) id = sector.id;
    }
    return id;
}

/// How far the sector's middle lies clockwise from the pointer before the wheel has turned.
float angleOf(int sectorId) {
    return (sectorId - 1) * kSectorDegrees;
}

// In world coordinates, which `flyReward` converts to the popup's own.
Vec2 counterOf(const TopLayout& bar, const std::string& reward) {
    if (reward == "diamond") return bar.getDiamondPos();
    if (reward == "gold") return bar.getGoldPos();
    if (reward == "tili") return bar.getTiliPos();
    if (reward == "pet") return bar.getPetPos();
    return {};
}

bool isCurrency(const TurnTableInfo& won) {
    return won.reward == "diamond" || won.reward == "gold" || won.reward == "tili";
}

void addHalo(Node* icon) {
    Sprite* halo = icon->addChild(Sprite::create("ui/game/waifaguang.png"), -1);
    halo->setPosition(icon->size().center());
    halo->setScale(kHaloScale);
    halo->run(
        sequence(delay(kShowOffSeconds), together(rotateBy(kFlightSeconds, 360), fadeOut(kFlightSeconds))));
}

}  // namespace

bool ErnieLayer::init() {
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    addDimBackdrop(this, z::kBackdrop);

    root_ = addCenteredLayout(this, "Big/ernieLayer.ExportJson", z::kLayout);
    root_->setScale(0);
    root_->run(popIn());
    spinButton_ = root_->child<Button>(kSpinTag);
    onTap(spinButton_, [this] { PaidScroll(); });
    onTap(root_->child<Button>(kCloseTag), [this] { close(); });

    animations().load("Animation/jiemTX/zhuanpandeng_TX/zhuanpandeng_TX.ExportJson");
    lamps_ = root_->addChild(Armature::create("zhuanpandeng_TX"), -1);
    lamps_->setPosition(kAxle);
    for (const Wheel& wheel : kWheels) {
        root_->child(wheel.name)->child<Sprite>(wheel.petTag)->setPicture(wheel.petPicture);
    }
    // Gives `wheel_` a value, since other methods use it without a null check. The opener may
    // choose another wheel afterwards.
    setTurnTableID(kWheelCount);
    return true;
}

void ErnieLayer::setTurnTableID(int id) {
    wheelId_ = id;
    for (const Wheel& wheel : kWheels) root_->child(wheel.name)->setVisible(false);
    // A number with no row in `kWheels` leaves the previous wheel on show, though `wheelId_`
    // already holds the new number.
    if (const Wheel* wheel = wheelOf(id)) wheel_ = root_->child(wheel->name);
    wheel_->setVisible(true);
    wheel_->child(kWinGlow)->setVisible(false);
}

void ErnieLayer::setFreeTurnTable(bool) {
    spinButton_->setVisible(true);
    spinButton_->setTouchEnabled(true);
    // The label follows `wheelId_`, so the wheel has to be chosen before this runs. For a number
    // without a row `wheelOf` is null, which matches no row, and no price shows.
    for (const Wheel& wheel : kWheels) {
        spinButton_->child(wheel.priceLabel)->setVisible(&wheel == wheelOf(wheelId_));
    }
}

void ErnieLayer::PaidScroll() {
    // The table counts its wheels from 0, the popup from 1.
    const TurnTableInfos* sectors = TurnTableDict::getInstance()->getTurnTable(wheelId_ - 1);
    if (!sectors) return;

    const Wheel* wheel = wheelOf(wheelId_);
    const int price = wheel ? wheel->price : kDefaultPrice;
    // The wheel turns only for more gold than its price.
    if (hub()->getGold() <= price) {
        askQuestion(this, this, tipText(kShortOfGoldTip));
        return;
    }
    // Comes before the crediting below, because it sets `reward_`.
    beginScroll(*sectors);
    spinButton_->setTouchEnabled(false);
    // Lives to the end of the method and so spans both the payment and the reward; an unnamed
    // temporary would be gone before either.
    const SavedTogether spin;
    hub()->changePlayerGold(-price, false);
    if (reward_) credit(*reward_);
}

// Works out what to hold back from the top bar by comparing the balances before and after. Runs
// after the price is taken, so the differences hold the reward alone: 50 stamina won with room for
// only 20 gives an unshown stamina of 20.
void ErnieLayer::credit(const TurnTableInfo& won) {
    MyGame& game = *hub();
    const int gold = game.getGold();
    const int diamonds = game.getDiamonds();
    const int stamina = game.getStamina();
    if (won.reward == "diamond") game.changePlayerDiamond(won.value, false);
    if (won.reward == "gold") game.changePlayerGold(won.value, false);
    if (won.reward == "tili") game.changePlayerTili(won.value, false);
    if (won.reward == "pet") petUnshown_ = game.ownPet(won.value);
    // What the balances took, which a cap may have cut.
    unshown_ = {game.getGold() - gold, game.getDiamonds() - diamonds, game.getStamina() - stamina};
    game.prizeOnItsWay(unshown_);
}

void ErnieLayer::show(const TurnTableInfo& won) {
    MyGame& game = *hub();
    game.prizeLanded(std::exchange(unshown_, {}));
    if (std::exchange(petUnshown_, false)) game.showCurrentPet(true);
    if (isCurrency(won) && won.value > 0) game.playEffect();
}

void ErnieLayer::beginScroll(const TurnTableInfos& sectors) {
    const float draw = gameRandom().between(0, kDrawRange);
    const int sectorId = sectorOf(sectors, draw);
    reward_ = sectors.getTurnTableInfoFromID(sectorId);

    const float leeway = kSectorDegrees - 2 * kEdgeMargin;
    // Turning the wheel by 360 less the sector's angle brings its middle to the pointer, and the
    // leeway of 25 degrees spreads the stop around it. Sector 3 lies at 90, so the wheel stops
    // between 257.5 and 282.5, at least 10 degrees from either edge.
    const float minAngle = 360 - angleOf(sectorId) - leeway / 2;
    const float finalAngle = gameRandom().between(minAngle, minAngle + leeway);
    logInfo("random:%f ,finalAngle : %f,minAngle : %f,rewardID : %d", draw, finalAngle, minAngle, sectorId);

    turnWheel(finalAngle, sectorId);
    lamps_->setMovementPaused(false);
    lamps_->play(0);
    playSound(ManageMusic::soundZhuanpan);
    blocker_ = CommonFunc::addSwllowLayer(z::kBlocker, director().runningScene(), kBlockerTag);
}

void ErnieLayer::turnWheel(float finalAngle, int sectorId) {
    // The last spin left the rotation at 6480 plus its final angle. Taking off 18 whole turns does
    // not change the picture and keeps the value from growing with every spin.
    if (wheel_->rotation() > kFullTurns) wheel_->setRotation(wheel_->rotation() - kFullTurns);
    // Subtracting the present rotation makes the wheel stop at `finalAngle` wherever it stood.
    // From 270 to a final angle of 360 it turns 6570 degrees, in 6.57 seconds.
    const float degrees = kFullTurns + finalAngle - wheel_->rotation();
    wheel_->child(kWinGlow)->setVisible(false);
    wheel_->stopAllActions();
    wheel_->run(sequence(rotateBy(degrees / kDegreesPerSecond, degrees, ease::exponentialInOut),
                         call([this] { lamps_->setMovementPaused(true); }), delay(kRestSeconds),
                         call([this, sectorId] { endScroll(sectorId); })));
}

void ErnieLayer::endScroll(int sectorId) {
    // Undoes the disabling in `PaidScroll`. The blocker still lies on the scene until `settle`.
    setFreeTurnTable(false);
    Node* glow = wheel_->child(kWinGlow);
    // The glow is a child of the wheel and turns with it, so it takes the sector's own angle,
    // without the wheel's rotation.
    glow->setRotation(angleOf(sectorId));
    glow->setVisible(true);

    TopLayout* bar = getTopLayout();
    // Without a prize or a bar to fly to, the spin ends here, with no flight.
    if (!reward_ || !bar) {
        settle();
        return;
    }
    playSound(ManageMusic::soundZhongjiang);
    // A level has no pet shortcut of its own for the pet to fly to.
    if (reward_->reward == "pet" && hub()->getGameScene()) bar->addChongWuBtn();
    flyReward(counterOf(*bar, reward_->reward));
}

// Needs `reward_`, which `endScroll` has checked. A clone flies, so the wheel keeps its picture.
// The icon grows for half a second, waits as long, and flies for one; at two seconds the prize
// settles, and at three the faded icon is removed.
void ErnieLayer::flyReward(Vec2 target) {
    const Node* source = wheel_->child(format("award_%d", reward_->id))->child("Image_63");
    Node* icon = addChild(source->clone(), z::kFlight);
    icon->setPosition(toLocal(source->worldPosition()));
    addHalo(icon);
    icon->run(sequence(scaleTo(kShowOffSeconds / 2, kShowOffScale), delay(kShowOffSeconds / 2),
                       together(moveTo(kFlightSeconds, toLocal(target)), fadeOut(kFlightSeconds),
                                scaleTo(kFlightSeconds / 2, 1)),
                       call([this] { settle(); }), delay(kLingerSeconds), removeSelf()));
}

// Ends a spin from the wheel's stop, the flight's end or `onExit`. Each pointer is emptied as it
// is read, so a second call neither shows the prize again nor removes the blocker twice.
void ErnieLayer::settle() {
    if (const TurnTableInfo* won = std::exchange(reward_, nullptr)) show(*won);
    if (TopLayout* bar = getTopLayout()) bar->closeChongWuBtn();
    if (Node* blocker = std::exchange(blocker_, nullptr)) blocker->removeFromParent();
}

// After a spin that ended normally `blocker_` is null and nothing is left to do. The game is
// checked first because `settle` reaches for it through `hub()`.
void ErnieLayer::onExit() {
    // Closed from outside in mid-spin: the bar would leave the reward out, and the blocker stay, for ever.
    if (blocker_ && MyGame::existing()) settle();
}

TopLayout* ErnieLayer::getTopLayout() {
    if (MenuScene* menu = hub()->readyMenuScene()) return menu->topLayout;
    if (GameScene* level = hub()->readyGameScene()) return level->getTopLayout();
    return nullptr;
}

// Answers the alert about too little gold. The store opens from the level map only; on another
// screen the alert stays.
void ErnieLayer::yesBtn(MyAlertLayout* alert) {
    if (hub()->getCurrentLayer() != CurrentLayerTag::LevelMap) return;
    hub()->openStore(STORELAYER_TYPE::Gold);
    alert->removeFromParent();
}

void ErnieLayer::noBtn(MyAlertLayout* alert) {
    alert->removeFromParent();
}

void ErnieLayer::close() {
    playClose();
    hub()->removeTurnTableLayer();
}
