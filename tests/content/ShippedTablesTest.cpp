// The tables that ship have every row that the game asks for.

#include <algorithm>

#include "core/BigLevelDict.h"
#include "core/ExchangeDict.h"
#include "core/KVRConfigDataDict.h"
#include "core/LevelDict.h"
#include "core/Screens.h"
#include "core/TreasureBoxDict.h"
#include "core/TurnTableDict.h"
#include "core/roleDataDict.h"
#include "level/PropUnlocks.h"
#include "shop/MyStoreRow.h"
#include "tests/support/Fixtures.h"

using namespace engine;
using namespace testing;

namespace {

// Each test launches the game first and then reads the tables through the dictionary singletons,
// so a missing row shows up as a null pointer or an empty text.
class ShippedTables : public harness::GameTest {
protected:
    void SetUp() override { game.launch(); }

    /// With room for a marker or a chest round the point. The maps are shown as wide as the design box.
    static bool isOnMap(int chapter, Vec2 point) {
        constexpr float kMargin = 40;
        const Size picture = Sprite::create(format("ui/game/%02dmap.jpg", chapter))->size();
        // One factor scales both sides, so a picture twice as wide as the design box loses half
        // its height too. Points are measured against this scaled size, not against the picture's
        // own pixels.
        const Size map = picture * (kDesignWidth / picture.width);
        return Rect{kMargin, kMargin, map.width - 2 * kMargin, map.height - 2 * kMargin}.contains(point);
    }
};

TEST_F(ShippedTables, EveryTextIsThere) {
    // The ids are listed by hand: a text that the game starts to ask for is checked once its id is
    // added here.
    for (int id : {1101, 1102, 1103, 1104, 1201, 1203, 1502, 1601, 1602, 1603, 1604, 1605, 1606,
                   1701, 1805, 1806, 2001, 2002, 2003, 2011, 2012, 2014, 2015, 2018, 2019, 2022,
                   2023, 2017, 2027, 2037, 2057, 2067, 2087, 2097, 2117, 2127, 9998}) {
        EXPECT_NE(tipText(id), "") << id;
    }
    EXPECT_NE(KVRConfigDataDict::getInstance()->getStringData(KVRConfigDataDict::kAboutText), "");
}

TEST_F(ShippedTables, TheChaptersHoldFiftyPlayableLevelsWithTheirMarkersOnTheMaps) {
    int level = 1;
    for (const auto& [id, chapter] : BigLevelDict::getInstance()->getLevelsMap()) {
        // The counter runs on across the chapters, so each must begin where the one before it
        // ended. A gap or an overlap stops the test here, before the levels are matched to the
        // wrong map.
        ASSERT_EQ(chapter.firstLevel, level);
        for (; level < chapter.firstLevel + chapter.levels; ++level) {
            const LevelConfig* marker = LevelDict::getInstance()->getLevelConfig(level);
            EXPECT_TRUE(marker && isOnMap(id, {marker->posX, marker->posY})) << "level " << level;
        }
        EXPECT_TRUE(isOnMap(id, {chapter.nextPosX, chapter.nextPosY})) << "chapter " << id;
        EXPECT_TRUE(isOnMap(id, {chapter.lastPosX, chapter.lastPosY})) << "chapter " << id;
    }
    // The counter stops one past the last level: after level 50 it stands at 51.
    EXPECT_EQ(level - 1, kLevelCount);
    EXPECT_EQ(KVRConfigDataDict::getInstance()->getIntData(KVRConfigDataDict::kHighestLevel), kLevelCount);
}

TEST_F(ShippedTables, EachChestStandsOnItsMapAndTwoStarsALevelOpenItThere) {
    // Pairs of chest and chapter. Chests 2 and 3 share the second map, chests 4 and 5 the third.
    for (const auto& [id, chapterId] : {std::pair{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}}) {
        const TreasureBoxInfo* chest = TreasureBoxDict::getInstance()->getTreaBoxConfig(id);
        ASSERT_NE(chest, nullptr) << id;
        const BigLevelConfig& chapter = *BigLevelDict::getInstance()->getLevelConfig(chapterId);
        const int lastLevel = chapter.firstLevel + chapter.levels - 1;
        EXPECT_TRUE(isOnMap(chapterId, {chest->posX, chest->posY})) << id;
        // The chapter's last level is left out of the sum. If a chapter starts at level 11 and has
        // 10 levels, it ends at 20, and its chest may ask for at most 2 * 19 = 38 stars.
        EXPECT_LE(chest->openStars, 2 * (lastLevel - 1)) << id;
        EXPECT_THAT(chest->reward_3, AnyOf("tili", "role", "pet")) << id;
    }
}

TEST_F(ShippedTables, EveryDrawFallsInOneBandOfEachWheelAndItsPetIsTheOneDrawn) {
    for (int index = 0; index < 3; ++index) {
        const TurnTableInfos* wheel = TurnTableDict::getInstance()->getTurnTable(index);
        ASSERT_NE(wheel, nullptr) << index;
        EXPECT_THAT(wheel->sectors, SizeIs(8));
        float covered = 0;
        for (const TurnTableInfo& sector : wheel->sectors) {
            // The exchange hands back the end of the previous band and stores the end of this one.
            // Bands 0 to 30 and 30 to 100 pass; a second band from 31 leaves a gap and fails. The
            // comparison is exact, so neighbouring rows must hold the same number.
            EXPECT_EQ(sector.minNum, std::exchange(covered, sector.maxNum)) << index;
            EXPECT_LT(sector.minNum, sector.maxNum) << index;
        }
        EXPECT_EQ(covered, 100) << index;
        // The wheels show pets 3, 4 and 5 in their fifth sector.
        const TurnTableInfo* pet = wheel->getTurnTableInfoFromID(5);
        ASSERT_NE(pet, nullptr) << index;
        EXPECT_EQ(pet->reward, "pet") << index;
        EXPECT_EQ(pet->value, index + 3) << index;
    }
}

TEST_F(ShippedTables, TheStoreHasSixPacksOfEachKindAndALargerPackIsNoWorseABuy) {
    for (int kind : {MyStoreRow::kGoldPack, MyStoreRow::kStaminaPack}) {
        std::vector<float> rates;
        for (const ExchangeInfo& pack : ExchangeDict::getInstance()->getStoreInfo(0)->rows) {
            // Rows of the other kind, or not shown in the store, do not count towards the six
            // packs.
            if (pack.storeID == kind && pack.showInStore)
                rates.push_back(static_cast<float>(pack.Goods + pack.addGoods) /
                                static_cast<float>(pack.presentPrices));
        }
        // The rates must already be in ascending order, because the sorted copy is compared with
        // the list itself. 100, 110, 110 passes, while 110, 100 fails. The test goes by the order
        // of the rows and does not compare pack sizes.
        EXPECT_THAT(rates, AllOf(SizeIs(6), WhenSorted(ElementsAreArray(rates)))) << kind;
    }
}

TEST_F(ShippedTables, EveryHeroPetAndPowerUpHasItsNumbers) {
    for (int id = 1; id <= kRoleCount; ++id) {
        const roleDataConfig* hero = roleDataDict::getInstance()->getRoleConfig(id);
        const petDataConfig* pet = roleDataDict::getInstance()->getpetConfig(id);
        // Heroes and pets share the same range of ids. Stopping here keeps the checks below from
        // reading through a null pointer.
        ASSERT_TRUE(hero && pet) << id;
        EXPECT_THAT(hero->costs(), Each(Gt(0))) << id;
        EXPECT_THAT(hero->bonuses(), Each(Gt(0))) << id;
        EXPECT_GT(pet->time, 0) << id;
        // The first hero and pet are exempt from having a price; the others need one in gold and
        // diamonds for the hero and in diamonds for the pet.
        EXPECT_TRUE(id == 1 || (hero->GoldValue > 0 && hero->DiamondValue > 0 && pet->diamond > 0)) << id;
    }
    // Props count from one but the rows of the effect table from zero, hence the subtraction. The
    // column is the number of upgrades at which the prop unlocks.
    for (const PropUnlock& unlock : kPropUnlocks)
        EXPECT_GT(hub()->getPropEffect()[unlock.prop - 1][unlock.upgrades], 1) << unlock.prop;
}

}  // namespace
