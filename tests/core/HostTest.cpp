/*
 * Checks the calls between the game and its host in both directions. A fake host records the calls
 * that it receives and gives prepared answers, while the tests report finished advertisements
 * through the native entry point. A reward has to be remembered before its advertisement is
 * reported, and the results are read from the hub or from the saved values.
 */
#include "core/ExchangeDict.h"
#include "core/NativeEntry.h"
#include "core/OpenOtherActivity.h"
#include "core/Screens.h"
#include "core/TreasureBoxDict.h"
#include "tests/support/Fixtures.h"

using harness::Game;
using testing::ElementsAre;

namespace {

using Host = harness::GameTest;
using Advertisements = harness::GameTest;

TEST_F(Host, AMissingMethodIsSkippedAndAnUnclearAnswerChangesNothing) {
    // The call to the missing method must leave no trace, so the list at the end holds just the
    // two logouts.
    game.host.lacks = {"toShareActivity"};
    game.host.answers = {{"isShowGameCenter", 1}, {"isLogin", 1}};
    game.launch();
    EXPECT_TRUE(hub()->getShowGameCenter());
    OpenOtherActivity::toShareActivity();

    // An answer of 2 is neither yes nor no, so the player stays logged in; 0 logs out.
    game.host.answers["isLogin"] = 2;
    OpenOtherActivity::logoutGame();
    EXPECT_TRUE(hub()->isLoggedIn());
    game.host.answers["isLogin"] = 0;
    OpenOtherActivity::logoutGame();
    EXPECT_FALSE(hub()->isLoggedIn());
    EXPECT_THAT(game.host.calls, ElementsAre("logout()", "logout()"));
}

TEST_F(Advertisements, EveryThirdResultBringsAnInterstitial) {
    game.launch();
    for (int results = 1; results <= 7; ++results) {
        OpenOtherActivity::addResultCount();
        // The division drops the remainder: there is no call after two results, one after three to
        // five, and two after six or seven.
        EXPECT_EQ(game.host.calls, std::vector<std::string>(results / 3, "toAdActivity(2)"));
    }
}

TEST_F(Advertisements, PayAndCountNothingWithoutAPendingReward) {
    game.launch();
    // Comparing the whole store shows that neither a reward nor a counter was written.
    const auto before = game.store().entries();
    for (const int type : {kAdFreeRow, kAdChest, kAdDailyGift}) native::clickAD(type);
    EXPECT_EQ(game.store().entries(), before);
}

TEST_F(Advertisements, PayTheGiftAndTheFreeRow) {
    const ExchangeInfo row{.exchangeType = 3, .Goods = 200, .addGoods = 20};
    game.launch({{"Tili", 6}});
    // The row is passed by address, so it has to live until the advertisement is reported.
    hub()->rememberAdReward(&row);
    native::clickAD(kAdDailyGift);
    // The gift pays 200 gold and raises stamina from 6 to 9. The diamonds stay at 0, so the
    // remembered row is still waiting.
    EXPECT_EQ(std::tuple(hub()->getGold(), hub()->getDiamonds(), hub()->getStamina()), std::tuple(200, 0, 9));
    EXPECT_EQ(game.saved("LastGiftDay"), 20260310);

    // The pending row outlasts the exit and then pays 200 + 20 = 220 diamonds.
    native::nativeExit();
    native::clickAD(kAdFreeRow);
    EXPECT_EQ(game.saved("MyGameDiamonds"), 220);
}

TEST_F(Advertisements, OpenChests) {
    game.overrideAsset("xml/treasureBox.xml", R"(<chests>
        <data treasureBoxID="1" value_1="1" value_2="100" reward_3="tili" value_3="4"/>
        <data treasureBoxID="2" value_1="1" value_2="100" reward_3="role" value_3="3"/>
        <data treasureBoxID="3" value_1="1" value_2="100" reward_3="pet" value_3="5"/>
        <data treasureBoxID="4" value_1="1" value_2="100" reward_3="gold" value_3="7"/>
        <data treasureBoxID="5" value_1="1" value_2="100" reward_3="role" value_3="9"/>
    </chests>)");
    game.launch({{"Tili", 6}});
    for (const auto& [id, chest] : TreasureBoxDict::getInstance()->getTreasureInfosMap()) {
        // Remembered anew for each chest, since an advertisement without a pending reward pays
        // nothing.
        hub()->rememberAdReward(&chest);
        native::clickAD(kAdChest);
        // The fifth chest is marked as opened too, although its role is out of range.
        EXPECT_EQ(game.saved("treasureBox_" + std::to_string(id)), 1);
    }
    // Five chests give 5 * 100 gold and 5 * 1 diamonds, and the first adds 4 stamina to the 6. The
    // third reward of the fourth chest, "gold", adds nothing.
    EXPECT_EQ(std::tuple(hub()->getGold(), hub()->getDiamonds(), hub()->getStamina()),
              std::tuple(500, 5, 10));
    EXPECT_EQ(std::tuple(hub()->getCurrentRole(), hub()->getCurrentPet()), std::tuple(3, 5));
    EXPECT_TRUE(game.logged("role 9 is out of range"));
    EXPECT_THAT(game.audio.effects, testing::IsEmpty());
}

TEST_F(Advertisements, AreCountedByTheDayUntilTheFreeGoodsSellOut) {
    // Sets the daily limit to 3 for this test.
    game.overrideAsset("xml/tips.xml", R"(<tips><data key="9998" value="3"/></tips>)");
    game.launch(Game::atLevel(1));
    game.goToMap();
    hub()->openStore(STORELAYER_TYPE::Gold);
    // The third advertisement reaches the limit and stores -1 instead of 3; one more on the same
    // day stores 0.
    for (const int count : {1, 2, -1, 0}) {
        native::clickAD(kAdInterstitial);
        EXPECT_EQ(game.saved("todyFreeCount"), count);
    }
    // On the next day the count starts over at 1, and the new date is saved with it.
    game.shiftClock(24h);
    native::clickAD(kAdInterstitial);
    EXPECT_EQ(game.saved("todyFreeCount"), 1);
    EXPECT_EQ(game.saved("LastFreeDay"), 20260311);
}

}  // namespace
