/*
 * Tests the screens where roles and pets are looked at, bought, deployed and levelled up. The
 * fixture replaces the price data with round numbers, and a test then launches with a chosen save,
 * swipes to a card, taps a button and answers the question that opens. Most results are read from
 * two sides, the values that reached the save and what the panel or card shows, often again after
 * a restart. Several tests change the player's belongings behind an open question or a closed
 * screen, to see that the old state is not acted on.
 */
#include "core/NativeEntry.h"
#include "core/TopLayout.h"
#include "engine/base/Random.h"
#include "shop/CSelectRoleNew.h"
#include "shop/StoreLayer.h"
#include "tests/shop/ShopTest.h"
#include "tests/support/FaultyDisk.h"

using namespace engine;
using harness::tip;
using testing::IsEmpty;

namespace {

namespace tag {
constexpr int kCurrentValue = 18724;
constexpr int kNextValue = 18722;
constexpr int kLevelUpCost = 5602;
constexpr int kTopLevelMark = 19579;
constexpr int kLockPanel = 18696;
constexpr int kLockText = 18698;
constexpr int kStarCounter = 18699;
constexpr int kStarTotal = 18700;
constexpr int kPortrait = 18703;
}  // namespace tag

// Prices are low multiples of the id, so a wrong card shows up as a wrong amount.
class RolesAndPets : public ShopTest {
protected:
    /// Role n costs n thousand gold or n hundred diamonds, and pet n costs ten n diamonds.
    RolesAndPets() {
        std::string roles;
        std::string pets;
        for (int id = 1; id <= 6; ++id) {
            roles += format(
                "<data id='%d' GoldValue='%d' DiamondValue='%d' Level1Cost='100' Level2Cost='200' "
                "Level3Cost='400'"
                " Level0='1' Level1='2' Level2='3' Level3='4' Level1_2='12' Level2_2='13' Level1_3='22' "
                "Level2_3='23'/>",
                id, id * 1000, id * 100);
            pets += format("<data id='%d' time='%d' diamond='%d'/>", id, id + 3, id * 10);
        }
        // The data must be in place before open() launches the game. A test that needs other data
        // overrides them again before that call.
        game.overrideAsset("xml/roleData.xml", "<roles>" + roles + "</roles>");
        game.overrideAsset("xml/petData.xml", "<pets>" + pets + "</pets>");
    }

    void open(LAYER_TYPE kind, const Save& save) {
        launchOnMap(save);
        openScreen(kind);
    }

    ZJPageView* carousel() { return game.shown<ZJPageView>(); }
    // Ids start at 1, pages at 0.
    Node* card(int id) { return carousel()->getPageAtIndex(id - 1); }

    /// A card at a time, by a drag across the figure's head.
    void swipeTo(int id) {
        const Vec2 head = hub()->getDesignOffset() + Vec2{240, 680};
        // Six cards are at most five swipes apart. If the card is not reached the loop just ends,
        // and the checks of the test have to notice.
        for (int swipes = 0; swipes < 6 && carousel()->getCurrentIndex() != id - 1; ++swipes) {
            // A drag to the left brings the next card. From card 1, index 0, to card 3 it goes
            // left twice and stops at index 2. From card 5, index 4, to card 1 it goes right.
            game.drag(head, head + Vec2{carousel()->getCurrentIndex() < id ? -43.3f : 43.3f, 0});
            game.runFor(300ms);
        }
    }

    std::vector<int> cardsWithBadge() {
        std::vector<int> ids;
        for (int id = 1; id <= 6; ++id) {
            if (card(id)->child("chuZhan")->isVisible()) ids.push_back(id);
        }
        return ids;
    }

