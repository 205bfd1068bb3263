/*
 * Spins the prize wheels and checks what a spin costs, what it pays, when the prize reaches the
 * save and when the player sees it. Most tests use useWheel() to install a one-wheel table, often
 * with a single sector that is sure to win, and then open() to launch with just enough gold.
 * spin() taps the button and waits for the touch blocker to go, which marks the end of the
 * reward's flight. Tests that look at the middle of a spin tap the button themselves and move the
 * clock by hand. The last two tests read the table without replacing it.
 */
#include "core/ExchangeDict.h"
#include "core/NativeEntry.h"
#include "core/TurnTableDict.h"
#include "shop/ErnieLayer.h"
#include "shop/MyStoreRow.h"
#include "tests/shop/ShopTest.h"

using namespace engine;
using harness::tip;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

constexpr int kTurntableButtonTag = 22443;
constexpr int kPrices[] = {1000, 1500, 2000};
/// The least gold that the first wheel turns for, which leaves 1.
constexpr int kOneSpin = 1001;
// The levels to launch at for wheels 1, 2 and 3, in the same order as kPrices.
constexpr int kFirstLevels[] = {1, 11, 31};
// The top bar's counters.
constexpr int kGoldLabelTag = 230;
constexpr int kDiamondLabelTag = 229;
constexpr int kStaminaLabelTag = 4886;
constexpr int kCountdownTag = 4896;

class Turntable : public ShopTest {
protected:
    /// Makes the first wheel the only one, with these sectors.
    void useWheel(const std::string& sectors) {
        game.overrideAsset("xml/ernieList.xml", "<wheels><turntable>" + sectors + "</turntable></wheels>");
    }
    // The band from 0 to 100 takes in the whole draw, so a lone sector wins whatever number comes
    // up.
    static std::string sureSector(int id, const char* reward, int value) {
        return format("<data id='%d' reward='%s' value='%d' minNum='0' maxNum='100'/>", id, reward, value);
    }

    void open(int gold, int level = 1, Save save = {}) {
        // insert() keeps keys that are already there, so gold or diamonds given in `save` win over
        // these defaults.
        save.insert({{kGold, gold}, {kDiamonds, 0}});
        launchOnMap(save, level);
        tapButton(kTurntableButtonTag);
        game.runFor(500ms);
    }
    void waitForReward() {
        // Also returns at once when no blocker was put up, as after a spin that was turned down.
        EXPECT_TRUE(game.runUntil([this] { return !game.shown(ErnieLayer::kBlockerTag); }, 10s));
    }
    void spin() {
        tapButton(ErnieLayer::kSpinTag);
        waitForReward();
    }

    /// The gold, diamonds and stamina of the top bar, and the picture of the map's pet shortcut.
    std::vector<std::string> shownPossessions() {
        const auto* pet = game.findShown([](Node& node) {
            const auto* picture = dynamic_cast<Sprite*>(&node);
            return picture && picture->picture().name.starts_with("xuanzjsjm/chongw");
        });
        return {game.textOf(kGoldLabelTag), game.textOf(kDiamondLabelTag), game.textOf(kStaminaLabelTag),
                pet ? static_cast<const Sprite*>(pet)->picture().name : "<no pet>"};
    }

    Node* sector(int wheel, int id) {
        return game.shown(format("turnTable_%d", wheel))->child(format("award_%d", id));
    }
    /// How far the middle of the first wheel's sector rests from the pointer, which is at the top.
    float degreesFromPointer(int id) {
        const Vec2 way =
            sector(1, id)->child("Image_63")->worldPosition() - game.shown("turnTable_1")->worldPosition();
        // With x as the first argument, the angle is counted from straight up: (0, 1) gives 0 and
        // (1, 1) gives 45. The sign, and so the side, is dropped.
        return std::abs(degrees(std::atan2(way.x, way.y)));
    }
};

