/*
 * Plays through the two rewards that the menus pay for watching an advertisement, the chest and
 * the daily gift, using the taps a player would make. A test launches a save, opens a popup by the
 * tag of its button and taps the button that asks the host for an advertisement. It then takes the
 * host's part by calling native::clickAD with the matching constant. Payment belongs to that call
 * and not to the tap, so balances are read on both sides of it.
 */
#include "core/ExchangeDict.h"
#include "core/OpenOtherActivity.h"
#include "menu/TreasureBoxAlert.h"
#include "tests/menu/MenuTest.h"
#include "tests/support/FaultyDisk.h"

using namespace engine;
using namespace testing;

namespace {

// Tags of buttons inside the popups, unlike the inherited kChestButton and kGiftButton, which open
// them.
constexpr int kOpenChest = 22542;
constexpr int kTakeGift = 12334;
constexpr int kCloseGift = 12333;

class Chest : public harness::MenuTest {
protected:
    // Swaps in a table with a single chest before the launch, so the limit of 12 stars and the
    // amounts 81 and 802 come from here. Gold and diamonds start at zero, so a later balance is
    // exactly what was paid.
    void openPopup(int stars, const std::string& thirdReward = "reward_3='tili' value_3='7'") {
        game.overrideAsset(
            "xml/treasureBox.xml",
            "<chests><data treasureBoxID='1' openStars='12' posX='240' posY='400' value_1='81' "
            "value_2='802' " +
                thirdReward + "/></chests>");
        launchToMap(1, {{"TotalStars", stars}, {"MyGameGolds", 0}, {"MyGameDiamonds", 0}});
        openWith(kChestButton);
    }
};

TEST_F(Chest, PaysAfterItsAdvertisementAndStaysOpen) {
    openPopup(12);
    EXPECT_TRUE(game.showsText("81") && game.showsText("802") && game.showsText("7"));
    tapButton(kOpenChest);
    EXPECT_THAT(game.host.calls, Contains("toAdActivity(3)"));
    // The popup goes as soon as the advertisement is asked for, while the gold is still 0.
    EXPECT_FALSE(game.shown<TreasureBoxAlert>());
    EXPECT_EQ(hub()->getGold(), 0);
    EXPECT_TRUE(game.shownAnimation("TreasureBox"));

    const int stamina = hub()->getStamina();
    native::clickAD(kAdChest);
    game.step();
    EXPECT_THAT((std::array{hub()->getDiamonds(), hub()->getGold(), hub()->getStamina()}),
                ElementsAre(81, 802, stamina + 7));
    EXPECT_FALSE(game.shownAnimation("TreasureBox"));

    // With 12 stars still in the save, only a stored record of the opening can keep the popup away
    // after a restart.
    game.restart();
    game.goToMap();
    openWith(kChestButton);
    EXPECT_FALSE(game.shown<TreasureBoxAlert>());
}

TEST_F(Chest, ItsRewardIsOnTheDiskBeforeItShows) {
    // Has to exist before the store is reopened, so that the writes below go through it.
    harness::FaultyDisk disk;
    game.reopenStore();
    openPopup(12, "reward_3='pet' value_3='2'");
    tapButton(kOpenChest);
    // No step follows, so the pet must be saved and synced by the time this call returns.
    native::clickAD(kAdChest);
    EXPECT_EQ(game.saved("PetIsUnLocked_2"), 1);
    EXPECT_THAT(disk.unsynced(), IsEmpty());
}

TEST_F(Chest, OnlyShowsWhatItHoldsWithTooFewStars) {
    // One star short of the 12 that the chest asks for.
    openPopup(11, "reward_3='role' value_3='3'");
    EXPECT_TRUE(shownPicture("juesedau/juesedatu03.png"));
    EXPECT_FALSE(game.shown("tili"));
    tapButton(kOpenChest);
    EXPECT_EQ(game.toastText(), harness::tip(2003));
    EXPECT_TRUE(game.shown<TreasureBoxAlert>());
    EXPECT_THAT(game.host.calls, Not(Contains("toAdActivity(3)")));
}

TEST_F(Chest, AThirdRewardOfAnUnknownKindLeavesItsCardAsDrawn) {
    openPopup(12, "reward_3='cake' value_3='4'");
    // A fresh copy of the layout is the yardstick, so the test holds whichever parts are drawn
    // visible.
    const Ptr<Panel> drawn = layouts().load("Big/treasureBoxAlert.ExportJson");
    for (const char* part : {"tili", "pet"}) {
        EXPECT_EQ(game.shown<TreasureBoxAlert>()->child(part)->isVisible(), drawn->child(part)->isVisible())
            << part;
    }
}

TEST_F(Chest, CoversTheButtonsOfTheMap) {
    openPopup(11, "reward_3='tili' value_3='3'");
    tapButton(kGiftButton);
    EXPECT_FALSE(hub()->getGiftLayer());
}

TEST_F(Chest, AsksForNoSecondAdvertisementOnceItHasPaid) {
    openPopup(12);
    tapButton(kOpenChest);
    // Opens the popup again while the advertisement is still running, so the payment arrives with
    // it on show.
    openWith(kChestButton);
    native::clickAD(kAdChest);
    tapButton(kOpenChest);
    EXPECT_THAT(game.host.calls, Contains("toAdActivity(3)").Times(1));
    EXPECT_FALSE(game.shown<TreasureBoxAlert>());
}

using DailyGift = harness::MenuTest;

TEST_F(DailyGift, PaysWhatItShowsAfterItsAdvertisementOnceADay) {
    launchToChapters(1, {{"MyGameGolds", 0}});
    // In this row Goods is the amount of gold and exchangeType the amount of stamina.
    const ExchangeInfo& gift = *ExchangeDict::getInstance()->getStoreInfo(0)->getExchangeInfoFromID(19);
    const int stamina = hub()->getStamina();
    openWith(kGiftButton);
    EXPECT_EQ(game.shown<BitmapLabel>("gold")->text(), std::to_string(gift.Goods));
    EXPECT_EQ(game.shown<BitmapLabel>("stamina")->text(), std::to_string(gift.exchangeType));

    tapButton(kTakeGift);
    EXPECT_THAT(game.host.calls, Contains("toAdActivity(4)"));
    EXPECT_EQ(hub()->getGold(), 0);
    native::clickAD(kAdDailyGift);
    game.step();
    EXPECT_EQ(hub()->getGold(), gift.Goods);
    EXPECT_EQ(hub()->getStamina(), stamina + gift.exchangeType);
    EXPECT_FALSE(hub()->getGiftLayer() || game.shown(kGiftButton) || game.shown("dailyGift"));

    game.shiftClock(24h);
    game.step();
    EXPECT_TRUE(game.shown(kGiftButton) && game.shown("dailyGift"));
}

TEST_F(DailyGift, PaysForAnAdvertisementThatEndsAfterThePopupHasGone) {
    launchToMap(1, {{"MyGameGolds", 0}});
    const ExchangeInfo& gift = *ExchangeDict::getInstance()->getStoreInfo(0)->getExchangeInfoFromID(19);
    openWith(kGiftButton);
    tapButton(kTakeGift);
    // Nothing has been paid yet, so a second tap asks again; the single clickAD below must still
    // pay only once.
    tapButton(kTakeGift);
    EXPECT_THAT(game.host.calls, Contains("toAdActivity(4)").Times(2));
    tapButton(kCloseGift);
    EXPECT_EQ(hub()->getGold(), 0);

    native::clickAD(kAdDailyGift);
    game.step();
    EXPECT_EQ(hub()->getGold(), gift.Goods);
    EXPECT_FALSE(game.shown(kGiftButton));
}

TEST_F(DailyGift, OpensFromItsPictureOnEveryScreenAndBlocksWhatIsBelow) {
    for (const Size frame : harness::kScreens) {
        game.framePixels = frame;
        launchToMap(1);
        game.tap(game.shown("dailyGift"));
        game.runFor(600ms);
        ASSERT_TRUE(hub()->getGiftLayer());

        // This picture lies under the popup; a tap that got through would leave the level map.
        tapShortcut("englishUI/daojzi.png");
        EXPECT_EQ(screen(), CurrentLayerTag::LevelMap);
        tapButton(kCloseGift);
        EXPECT_FALSE(hub()->getGiftLayer());
    }
}

TEST_F(DailyGift, AsksForNothingWithoutItsRow) {
    // A store without rows has nothing to pay, so the tap must not cost the player an
    // advertisement.
    game.overrideAsset("xml/exchange.xml", "<stores><store/></stores>");
    launchToChapters(1);
    openWith(kGiftButton);
    tapButton(kTakeGift);
    EXPECT_THAT(game.host.calls, Not(Contains("toAdActivity(4)")));
}

}  // namespace