    std::string labelText(const std::string& name) {
        const auto* label = game.shown<BitmapLabel>(name);
        // A label that is not shown reads as empty, so comparing with "" also checks that it is
        // absent.
        return label ? label->text() : "";
    }
};

// Role 3 costs 300 diamonds, exactly what the player has. The 9000 gold would cover its gold
// price, but a role not yet on offer asks for diamonds only.
TEST_F(RolesAndPets, ALockedRoleIsBoughtWithExactlyItsDiamonds) {
    open(LAYER_TYPE::Roles, {{kDiamonds, 300}, {kGold, 9000}});
    swipeTo(3);
    EXPECT_EQ(labelText("zuanshi"), "300");
    EXPECT_EQ(labelText("jinbi"), "");
    EXPECT_EQ(card(3)->child<Label>(tag::kLockText)->text(), tip(1603));
    EXPECT_TRUE(game.shown("unlock_3"));

    tapButton(CSelectRoleNew::kRoleActionTag);
    EXPECT_EQ(game.alertText(), tip(1102));
    answer(false);
    // Declining the question must leave the save as it was.
    EXPECT_THAT(changes(), IsEmpty());

    tapButton(CSelectRoleNew::kRoleActionTag);
    answer(true);
    // changes() gives what was saved since its last call, so this list has to be complete. The
    // purchase also puts the role on offer, deploys it and raises the total to two, counting the
    // role owned from the start.
    EXPECT_EQ(changes(), (Save{{kDiamonds, 0},
                               {"RoleIsCanBut_3", 1},
                               {"RoleIsUnLocked_3", 1},
                               {"currentRole", 3},
                               {"TotalRoles", 2}}));
    EXPECT_EQ(cardsWithBadge(), std::vector{3});
    EXPECT_FALSE(game.shown("unlock_3"));

    game.restart();
    game.goToMap();
    openScreen(LAYER_TYPE::Roles);
    EXPECT_THAT(changes(), IsEmpty());
    // The screen opens on the deployed role, index 2 for role 3. It has no level yet, so the price
    // shown is that of the first one.
    EXPECT_EQ(carousel()->getCurrentIndex(), 2);
    EXPECT_EQ(cardsWithBadge(), std::vector{3});
    EXPECT_EQ(game.textOf(tag::kLevelUpCost), "100");
}

TEST_F(RolesAndPets, ALockedCardDoesNotRepeatWhatItsPanelSays) {
    open(LAYER_TYPE::Roles, {});
    for (int id = 2; id <= 6; ++id) {
        swipeTo(id);
        const std::string lock = card(id)->child<Label>(tag::kLockText)->text();
        const Node* unlock = game.shown(format("unlock_%d", id));
        ASSERT_NE(unlock, nullptr) << id;
        for (const auto& part : unlock->children()) {
            if (const auto* text = dynamic_cast<const Label*>(part.get())) {
                // The panel may not contain the card's text even as part of a longer sentence.
                EXPECT_THAT(text->text(), testing::Not(testing::HasSubstr(lock))) << id;
            }
        }
    }
}

TEST_F(RolesAndPets, APurchaseAndALevelUpAreOnTheDiskBeforeTheyShow) {
    // The disk has to exist before the store is reopened, so that the store's writes go through
    // it.
    harness::FaultyDisk disk;
    game.reopenStore();
    open(LAYER_TYPE::Roles, {{kDiamonds, 300}, {kGold, 9000}});
    swipeTo(3);
    tapButton(CSelectRoleNew::kRoleActionTag);
    answer(true);
    EXPECT_EQ(changes().count("RoleIsUnLocked_3"), 1);
    // The purchase is already visible here, so nothing of it may still be waiting to be synced.
    EXPECT_THAT(disk.unsynced(), IsEmpty());
    tapButton(CSelectRoleNew::kLevelUpTag);
    EXPECT_EQ(changes().count("roleLevel_3"), 1);
    EXPECT_THAT(disk.unsynced(), IsEmpty());
}

TEST_F(RolesAndPets, AnOfferedRoleIsBoughtWithGold) {
    open(LAYER_TYPE::Roles, {{kDiamonds, 500}, {kGold, 2000}, {"RoleIsCanBut_2", 1}});
    swipeTo(2);
    EXPECT_EQ(labelText("jinbi"), "2000");
    EXPECT_EQ(card(2)->child<Label>(tag::kLockText)->text(), tip(1601));
    tapButton(CSelectRoleNew::kRoleActionTag);
    answer(true);
    // The price is paid in gold and the 500 diamonds stay. The flag for the offer is missing from
    // the list because it was in the save already.
    EXPECT_EQ(changes(), (Save{{kGold, 0}, {"RoleIsUnLocked_2", 1}, {"currentRole", 2}, {"TotalRoles", 2}}));
    EXPECT_EQ(game.audio.effects.back(), ManageMusic::soundShengji);
    game.restart();
    EXPECT_EQ(std::tuple(hub()->getGold(), hub()->getDiamonds(), hub()->getCurrentRole()),
              std::tuple(0, 500, 2));
}

TEST_F(RolesAndPets, TheFourthPetPutsRoleThreeOnOffer) {
    open(LAYER_TYPE::Pets, {{kDiamonds, 70}, {"PetIsUnLocked_2", 1}, {"PetIsUnLocked_3", 1}});
    swipeTo(6);
    // The data give a pet a time of its id plus 3, so pet 6 shows 9.
    EXPECT_EQ(labelText("time"), "9");
    // A pet that is not owned has no lock on its card, only a price and a buy caption on the panel.
    EXPECT_FALSE(card(6)->child(tag::kLockPanel)->isVisible() ||
                 card(6)->child(tag::kStarCounter)->isVisible());
    tapButton(CSelectRoleNew::kPetActionTag);
    answer(true);
    // Pet 6 costs 60 of the 70 diamonds. With the pet owned from the start and pets 2 and 3 it is
    // the fourth, and that number also puts role 3 on offer.
    EXPECT_EQ(changes(), (Save{{kDiamonds, 10},
                               {"PetIsUnLocked_6", 1},
                               {"currentPet", 6},
                               {"TotalPets", 4},
                               {"RoleIsCanBut_3", 1}}));
    EXPECT_EQ(labelText("zuanshi"), "");
    game.restart();
    EXPECT_EQ(hub()->getCurrentPet(), 6);
}

TEST_F(RolesAndPets, WhatIsOwnedIsDeployedAtOnce) {
    open(LAYER_TYPE::Roles, {{"RoleIsUnLocked_2", 1}, {"RoleIsCanBut_2", 1}, {"PetIsUnLocked_4", 1}});
    swipeTo(2);
    tapButton(CSelectRoleNew::kRoleActionTag);
    // Deploying something owned saves the choice and nothing else, with no question in between.
    EXPECT_EQ(changes(), (Save{{"currentRole", 2}}));
    EXPECT_EQ(cardsWithBadge(), std::vector{2});

    tapButton(CSelectRoleNew::kBackTag);
    openScreen(LAYER_TYPE::Pets);
    swipeTo(4);
    tapButton(CSelectRoleNew::kPetActionTag);
    EXPECT_EQ(changes(), (Save{{"currentPet", 4}}));
    EXPECT_EQ(cardsWithBadge(), std::vector{4});
    game.restart();
    EXPECT_EQ(std::tuple(hub()->getCurrentRole(), hub()->getCurrentPet()), std::tuple(2, 4));
}

TEST_F(RolesAndPets, TheBadgeFollowsAPetThatWasWonSinceTheLastVisit) {
    open(LAYER_TYPE::Pets, {});
    tapButton(CSelectRoleNew::kBackTag);
    // The pet arrives while the screen is closed, so the badge must be set anew when it opens
    // again.
    hub()->buyPet(3, false);
    openScreen(LAYER_TYPE::Pets);
    EXPECT_EQ(cardsWithBadge(), std::vector{3});
}

TEST_F(RolesAndPets, ARoleThatARewardBringsWhileTheQuestionIsOpenIsNotPaidFor) {
    open(LAYER_TYPE::Roles, {{kDiamonds, 200}});
    swipeTo(2);
    tapButton(CSelectRoleNew::kRoleActionTag);
    hub()->buyRole(2, false);
    // Drops the changes made by the reward, so that the check after the answer sees only what the
    // answer caused.
    changes();
    answer(true);
    EXPECT_THAT(changes(), IsEmpty());
    EXPECT_EQ(cardsWithBadge(), std::vector{2});
}

TEST_F(RolesAndPets, ACardWithoutARecordIsNotForSale) {
    // Role 2 has no record, role 3 has one without prices, and there are no pets at all. The
    // player has plenty of both currencies, so a missing button is not due to a lack of money.
    game.overrideAsset("xml/roleData.xml", "<roles><data id='1' Level1Cost='5'/><data id='3'/></roles>");
    game.overrideAsset("xml/petData.xml", "<pets/>");
    open(LAYER_TYPE::Roles, {{kGold, 9000}, {kDiamonds, 900}});
    swipeTo(2);
    EXPECT_EQ(game.shown<Button>(CSelectRoleNew::kLevelUpTag), nullptr);
    EXPECT_EQ(game.shown<Button>(CSelectRoleNew::kRoleActionTag), nullptr);

    tapButton(CSelectRoleNew::kBackTag);
    openScreen(LAYER_TYPE::Pets);
    EXPECT_EQ(game.shown<Button>(CSelectRoleNew::kPetActionTag), nullptr);
    EXPECT_THAT(changes(), IsEmpty());
}

TEST_F(RolesAndPets, ThePanelShowsTheCardThatAnyDragSettlesOn) {
    open(LAYER_TYPE::Roles, {});
    // The fixed seed gives the same drags in every run, so a failing number can be repeated.
    Random random(7);
    for (int drags = 0; drags < 200; ++drags) {
        // The drags go up to 200 either way, some too short to turn a card and some pulling beyond
        // the first or last one. Wherever the carousel settles, the panel has to belong to that
        // card.
        game.drag({240, 680}, {240 + random.between(-200, 200), 680}, 50ms);
        game.runFor(200ms);
        ASSERT_TRUE(game.shown(format("bar_%d", carousel()->getCurrentIndex() + 1))) << drags;
    }
}

TEST_F(RolesAndPets, APlayerWhoIsShortIsOfferedTheStore) {
    // One short of each price: role 2 is on offer for 2000 gold, and role 3 is locked and costs
    // 300 diamonds.
    open(LAYER_TYPE::Roles, {{kDiamonds, 299}, {kGold, 1999}, {"RoleIsCanBut_2", 1}});
    struct Case {
        int role;
        int question;
        const char* litTab;
    };
    // The question and the tab the store opens on must both match the currency that is missing.
    for (const Case& each : {Case{2, 1103, "jinbi_DI"}, Case{3, 1104, "tili_DI"}}) {
        swipeTo(each.role);
        tapButton(CSelectRoleNew::kRoleActionTag);
        EXPECT_EQ(game.alertText(), tip(each.question));
        answer(true);
        EXPECT_TRUE(game.shown(each.litTab));
        tapButton(StoreLayer::kCloseTag);
        EXPECT_FALSE(game.shown<StoreLayer>());
    }
    EXPECT_THAT(changes(), IsEmpty());
}

TEST_F(RolesAndPets, TheAnswerBuysTheCardThatWasAskedAbout) {
    open(LAYER_TYPE::Roles, {{kDiamonds, 200}});
    swipeTo(2);
    // No time is given for the carousel to settle, so the button is tapped while role 2 is still
    // the one asked about. A second later the panel shows role 3 with its price of 300, yet the
    // answer must buy role 2 for 200.
    game.drag({240, 600}, {200, 600});
    tapButton(CSelectRoleNew::kRoleActionTag);
    game.runFor(1s);
    ASSERT_EQ(labelText("zuanshi"), "300") << "the carousel should have settled on the next role";
    answer(true);
    EXPECT_EQ(changes(), (Save{{kDiamonds, 0},
                               {"RoleIsCanBut_2", 1},
                               {"RoleIsUnLocked_2", 1},
                               {"currentRole", 2},
                               {"TotalRoles", 2}}));
}

TEST_F(RolesAndPets, DiamondsSpentWhileTheQuestionIsOpenDoNotPayTwice) {
    open(LAYER_TYPE::Roles, {{kDiamonds, 200}});
    swipeTo(2);
    tapButton(CSelectRoleNew::kRoleActionTag);
    // The question keeps the store from the player, so the diamonds go another way.
    tapButton(TopLayout::kGoldButtonTag);
    EXPECT_FALSE(game.shown<StoreLayer>());
    // Leaves 190 of the 200 diamonds, so the price that could be paid when the question opened no
    // longer can be.
    hub()->changePlayerDiamond(-10, false);
    ASSERT_TRUE(changes().contains(kDiamonds));

    answer(true);
    EXPECT_THAT(changes(), IsEmpty());
    // The balance is checked again at the answer, and a player who has become short is led to the
    // store instead.
    EXPECT_TRUE(game.shown<StoreLayer>());
}

TEST_F(RolesAndPets, AQuestionLeftByTheBackKeyIsGoneFromTheOtherList) {
    open(LAYER_TYPE::Pets, {{kDiamonds, 200}});
    swipeTo(6);
    tapButton(CSelectRoleNew::kPetActionTag);
    // The back key leaves the screen with the question still unanswered, and it must not turn up
    // over the roles.
    native::nativeBack();
    openScreen(LAYER_TYPE::Roles);
    EXPECT_EQ(game.alertText(), "");
}

TEST_F(RolesAndPets, ARoleLevelsUpToThreeAtRisingPrices) {
    open(LAYER_TYPE::Roles, {{kGold, 700}});
    tapButton(CSelectRoleNew::kLevelUpTag);
    // The first level costs 100 of the 700 gold. The shown values move on with it, from 1 and 2 to
    // 2 and 3.
    EXPECT_EQ(changes(), (Save{{kGold, 600}, {"roleLevel_1", 1}}));
    EXPECT_EQ(game.textOf(tag::kCurrentValue), "2");
    EXPECT_EQ(game.textOf(tag::kNextValue), "3");
    EXPECT_TRUE(game.shownAnimation("juese_shengji_TX"));
    EXPECT_EQ(game.audio.timesPlayed(ManageMusic::soundUpLevel), 1);

    // Three taps within one step: two levels, each at its own price, and nothing after the last.
    const Vec2 button = game.shown(CSelectRoleNew::kLevelUpTag)->worldPosition();
    for (int tap = 0; tap < 3; ++tap) {
        game.press(button);
        game.release();
    }
    game.runFor(1600ms);
    // The second and third level cost 200 and 400, exactly the 600 left.
    EXPECT_EQ(changes(), (Save{{kGold, 0}, {"roleLevel_1", 3}}));
    // The third tap finds neither gold nor a further level, and it must not complain about the
    // gold.
    EXPECT_EQ(game.toastText(), "");
    EXPECT_TRUE(game.shown(tag::kTopLevelMark));
    EXPECT_FALSE(game.shownAnimation("juese_shengji_TX"));
    game.restart();
    EXPECT_EQ(hub()->getRoleLevel()[0], 3);
}

TEST_F(RolesAndPets, ALevelUpIsRefusedOneGoldShort) {
    // The first level costs 100, so one gold is missing.
    open(LAYER_TYPE::Roles, {{kGold, 99}});
    tapButton(CSelectRoleNew::kLevelUpTag);
    EXPECT_EQ(game.toastText(), tip(2002));
    EXPECT_THAT(changes(), IsEmpty());
}

TEST_F(RolesAndPets, RoleFiveShowsTheStarTotalUntilOwnedAndThenItsThreeBonuses) {
    open(LAYER_TYPE::Roles, {{"TotalStars", 17}, {"roleLevel_5", 1}});
    swipeTo(5);
    EXPECT_EQ(game.textOf(tag::kStarTotal), "17");
    // Before the role is owned its panel shows the value of level 0, although level 1 is in the
    // save.
    EXPECT_EQ(labelText("value1"), "1");
    EXPECT_FALSE(game.shown("life_4"));

    hub()->buyRole(5, false);
    // The role was bought past the screen, so the open panel needs a step to follow.
    game.step();
    EXPECT_FALSE(game.shown(tag::kStarTotal));
    // These are the values of level 1 for the three bonuses: 2, 12 and 22. The next value shown
    // below, 13, is the second bonus at level 2.
    EXPECT_EQ(labelText("value1") + " " + labelText("value2") + " " + labelText("value3"), "2 12 22");
    EXPECT_EQ(game.textOf(tag::kNextValue), "13");
    EXPECT_TRUE(game.shown("life_4") && game.shown("life_5") && game.shown("role5UP"));
    // What belongs to role 5 alone has to be gone when another card is in the middle.
    swipeTo(1);
    EXPECT_FALSE(game.shown("life_4") || game.shown("role5UP") || game.shown("role5Bottom"));
}

TEST_F(RolesAndPets, FinnsPanelShowsTheGoldForEachNumberOfTheLevelWon) {
    std::string roles;
    for (int id = 1; id <= 6; ++id) {
        // The panel shows these values divided by 100: at level 1, 3000 becomes 30, and the next
        // level's 4000 becomes 40.
        roles += format("<data id='%d' Level0='2000' Level1='3000' Level2='4000' Level3='6000'/>", id);
    }
    game.overrideAsset("xml/roleData.xml", "<roles>" + roles + "</roles>");
    open(LAYER_TYPE::Roles, {{"RoleIsUnLocked_4", 1}, {"roleLevel_4", 1}});
    swipeTo(4);
    // A win of level 7 pays 7 x 3000 % = 210 gold more.
    EXPECT_EQ(labelText("value"), "30");
    EXPECT_EQ(game.textOf(tag::kCurrentValue) + " " + game.textOf(tag::kNextValue), "30 40");
    EXPECT_FALSE(game.showsText("%"));
}

TEST_F(RolesAndPets, ThePanelFollowsTheCardInTheMiddleOnATallScreen) {
    // The screen's size has to be set before the launch.
    game.framePixels = {1080, 2400};
    open(LAYER_TYPE::Roles, {{"RoleIsUnLocked_4", 1}, {"RoleIsCanBut_4", 1}});
    // Walks up to the last card and back, so cards 2 to 5 are reached from both sides.
    for (int id : {2, 3, 4, 5, 6, 5, 4, 3, 2, 1}) {
        swipeTo(id);
        EXPECT_TRUE(game.shown(format("bar_%d", id))) << id;
        EXPECT_EQ(game.shown("perLevel") != nullptr, id == 4) << "only Finn's bonus grows with the level";
        EXPECT_FLOAT_EQ(card(id)->worldPosition().x, hub()->getVisibleCenter().x);
        EXPECT_EQ(card(id)->child(tag::kPortrait)->opacity(), 255);
        // Card 1 has none before it, so its neighbour is card 2.
        const Node* neighbour = card(id == 1 ? 2 : id - 1);
        EXPECT_FLOAT_EQ(neighbour->scale(), 0.7f);
    }
}

}  // namespace
