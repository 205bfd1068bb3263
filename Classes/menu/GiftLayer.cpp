/*
 * Shows the daily gift in a panel that pops in, and sends the player to an advertisement when it
 * is taken. init and buy each look the gift up through findGift. Closing goes through the hub,
 * which takes the layer away.
 */
#include "menu/GiftLayer.h"

#include "core/ExchangeDict.h"
#include "core/OpenOtherActivity.h"
#include "core/Screens.h"

using namespace engine;

namespace {

namespace tag {
constexpr int kPanel = 12332;
constexpr int kClose = 12333;
constexpr int kTake = 12334;
}  // namespace tag

constexpr int kGiftRow = 19;

// Null when the store or its row is missing; the labels then keep the layout's text and the take
// button does nothing.
const ExchangeInfo* findGift() {
    const StoreInfo* goods = ExchangeDict::getInstance()->getStoreInfo(0);
    return goods ? goods->getExchangeInfoFromID(kGiftRow) : nullptr;
}

}  // namespace

bool GiftLayer::init() {
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    addDimBackdrop(this);
    rootLayout = addCenteredLayout(this, "Big/giftLayer.ExportJson");

    Node* panel = rootLayout->child(tag::kPanel);
    onTap(panel->child<Button>(tag::kClose), [this] { close(); });
    onTap(panel->child<Button>(tag::kTake), [this] { buy(); });
    if (const ExchangeInfo* gift = findGift()) {
        panel->child<BitmapLabel>("stamina")->setNumber(gift->exchangeType);
        panel->child<BitmapLabel>("gold")->setNumber(gift->Goods);
    }
    panel->setScale(0);
    panel->run(popIn());
    return true;
}

bool GiftLayer::onTouchBegan(const Touch&) {
    logInfo("giftLLayer layer");
    return true;
}

void GiftLayer::close() {
    playClose();
    hub()->removeGiftLayer();
}

void GiftLayer::buy() {
    const ExchangeInfo* gift = findGift();
    if (!gift) return;
    // The hub has to know the gift before the advertisement starts, as the call below doesn't name
    // it.
    hub()->rememberAdReward(gift);
    OpenOtherActivity::toAdActivity(kAdDailyGift);
}
