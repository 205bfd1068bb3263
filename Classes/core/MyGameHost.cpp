/*
 * Pays out what a finished advertisement or a chest gives, counts the day's advertisements, and
 * lets the host's answers set the game's flags. clickAD is the way in for advertisements:
 * grantAdReward pays by type from the pending row or chest, which must be set beforehand, and
 * countAd follows only if that succeeded.
 */
#include "core/CommonFunc.h"
#include "core/ExchangeDict.h"
#include "core/MyGame.h"
#include "core/OpenOtherActivity.h"
#include "core/SavedTogether.h"
#include "core/TipsDict.h"
#include "core/TreasureBoxDict.h"
#include "level/GameScene.h"
#include "menu/MenuScene.h"
#include "shop/StoreLayer.h"

namespace {

constexpr int kDailyAdLimitTip = 9998;
constexpr int kResultsPerInterstitial = 3;

/// Null until the scene has made its store.
StoreLayer* storeOf(const MyGame& game) {
    if (const MenuScene* menu = game.getMenuScene()) return menu->storeLayer;
    const GameScene* level = game.getGameScene();
    return level ? level->getStoreLayer() : nullptr;
}

}  // namespace

void MyGame::isShowGameCenter() {
    OpenOtherActivity::askShowGameCenter(showGameCenter);
}

void MyGame::isLogin() {
    OpenOtherActivity::askLoggedIn(loggedIn);
}

bool MyGame::countResultsScreen() {
    if (++resultCount < kResultsPerInterstitial) return false;
    resultCount = 0;
    return true;
}

void MyGame::clickAD(int type) {
    // Declared first so that it ends last, after both the reward and the count.
    const SavedTogether reward;
    if (grantAdReward(type)) countAd();
}

bool MyGame::grantAdReward(int type) {
    const ExchangeInfo* row = pendingExchangeInfo;
    switch (type) {
        case kAdFreeRow:
            if (!row) return false;
            changePlayerDiamond(row->Goods, false);
            changePlayerDiamond(row->addGoods, false);
            return true;
        case kAdChest:
            if (!pendingTreasureInfo) return false;
            grantChest(*pendingTreasureInfo);
            return true;
        case kAdDailyGift:
            if (!row) return false;
            // This row's exchangeType is used as an amount of stamina.
            changePlayerTili(row->exchangeType, false);
            changePlayerGold(row->Goods, false);
            CommonFunc::setLastGiftDat(CommonFunc::getCurrentDay());
            removeGiftLayer();
            return true;
        // Other types, such as the interstitial, pay nothing here but still count towards the
        // day's limit.
        default: return true;
    }
}

void MyGame::grantChest(const TreasureBoxInfo& chest) {
    const SavedTogether reward;
    CommonFunc::saveChestOpened(chest.treasureBoxID);
    changePlayerDiamond(chest.value_1, false);
    changePlayerGold(chest.value_2, false);
    // value_3 is an amount for stamina but an id for a role or a pet. Any other text in reward_3
    // adds nothing.
    if (chest.reward_3 == "tili") changePlayerTili(chest.value_3, false);
    if (chest.reward_3 == "role") buyRole(chest.value_3, false);
    if (chest.reward_3 == "pet") buyPet(chest.value_3, false);
}

void MyGame::countAd() {
    const int today = CommonFunc::getCurrentDay();
    const bool firstToday = CommonFunc::getLastFreeDay() != today;
    freeAdCount = firstToday ? 1 : CommonFunc::getFreeCount() + 1;
    CommonFunc::setLastFreeDay(today);

    const int limit = CommonFunc::toInt(TipsDict::getInstance()->getTips(kDailyAdLimitTip));
    // With a limit of 5, the first four advertisements of a day save their count. The fifth does
    // not, and hides the store's free row if a store exists. The day's first is saved whatever the
    // limit is.
    if (firstToday || freeAdCount < limit) {
        CommonFunc::setFreeCount(freeAdCount);
    } else if (StoreLayer* store = storeOf(*this)) {
        store->setFreeDisappear();
    }
}
