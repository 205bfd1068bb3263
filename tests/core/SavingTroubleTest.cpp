// What the player sees when the game cannot save.

#include <fstream>

#include "core/Screens.h"
#include "menu/GiftLayer.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/Fixtures.h"

using harness::tip;

namespace {

class SavingTrouble : public harness::GameTest {
protected:
    /// Until the player answers, and a while after.
    void expectToldOnce(const std::string& text) {
        // The notice does not have to be there in the first frame after the launch; it gets a
        // second and a half to appear.
        game.runFor(1500ms);
        EXPECT_EQ(game.alertText(), text);
        game.answerAlert(true);
        // Long enough for a repeated notice, whether as an alert or as a toast, to show itself.
        game.runFor(3s);
        EXPECT_EQ(game.alertText(), "");
        EXPECT_EQ(game.toastText(), "");
    }

    // The base class is constructed first, so game is ready when this is set.
    const std::string save = game.scratchFolder() + "/settings.db";
};

TEST_F(SavingTrouble, ADamagedSaveThatWasSetAsideIsToldOfOnce) {
    // Plain text in place of a database, which SQLite refuses to read.
    game.reopenStore([this] { std::ofstream(save) << "These are not the settings that were saved here."; });
    game.launch();
    expectToldOnce(tip(3006));
}

TEST_F(SavingTrouble, AFullDiskIsToldOfOnceAndTheGamePlaysOn) {
    harness::FaultyDisk disk;
    game.reopenStore();
    // Set only after the store has been reopened, so the trouble starts with the writes that
    // follow.
    disk.limit(game.scratchFolder(), 0);
    game.launch(harness::Game::atLevel(3, {{"MyGameGolds", 40}}));
    expectToldOnce(tip(3001));
    game.goToMap();
    EXPECT_EQ(hub()->getGold(), 40);
}

TEST_F(SavingTrouble, ANoticeLiesOverThePopupThatItComesUpOver) {
    constexpr int kCloseGift = 12333;
    harness::FaultyDisk disk;
    game.reopenStore();
    game.launch(harness::Game::atLevel(1));
    game.goToMap();
    game.tap(game.shown("dailyGift"));
    game.runFor(600ms);
    ASSERT_TRUE(hub()->getGiftLayer());

    disk.fill(game.scratchFolder(), game.store());
    ASSERT_TRUE(game.runUntil([this] { return game.alertText() == tip(3001); }, 2s));
    // Accepts either layer, so the cast below tells which of the two the search meets first.
    const engine::Node* front = game.findShown([](engine::Node& node) {
        return dynamic_cast<GiftLayer*>(&node) || dynamic_cast<MyAlertLayout*>(&node);
    });
    EXPECT_TRUE(dynamic_cast<const MyAlertLayout*>(front));

    game.answerAlert(true);
    game.runFor(1s);
    // Once the notice is answered, the popup below must take touches again.
    game.tap(game.shown<engine::Button>(kCloseGift));
    EXPECT_FALSE(hub()->getGiftLayer());
}

}  // namespace
