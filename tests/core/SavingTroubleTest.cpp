// What the player sees when the game cannot save.

#include <fstream>

#include "core/Screens.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/Fixtures.h"

using harness::tip;

namespace {

class SavingTrouble : public harness::GameTest {
protected:
    /// Until the player answers, and a while after.
    void expectToldOnce(const std::string& text) {
        game.runFor(1500ms);
        EXPECT_EQ(game.alertText(), text);
        game.answerAlert(true);
        game.runFor(3s);
        EXPECT_EQ(game.alertText(), "");
        EXPECT_EQ(game.toastText(), "");
    }

    const std::string save = game.scratchFolder() + "/settings.db";
};

TEST_F(SavingTrouble, ADamagedSaveThatWasSetAsideIsToldOfOnce) {
    game.reopenStore([this] { std::ofstream(save) << "These are not the settings that were saved here."; });
    game.launch();
    expectToldOnce(tip(3006));
}

TEST_F(SavingTrouble, AFullDiskIsToldOfOnceAndTheGamePlaysOn) {
    harness::FaultyDisk disk;
    game.reopenStore();
    disk.limit(game.scratchFolder(), 0);
    game.launch(harness::Game::atLevel(3, {{"MyGameGolds", 40}}));
    expectToldOnce(tip(3001));
    game.goToMap();
    EXPECT_EQ(hub()->gold, 40);
}

}  // namespace
