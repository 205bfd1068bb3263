/*
 * Fills one store card from its exchange record and carries out the purchase when its button is
 * tapped. `initRow` picks the layout and icon by `storeID`, and the tap leads through `buyGolds`
 * or `buyTili` to the shared `buyPack`, which refuses or swaps diamonds for goods. The record is
 * kept by pointer and read again at each tap, so it must outlive the row.
 */
#include "shop/MyStoreRow.h"

#include <array>

#include "core/ExchangeDict.h"
#include "core/SavedTogether.h"
#include "core/Screens.h"

using namespace engine;

namespace {

namespace tip {
constexpr int kGoldIsFull = 1805;
constexpr int kStaminaIsFull = 1806;
constexpr int kShortOfDiamonds = 2001;
}  // namespace tip

struct PackLook {
    const char* layout;
    int amountTag;
    int bonusTag;
    int buttonTag;
    int priceTag;
    const char* icon;
    Vec2 iconPlace;
    std::array<Vec2, 6> iconOffsets;  ///< By the pack's `exchangeType`.
};

constexpr PackLook kGoldLook{
    .layout = "Big/shangchengGold.ExportJson",
    .amountTag = 898,
    .bonusTag = 899,
    .buttonTag = MyStoreRow::kBuyGoldTag,
    .priceTag = 906,
    .icon = "SC_jinbi_TX",
    .iconPlace = {60, 100},
    .iconOffsets = {{{7, 15}, {-5, 15}, {0, 15}, {10, 18}, {10, 25}, {10, 30}}},
};
// Lists four offsets; the other two are zero, so a fifth or sixth type would sit exactly at
// `iconPlace`.
constexpr PackLook kStaminaLook{
    .layout = "Big/shangchengTili.ExportJson",
    .amountTag = 5281,
    .bonusTag = 5282,
    .buttonTag = MyStoreRow::kBuyStaminaTag,
    .priceTag = 5287,
    .icon = "shangcheng_tili_TX",
    .iconPlace = {70, 107},
    .iconOffsets = {{{0, 10}, {5, 10}, {0, 10}, {0, 10}}},
};
constexpr int kIconZ = 5;

// Any id but the gold pack's gets the stamina look, so the caller has to filter out other goods.
const PackLook& lookOf(int storeID) {
    return storeID == MyStoreRow::kGoldPack ? kGoldLook : kStaminaLook;
}

}  // namespace

void MyStoreRow::initRow(const ExchangeInfo* info) {
    info_ = info;
    const PackLook& look = lookOf(info->storeID);
    layout_ = layouts().load(look.layout);
    layout_->addChild(initSprite(info->storeID, info->exchangeType), kIconZ);
    layout_->child<BitmapLabel>(look.amountTag)->setNumber(info->Goods);
    layout_->child<BitmapLabel>(look.bonusTag)->setNumber(info->addGoods);
    layout_->child<BitmapLabel>(look.priceTag)->setNumber(info->presentPrices);
    // The layout can outlive the row, so the handler is tied to the row's life instead of
    // capturing `this`.
    onTapWhileAlive(layout_->child<Button>(look.buttonTag), this, [](MyStoreRow& row) {
        row.info_->storeID == kGoldPack ? row.buyGolds() : row.buyTili();
    });
}

Node* MyStoreRow::initSprite(int storeID, int exchangeType) {
    const PackLook& look = lookOf(storeID);
    Armature* icon = playingArmature(look.icon, exchangeType);
    if (storeID == kGoldPack) icon->setAnchor({0.5f, 0});
    icon->setPosition(look.iconPlace);
    // Guards the array: a type outside 0 to 5 keeps the plain place. Gold type 3 moves from {60,
    // 100} by {10, 18} to {70, 118}.
    if (exchangeType >= 0 && exchangeType < std::ssize(look.iconOffsets)) {
        icon->shift(look.iconOffsets[exchangeType]);
    }
    return icon;
}

void MyStoreRow::buyGolds() {
    playSound(ManageMusic::soundJinbiWav);
    buyPack(hub()->getGold() == kMaxGold, tip::kGoldIsFull, &MyGame::changePlayerGold);
}

void MyStoreRow::buyTili() {
    playSound(ManageMusic::soundTiliAnNiu);
    buyPack(hub()->getStamina() == kMaxStamina, tip::kStaminaIsFull, &MyGame::changePlayerTili);
}

// The cap is tested first, so a full player sees that notice even when diamonds are short too.
// Diamonds equal to the price are enough and leave 0.
void MyStoreRow::buyPack(bool atCap, int capTip, void (MyGame::*credit)(int, bool)) {
    if (atCap) {
        // `StoreLayer` finds the notice by this name and removes it when the page changes.
        showNotice(store_, this, tipText(capTip))->setName(kNoticeName);
    } else if (hub()->getDiamonds() < info_->presentPrices) {
        showToast(tip::kShortOfDiamonds);
    } else {
        // Holds the two credits and the payment together until the end of this block.
        const SavedTogether purchase;
        (hub()->*credit)(info_->Goods, true);
        (hub()->*credit)(info_->addGoods, true);
        hub()->changePlayerDiamond(-info_->presentPrices, true);
    }
}

void MyStoreRow::yesBtn(MyAlertLayout* alert) {
    alert->removeFromParent();
}

void MyStoreRow::noBtn(MyAlertLayout* alert) {
    alert->removeFromParent();
}
