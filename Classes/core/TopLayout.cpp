/*
 * Runs the currency bar: it binds three buttons to store pages, copies the hub's shown amounts
 * into the labels on each frame and replays the sparkles at intervals. init loads the layout
 * first, since initButtons and initCounters look up their nodes in it by tag, and starts the
 * timers last, when the labels and sparkles they use exist. The bar also serves as delegate for
 * alerts, where yesBtn may open the store and then shares the clean-up in noBtn.
 */
#include "core/TopLayout.h"

#include "core/Screens.h"
#include "menu/SelectRolePetBtn.h"

using namespace engine;

namespace {

namespace tag {
constexpr int kGoldLabel = 230;
constexpr int kDiamondLabel = 229;
constexpr int kStaminaLabel = 4886;
constexpr int kCountdown = 4896;
constexpr int kGoldIcon = 231;
constexpr int kDiamondIcon = 232;
}  // namespace tag

struct BuyButton {
    int tag;
    const char* sound;
    STORELAYER_TYPE page;
    float side;  ///< The edge that it keeps to on a wide screen: -1 the left, 1 the right.
};
// Both initButtons and setBtnEnable walk this table, so a new row is bound and switched along with
// the others.
constexpr BuyButton kBuyButtons[] = {
    {TopLayout::kStaminaButtonTag, ManageMusic::soundTiliAnNiu, STORELAYER_TYPE::Stamina, -1},
    {TopLayout::kGoldButtonTag, ManageMusic::soundJinbiWav, STORELAYER_TYPE::Gold, 0},
    {TopLayout::kDiamondButtonTag, ManageMusic::soundJinbiWav, STORELAYER_TYPE::Diamonds, 1},
};

constexpr Color kCountdownColor{252, 217, 195, 255};
constexpr float kSparkleInterval = 5;
constexpr int kPetButtonZ = 20;

constexpr float kHeartFlightSeconds = 0.8f;
constexpr float kHeartBurstSeconds = 3;
constexpr float kHeartBurstScale = 0.5f;
constexpr int kHeartBurstZ = 2000;

}  // namespace

bool TopLayout::init() {
    setSwallowsTouches(false);
    barLayout = addCenteredLayout(this, "Big/jinbiHEzuanshi.ExportJson");
    // The layout is anchored by its middle, so this lines up the top of the design box with the
    // top of the screen: at a visible height of 960 the middle sits at 960 - 400 = 560.
    barLayout->setY(hub()->getVisibleSize().height - kDesignHeight / 2);
    initButtons();
    initCounters();
    initPetButton();

    timers().every("playTX", kSparkleInterval, [this](float) { playTX(); });
    timers().everyFrame("updateRefreshLabel", [this](float) { updateRefreshLabel(); });
    return true;
}

void TopLayout::initButtons() {
    for (const BuyButton& buy : kBuyButtons) {
        Button* button = barLayout->child<Button>(buy.tag);
        // With a design offset of 40 the three buttons move by -40, 0 and 40.
        button->shift({buy.side * hub()->getDesignOffset().x, 0});
        // Capturing by reference is sound because kBuyButtons lasts as long as the program.
        onTap(button, [&buy] {
            playSound(buy.sound);
            hub()->openStore(buy.page);
        });
    }
}

void TopLayout::initCounters() {
    goldLabel = barLayout->child<BitmapLabel>(tag::kGoldLabel);
    diamondLabel = barLayout->child<BitmapLabel>(tag::kDiamondLabel);
    staminaLabel = barLayout->child<BitmapLabel>(tag::kStaminaLabel);
    staminaTimeText = barLayout->child<Label>(tag::kCountdown);
    staminaTimeText->setTextColor(kCountdownColor);
    // The labels have to be assigned before this call, which writes to all of them.
    updateRefreshLabel();

    goldSparkle = addCenteredArmature(barLayout->child(tag::kGoldIcon), "jinbiTX");
    diamondSparkle = addCenteredArmature(barLayout->child(tag::kDiamondIcon), "zuanshiTX");
}

void TopLayout::initPetButton() {
    petShortcut = new SelectRolePetBtn();
    petShortcut->initLayout(LAYER_TYPE::Pets, false);
    petShortcut->refreshBtn();
    petButton = addChild(petShortcut->layout, kPetButtonZ);
    closeChongWuBtn();
}

Vec2 TopLayout::getPetPos() const {
    return petButton->worldPosition() + petButton->size().center();
}

void TopLayout::playTX() {
    goldSparkle->play(0);
    diamondSparkle->play(0);
}

void TopLayout::updateRefreshLabel() {
    refreshLabel();
    refreshStamina();
}

void TopLayout::refreshLabel() {
    goldLabel->setNumber(hub()->getShownGold());
    diamondLabel->setNumber(hub()->getShownDiamonds());
}

void TopLayout::refreshStamina() {
    const int stamina = hub()->getShownStamina();
    // At full stamina the clock reads 00:00; otherwise 125 seconds read as 02:05.
    const int seconds = stamina < kFullStamina ? hub()->getStaminaCountdown() : 0;
    staminaTimeText->setText(format("%.2d:%.2d", seconds / 60, seconds % 60));
    staminaLabel->setNumber(stamina);
}

void TopLayout::xiaohaoTILI(Vec2 target) {
    Sprite* heart = addChild(Sprite::create("tili.png"));
    heart->setPosition(getTiliPos());
    // The target is captured by value, because the burst runs after the flight, when this function
    // has long returned.
    const auto burst = [this, target] {
        addBriefParticles(this, "xiaohaoxin.plist", target, kHeartBurstSeconds, kHeartBurstZ)
            ->setScale(kHeartBurstScale);
    };
    // It swings out to the left and comes down on the target from above.
    const Vec2 firstControl{0.2f * target.x, 1.4f * target.y};
    // For a target at (200, 400) the control points are (40, 560) and (100, 440).
    const Vec2 secondControl{0.5f * target.x, 1.1f * target.y};
    // The burst is added to the bar and not to the heart, so it outlives the heart's removal.
    heart->run(sequence(bezierTo(kHeartFlightSeconds, firstControl, secondControl, target), call(burst),
                        removeSelf()));
}

void TopLayout::setBtnEnable(bool enabled) {
    for (const BuyButton& buy : kBuyButtons) barLayout->child(buy.tag)->setTouchEnabled(enabled);
}

void TopLayout::yesBtn(MyAlertLayout* alert) {
    // An unset page or Free opens nothing, and the alert is still closed.
    if (alertStorePage && alertStorePage != STORELAYER_TYPE::Free) hub()->openStore(*alertStorePage);
    noBtn(alert);
}

void TopLayout::noBtn(MyAlertLayout* alert) {
    setBtnEnable(true);
    alert->removeFromParent();
}