TEST_F(Turntable, RestsWithThePaidSectorUnderThePointer) {
    std::string sectors;
    for (int id = 1; id <= 8; ++id) {
        // Eight equal bands of 12.5: sector 1 has 0 to 12.5, sector 8 has 87.5 to 100. The value
        // equals the id, so the diamonds gained name the sector that paid.
        sectors += format("<data id='%d' reward='diamond' value='%d' minNum='%f' maxNum='%f'/>", id, id,
                          (id - 1) * 12.5, id * 12.5);
    }
    useWheel(sectors);
    open(100'000);

    std::set<int> won;
    // The draw is random, so it spins until each of the eight sectors has won at least once.
    for (int spins = 0; spins < 100 && won.size() < 8; ++spins) {
        const int before = hub()->getDiamonds();
        spin();
        const int id = hub()->getDiamonds() - before;
        won.insert(id);
        // Sectors are 45 degrees apart and so reach 22.5 to either side of their middle; 12.6
        // keeps the pointer well clear of the borders.
        EXPECT_LE(degreesFromPointer(id), 12.6f) << "sector " << id;
        EXPECT_EQ(game.shown("faguangTX")->rotation(), sector(1, id)->rotation());
    }
    EXPECT_EQ(won.size(), 8u);
}

TEST_F(Turntable, EachKindOfRewardIsCreditedAndKept) {
    // What the save must have gained after one spin from 1001 gold. The price leaves 1, to which a
    // gold prize is added: 1 + 500 = 501. Stamina starts at 20, so 4 more make 24. A reward of an
    // unknown kind, or a draw that no band covers, still costs the price.
    const std::pair<std::string, Save> cases[] = {
        {sureSector(1, "diamond", 7), {{kGold, 1}, {kDiamonds, 7}}},
        {sureSector(2, "gold", 500), {{kGold, 501}}},
        {sureSector(3, "tili", 4), {{kGold, 1}, {kStamina, 24}}},
        {sureSector(5, "pet", 3), {{kGold, 1}, {"PetIsUnLocked_3", 1}, {"currentPet", 3}, {"TotalPets", 2}}},
        {sureSector(5, "pet", 1), {{kGold, 1}, {"currentPet", 1}}},  // A pet won again is only deployed.
        {sureSector(1, "gold", 1) + sureSector(2, "gold", 2), {{kGold, 3}}},  // The later band wins.
        {sureSector(4, "cake", 1), {{kGold, 1}}},
        {"", {{kGold, 1}}},  // The draw falls in no band.
    };
    for (const auto& [sectors, expected] : cases) {
        SCOPED_TRACE(sectors);
        useWheel(sectors);
        open(kOneSpin);
        spin();
        // Restarting before the comparison shows that the prize was kept and not merely held in
        // memory.
        game.restart();
        EXPECT_EQ(changes(), expected);
    }
}

TEST_F(Turntable, APrizeIsSavedWithItsSpinAndShownWhenItsIconLands) {
    struct Case {
        std::string sectors;
        Save saved;
        // The top bar's three figures and the pet picture once the icon has landed, in the order
        // of shownPossessions().
        std::vector<std::string> landed;
        const char* sound;
    };
    const std::string firstPet = "xuanzjsjm/chongw01.png";
    // From 12345 gold, no diamonds and 2 stamina; the first wheel costs 1000.
    const Case cases[] = {
        {sureSector(1, "diamond", 7),
         {{kGold, 11345}, {kDiamonds, 7}},
         {"11345", "7", "2", firstPet},
         ManageMusic::soundJinbiWav},
        {sureSector(2, "gold", 500),
         {{kGold, 11845}},
         {"11845", "0", "2", firstPet},
         ManageMusic::soundJinbiWav},
        {sureSector(3, "tili", 4),
         {{kGold, 11345}, {kStamina, 6}},
         {"11345", "0", "6", firstPet},
         ManageMusic::soundJinbiWav},
        {sureSector(5, "pet", 3),
         {{kGold, 11345}, {"PetIsUnLocked_3", 1}, {"currentPet", 3}},
         {"11345", "0", "2", "xuanzjsjm/chongw03.png"},
         ManageMusic::soundShengji},
    };
    for (const auto& [sectors, saved, landed, sound] : cases) {
        SCOPED_TRACE(sectors);
        useWheel(sectors);
        open(12345, 1, {{kStamina, 2}});
        // Plays are counted from here, so sounds from earlier cases do not matter.
        const int heard = game.audio.timesPlayed(sound);
        tapButton(ErnieLayer::kSpinTag);
        // While the wheel turns, the bar shows the price taken but not the prize, although the
        // save already has both.
        const std::vector<std::string> paid = {"11345", "0", "2", firstPet};
        EXPECT_EQ(shownPossessions(), paid);
        const std::string countdown = game.textOf(kCountdownTag);
        // The waits add up: the disk is read at 0, 2 and 5 seconds after the tap. The prize must
        // be there from the first reading, before the wheel has come to rest.
        for (const harness::Seconds after : {0s, 2s, 3s}) {
            game.runFor(after);
            EXPECT_THAT(game.onTheDisk(), IsSupersetOf(saved));
        }
        EXPECT_LT(game.textOf(kCountdownTag), countdown)
            << "the stamina clock runs on below the bar's figure";

        // Until the icon lands, which ends the blocker.
        int stepsShowingThePrize = 0;
        EXPECT_TRUE(game.runUntil(
            [&] {
                const bool inFlight = game.shown(ErnieLayer::kBlockerTag);
                const bool shows = shownPossessions() != paid || game.audio.timesPlayed(sound) != heard;
                // Counts the steps in which the blocker is still up but the bar, the pet or the
                // sound has already given the prize away. The step that ends the flight is not
                // counted.
                stepsShowingThePrize += inFlight && shows;
                return !inFlight;
            },
            10s));
        EXPECT_EQ(stepsShowingThePrize, 0);
        // The bar gets one more step after the blocker has gone to take on the new figures.
        game.step();
        EXPECT_EQ(shownPossessions(), landed);
        EXPECT_EQ(game.audio.timesPlayed(sound), heard + 1);
    }
}

TEST_F(Turntable, EachChaptersWheelTurnsOnlyForMoreGoldThanItsPrice) {
    for (int wheel = 0; wheel < 3; ++wheel) {
        SCOPED_TRACE(wheel + 1);
        // Gold equal to the price is not enough: 1500 on the second wheel brings up the notice,
        // takes nothing and leaves the wheel at rotation 0.
        open(kPrices[wheel], kFirstLevels[wheel]);
        EXPECT_EQ(game.shown<BitmapLabel>(format("cost_%d", kPrices[wheel]))->text(),
                  std::to_string(kPrices[wheel]));
        tapButton(ErnieLayer::kSpinTag);
        EXPECT_EQ(game.alertText(), tip(1103));
        game.runFor(1s);
        EXPECT_FALSE(game.shown(ErnieLayer::kBlockerTag));
        EXPECT_EQ(game.shown(format("turnTable_%d", wheel + 1))->rotation(), 0) << "the wheel stands";
        answer(false);
        EXPECT_THAT(changes(), IsEmpty());

        // One more gold tips the balance: 1501 is accepted and leaves 1.
        hub()->changePlayerGold(1, false);
        tapButton(ErnieLayer::kSpinTag);
        EXPECT_EQ(game.alertText(), "");
        EXPECT_EQ(game.textOf(kGoldLabelTag), "1");
        EXPECT_TRUE(game.shown(ErnieLayer::kBlockerTag));
    }
}

TEST_F(Turntable, APlayerWhoIsShortCanGoToTheGoldPage) {
    open(0);
    tapButton(ErnieLayer::kSpinTag);
    answer(true);
    EXPECT_TRUE(game.shown("jinbi_DI"));
    EXPECT_EQ(game.alertText(), "");
    // The wheel stays open beneath the store page.
    EXPECT_TRUE(hub()->getTurnTableLayer());
}

TEST_F(Turntable, AWheelThatTheTableLacksChargesNothing) {
    useWheel(sureSector(1, "gold", 1));
    // Level 11 asks for the second wheel, while the table has only the first. The 5000 gold would
    // cover the price, so lack of money cannot be what stops the spin.
    open(5000, kFirstLevels[1]);
    spin();
    EXPECT_THAT(changes(), IsEmpty());
}

TEST_F(Turntable, ClosesOnlyOnceTheSpinHasPaid) {
    open(kOneSpin);
    tapButton(ErnieLayer::kSpinTag);
    game.runFor(8s);  // The reward is in flight.
    tapButton(ErnieLayer::kCloseTag);
    // The close button has no effect while the reward is under way; the same tap works once
    // waitForReward() returns.
    EXPECT_TRUE(hub()->getTurnTableLayer());
    waitForReward();
    tapButton(ErnieLayer::kCloseTag);
    EXPECT_FALSE(hub()->getTurnTableLayer());
}

TEST_F(Turntable, ASpinThatIsCutShortStillPaysAndFreesTheScreen) {
    useWheel(sureSector(1, "diamond", 7));
    open(kOneSpin);
    tapButton(ErnieLayer::kSpinTag);
    // Takes the wheel's layer away right after the tap. The blocker must go with it, or the screen
    // would stay locked.
    hub()->removeLayer();
    EXPECT_FALSE(game.shown(ErnieLayer::kBlockerTag));
    game.step();
    EXPECT_EQ(game.textOf(kDiamondLabelTag), "7");
    // Runs past the time a whole spin takes, to catch a second payment: the total must still be 7
    // and not 14.
    game.runFor(10s);
    EXPECT_EQ(changes(), (Save{{kGold, 1}, {kDiamonds, 7}}));
}

TEST_F(Turntable, QuittingInMidSpinStillPays) {
    useWheel(sureSector(1, "diamond", 7));
    open(kOneSpin);
    tapButton(ErnieLayer::kSpinTag);
    game.runFor(1s);
    // Leaves one second into the spin, long before the icon lands, so the prize must not hang on
    // the animation finishing.
    native::nativeExit();
    game.restart();
    EXPECT_EQ(changes(), (Save{{kGold, 1}, {kDiamonds, 7}}));
}

TEST_F(Turntable, EveryWheelShowsWhatItsTablePays) {
    const std::map<std::string, std::string> icons = {
        {"diamond", "zuanshi01.png"}, {"gold", "jinbi01.png"}, {"tili", "tili.png"}};
    for (int wheel = 1; wheel <= 3; ++wheel) {
        open(0, kFirstLevels[wheel - 1]);
        // The dictionary counts wheels from 0, while node names such as turnTable_1 count from 1.
        const auto& sectors = TurnTableDict::getInstance()->getTurnTable(wheel - 1)->sectors;
        ASSERT_EQ(sectors.size(), 8u);
        float covered = 0;
        for (const TurnTableInfo& paid : sectors) {
            SCOPED_TRACE(format("wheel %d, sector %d", wheel, paid.id));
            // exchange() hands back the end of the previous band and stores the end of this one,
            // so each band must begin where the last stopped. Starting at 0 and ending at 100,
            // they leave no gap and no overlap.
            EXPECT_EQ(paid.minNum, std::exchange(covered, paid.maxNum));
            Node* shown = sector(wheel, paid.id);
            // Sector 1 lies at 0 degrees, sector 2 at 45 and sector 8 at 315.
            EXPECT_EQ(shown->rotation(), (paid.id - 1) * 45);
            if (paid.reward == "pet") {
                // A pet's picture is an unnamed sprite inside Image_63; for the other rewards
                // Image_63 is the picture itself.
                EXPECT_EQ(shown->child("Image_63")->child<Sprite>("")->picture().name,
                          format("juesedau/chongwudatu0%d.png", paid.value));
            } else {
                EXPECT_EQ(shown->child<Sprite>("Image_63")->picture().name, icons.at(paid.reward));
                EXPECT_EQ(shown->child<BitmapLabel>("amount")->text(), std::to_string(paid.value));
            }
        }
        EXPECT_EQ(covered, 100);
    }
}

TEST_F(Turntable, SpinningAndSellingTheDiamondsMakesNoGold) {
    game.launch();
    float goldPerDiamond = 0;
    for (const ExchangeInfo& pack : ExchangeDict::getInstance()->getStoreInfo(0)->rows) {
        if (pack.storeID != MyStoreRow::kGoldPack) continue;
        // Takes the best rate among the gold packs, bonus included, as a player would pick that
        // one. The cast keeps the division from dropping the fraction.
        goldPerDiamond =
            std::max(goldPerDiamond, static_cast<float>(pack.Goods + pack.addGoods) / pack.presentPrices);
    }
    for (int wheel = 0; wheel < 3; ++wheel) {
        float meanGold = 0;
        for (const TurnTableInfo& paid : TurnTableDict::getInstance()->getTurnTable(wheel)->sectors) {
            const float rate = paid.reward == "gold" ? 1 : paid.reward == "diamond" ? goldPerDiamond : 0;
            // Weighs a prize by the width of its band: 500 gold on a band of 12.5 adds 62.5 to the
            // mean. Pets and stamina count as 0, since this test reckons in gold alone.
            meanGold += paid.value * rate * (paid.maxNum - paid.minNum) / 100;
        }
        EXPECT_LT(meanGold, kPrices[wheel]) << "wheel " << wheel + 1;
    }
}

}  // namespace
