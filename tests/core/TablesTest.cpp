/*
 * Feeds small XML texts to the table singletons and checks which rows they keep, how attributes
 * turn into numbers, and what reaches the log when a value or a file is bad. A test replaces the
 * asset first and asks for getInstance afterwards, since the table takes its rows from the asset
 * found at that time. The singletons outlive a test, so the fixture destroys them at its end and
 * the next test starts from its own XML. Values and log lines are checked together, because a bad
 * number is both replaced and reported.
 */
#include "core/BigLevelDict.h"
#include "core/ExchangeDict.h"
#include "core/KVRConfigDataDict.h"
#include "core/LevelDict.h"
#include "core/Singletons.h"
#include "core/StageMapDict.h"
#include "core/TipsDict.h"
#include "core/TurnTableDict.h"
#include "core/roleDataDict.h"
#include "tests/support/Fixtures.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

class Tables : public harness::EngineTest {
protected:
    // Without this a table built here would still hold its rows in the next test that asks for it.
    // The body runs before the base class is destroyed, so the stage still exists at this point.
    ~Tables() override { singletons::destroyAll(); }

    // Supplies the root element, so a test gives only the rows inside it. A document that has to
    // be broken as a whole must go through stage.overrideAsset instead.
    void write(const std::string& path, const std::string& rows) {
        stage.overrideAsset(path, "<root>" + rows + "</root>");
    }
};

TEST_F(Tables, KeepTheFirstRowOfAKeyAndPassOverOtherElements) {
    // Level 7 comes twice and the first row wins, so posX is 120.5 and not 1. The note element
    // carries level 8 but is not a data element, so a lookup of 8 finds nothing.
    write("xml/level.xml", R"(<data level="7" isBoss="1" posX="120.5"/><note level="8"/>
                              <data level="7" posX="1"/><data level="9" showName="Nine"/>)");
    const LevelDict& levels = *LevelDict::getInstance();
    EXPECT_TRUE(levels.getLevelConfig(7)->isBoss);
    EXPECT_EQ(levels.getLevelConfig(7)->posX, 120.5f);
    EXPECT_EQ(levels.getLevelConfig(8), nullptr);
    EXPECT_EQ(levels.getLevelConfig(9)->showName, "Nine");

    // A fraction is cut off and not rounded: "10.9" reads as 10. An exponent beyond the range of
    // the field gives 0 and a line in the log.
    write("xml/biglevel.xml", R"(<data id="1" levels="10.9" firstLevel="1e99"/>)");
    EXPECT_EQ(BigLevelDict::getInstance()->getLevelConfig(1)->levels, 10);
    EXPECT_EQ(BigLevelDict::getInstance()->getLevelConfig(1)->firstLevel, 0);
    stage.expectProblem(R"(xml/biglevel.xml: "firstLevel" holds "1e99", which is too large a number)");
}

TEST_F(Tables, ANumberThatIsNoneOrDoesNotFitItsFieldIsReportedAndReadAsAMissingOne) {
    // The limits are those of a 32-bit int: -2147483649 is one below the smallest. A value that
    // does not fit becomes 0, as if the attribute were missing, and is not held to the nearest
    // limit.
    write("xml/level.xml", R"(<data level="7" oneStarScores="99999999999" twoStarScores="-2147483649"
                                    threeStarScores="abc" isBoss="4294967296" posX="1e50" posY="nan"/>)");
    const LevelConfig& level = *LevelDict::getInstance()->getLevelConfig(7);
    EXPECT_EQ(std::tuple(level.oneStarScores, level.twoStarScores, level.threeStarScores),
              std::tuple(0, 0, 0));
    // 4294967296 is 2 to the power of 32, whose low 32 bits are all zero. Cutting it down to an
    // int before the test for zero would make the flag false. No log line is expected for it
    // below.
    EXPECT_TRUE(level.isBoss);
    EXPECT_EQ(std::tuple(level.posX, level.posY), std::tuple(0.0f, 0.0f));

    write(
        "xml/exchange.xml",
        R"(<store><data exangeID="1" Goods="99999999999" presentPrices="99999999999999999999999"/></store>)");
    const ExchangeInfo& goods = *ExchangeDict::getInstance()->getStoreInfo(0)->getExchangeInfoFromID(1);
    EXPECT_EQ(std::tuple(goods.Goods, goods.presentPrices), std::tuple(0, 0));

    // Only the number that does not fit is replaced, and its neighbours in the list stay: the
    // third cell becomes 0 between 19 and -1, and target 5 keeps its key with a count of 0.
    write("xml/stage000.xml", R"(<data id="1" time="60" data="0,19,99999999999,-1;"
                                      starScore="1,99999999999;2,2;3,3" endTerm="-99999999999;0;5,99999999999"/>)");
    const StageMapInfo& info = *StageMapDict::getInstance()->getStageMapInfos(1);
    EXPECT_THAT(info.grid[0], ElementsAre(0, 19, 0, -1));
    EXPECT_EQ(std::tuple(info.starScore1, info.endTermScore), std::tuple(0, 0));
    EXPECT_THAT(info.endTermTargets, ElementsAre(Pair(5, 0)));

    // Inside a list the log quotes the single number and not the whole attribute, so endTerm has
    // two lines here, one for its score and one for the count of target 5.
    for (
        const char* line : {
            R"(xml/level.xml: "oneStarScores" holds "99999999999", which is too large a number)",
            R"(xml/level.xml: "twoStarScores" holds "-2147483649", which is too large a number)",
            R"(xml/level.xml: "threeStarScores" holds "abc", which is not a whole number)",
            R"(xml/level.xml: "posX" holds "1e50", which is too large a number)",
            R"(xml/level.xml: "posY" holds "nan", which is not a number)",
            R"(xml/exchange.xml: "Goods" holds "99999999999", which is too large a number)",
            R"(xml/exchange.xml: "presentPrices" holds "99999999999999999999999", which is too large a number)",
            R"(xml/stage000.xml: "data" holds "99999999999", which is too large a number)",
            R"(xml/stage000.xml: "starScore" holds "99999999999", which is too large a number)",
            R"(xml/stage000.xml: "endTerm" holds "-99999999999", which is too large a number)",
            R"(xml/stage000.xml: "endTerm" holds "99999999999", which is too large a number)",
        }) {
        stage.expectProblem(line);
    }
}

TEST_F(Tables, FiguresThatTheGameAddsAndMultipliesAreHeldWhereTheyAreRead) {
    // These numbers fit an int but lie outside what the field allows, so here the nearest limit is
    // taken and not 0: levels stops at 50, firstLevel at 0 and bossHP at 10000.
    write("xml/biglevel.xml", R"(<data id="1" levels="2147483647" firstLevel="-4" bossHP="2000000000"/>)");
    const BigLevelConfig& chapter = *BigLevelDict::getInstance()->getLevelConfig(1);
    EXPECT_EQ(std::tuple(chapter.levels, chapter.firstLevel, chapter.bossHP), std::tuple(50, 0, 10'000));

    // Level1Cost lies within its range and passes unchanged, which shows that the limits work on
    // one attribute at a time.
    write("xml/roleData.xml",
          R"(<data id="5" GoldValue="-2147483648" Level1Cost="7" Level0="99999" Level3_3="-1"/>)");
    const roleDataConfig& role = *roleDataDict::getInstance()->getRoleConfig(5);
    EXPECT_EQ(std::tuple(role.GoldValue, role.Level1Cost, role.Level0, role.Level3_3),
              std::tuple(0, 7, 10'000, 0));

    // The count of target 7 is raised to 0, while the -1 at the start of endTerm is left alone and
    // gets no log line. An empty data attribute still makes a stage, unlike a missing one.
    write("xml/stage000.xml",
          R"(<data id="1" time="2147483647" data="" starScore="1,1;2,2;3,3" endTerm="-1;0;7,-2147483648"/>)");
    EXPECT_EQ(StageMapDict::getInstance()->getStageMapInfos(1)->time, 5999);
    EXPECT_THAT(StageMapDict::getInstance()->getStageMapInfos(1)->endTermTargets, ElementsAre(Pair(7, 0)));

    // A held value is logged with the limit it was given. For endTerm the line quotes the whole
    // attribute, whereas the line for a number that is too large quotes just that number.
    for (const char* line : {
             R"(xml/biglevel.xml: "levels" holds "2147483647", which is held to 50)",
             R"(xml/biglevel.xml: "firstLevel" holds "-4", which is held to 0)",
             R"(xml/biglevel.xml: "bossHP" holds "2000000000", which is held to 10000)",
             R"(xml/roleData.xml: "GoldValue" holds "-2147483648", which is held to 0)",
             R"(xml/roleData.xml: "Level0" holds "99999", which is held to 10000)",
             R"(xml/roleData.xml: "Level3_3" holds "-1", which is held to 0)",
             R"(xml/stage000.xml: "time" holds "2147483647", which is held to 5999)",
             R"(xml/stage000.xml: "endTerm" holds "-1;0;7,-2147483648", which is held to 0)",
         }) {
        stage.expectProblem(line);
    }
}

TEST_F(Tables, AnUnreadableFileIsLoggedAndLeavesItsTableEmpty) {
    // The data element is not closed, so the document as a whole fails to parse and no row before
    // the error is kept.
    stage.overrideAsset("xml/biglevel.xml", "<root><data id='1'></root>");
    EXPECT_THAT(BigLevelDict::getInstance()->getLevelsMap(), IsEmpty());
    EXPECT_TRUE(stage.logged("load xml file:xml/biglevel.xml. error:"));

    stage.overrideAsset("res/kvrConfigData.xml", "");
    EXPECT_EQ(KVRConfigDataDict::getInstance()->getIntData(1005), 0);

    stage.overrideAsset("xml/stage000.xml", "");
    // This table differs from the two above: getInstance itself gives nullptr when the file cannot
    // be read, so a caller has to check the pointer before using it.
    EXPECT_EQ(StageMapDict::getInstance(), nullptr);
    EXPECT_TRUE(stage.logged("load xml file:xml/stage000.xml."));
    // The failed attempt is not remembered. As soon as the file can be read, the next getInstance
    // builds the table, without destroyAll in between.
    write("xml/stage000.xml", "");
    EXPECT_NE(StageMapDict::getInstance(), nullptr);
}

TEST_F(Tables, StagesAreCutIntoBricksStarsAndGoals) {
    // Stage 1 comes twice and here the last row wins, so time is 90 and not 5. The level table
    // above keeps the first row of a key instead.
    write("xml/stage000.xml", R"(
        <data id="1" time="5" data="" starScore="1,1;2,2;3,3" endTerm="2000;1;0"/>
        <data id="1" time="90" data="0,19,5,-1;14,0,3,2;" starScore="1,500;2,1500;3,3000"
              endTerm="-1;0;5,10|7,3|9|5,4"/>)");
    const StageMapInfo& info = *StageMapDict::getInstance()->getStageMapInfos(1);
    EXPECT_EQ(info.time, 90);
    // The semicolon after the second row starts a third one, which holds a single 0. That is why
    // two written rows give a rowCount of 3.
    EXPECT_EQ(info.rowCount, 3);
    EXPECT_THAT(info.grid, ElementsAre(ElementsAre(0, 19, 5, -1), ElementsAre(14, 0, 3, 2), ElementsAre(0)));
    EXPECT_THAT(info.getSingleGridData(1), ElementsAre(14, 0, 3, 2));
    // Rows count from 0, so 3 is one past the end and gives an empty row.
    EXPECT_THAT(info.getSingleGridData(3), IsEmpty());
    EXPECT_EQ(std::tuple(info.starScore1, info.starScore2, info.starScore3), std::tuple(500, 1500, 3000));
    EXPECT_EQ(std::tuple(info.endTermScore, info.endTermPicture), std::tuple(-1, 0));
    // Targets are split at the bars and stored by id. The second entry for 5 replaces 10 with 4,
    // and 9 is dropped because it has no count.
    EXPECT_THAT(info.endTermTargets, ElementsAre(Pair(5, 4), Pair(7, 3)));
}

TEST_F(Tables, AMalformedStageIsLoggedAndSkipped) {
    // Rows 1 to 5 have one defect apiece: no data attribute, a grid row of three cells, two star
    // scores where three are needed, a star without its score, and an endTerm of two parts. Row 6
    // is complete and shows that bad rows before it do not stop the reading.
    write("xml/stage000.xml", R"(
        <data id="1" starScore="1,1;2,2;3,3" endTerm="-1;1;0"/>
        <data id="2" data="0,0,1;" starScore="1,1;2,2;3,3" endTerm="-1;1;0"/>
        <data id="3" data="0,0,1,-1;" starScore="1,1;2,2" endTerm="-1;1;0"/>
        <data id="4" data="0,0,1,-1;" starScore="1,1;2;3,3" endTerm="-1;1;0"/>
        <data id="5" data="0,0,1,-1;" starScore="1,1;2,2;3,3" endTerm="-1;1"/>
        <data id="6" data="0,0,1,-1;" starScore="1,1;2,2;3,3" endTerm="-1;1;0"/>)");
    for (int id = 1; id <= 5; ++id) {
        EXPECT_EQ(StageMapDict::getInstance()->getStageMapInfos(id), nullptr) << id;
        EXPECT_TRUE(stage.logged(engine::format("stage %d is malformed", id)));
    }
    EXPECT_NE(StageMapDict::getInstance()->getStageMapInfos(6), nullptr);
}

TEST_F(Tables, OnlyRoleFiveHasMoreBonusesAndStrayIdsAreSkipped) {
    // Role 2 has the same Level0_2 as role 5, but its value is not handed out. The bonuses are
    // four numbers for levels 0 to 3, so Level3_3 ends up in the last place of the third set.
    write("xml/roleData.xml",
          R"(<data id="2" Level0_2="8"/><data id="5" Level0_2="8" Level3_3="9"/><data id="7"/>)");
    write("xml/petData.xml", R"(<data id="0" time="3"/><data id="6" time="4"/>)");
    const roleDataDict& dict = *roleDataDict::getInstance();
    EXPECT_THAT(dict.getRoleConfig(2)->secondBonuses(), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(dict.getRoleConfig(5)->secondBonuses(), ElementsAre(8, 0, 0, 0));
    EXPECT_THAT(dict.getRoleConfig(5)->thirdBonuses(), ElementsAre(0, 0, 0, 9));
    EXPECT_EQ(dict.getRolesMap().size(), 2u);
    // Of the pet ids 0 and 6 just one is kept; the test fixes the count and not which of them it
    // is.
    EXPECT_EQ(dict.getpetsMap().size(), 1u);
    EXPECT_TRUE(stage.logged("role 7 is out of range"));
}

TEST_F(Tables, WheelsAndGoodsAreFoundByTheirPlace) {
    // Wheels are numbered by their place from 0, and the empty first turntable takes a place, so
    // the filled one is number 1. Its row with a turnTableID is not found under id 9, and of the
    // two rows with id 3 the first wins.
    write("xml/ernieList.xml", R"(<turntable/><turntable><data turntableID="9" id="9"/>
                                  <data id="3" value="1"/><data id="3" value="2"/></turntable>)");
    const TurnTableDict& wheels = *TurnTableDict::getInstance();
    EXPECT_EQ(wheels.getTurnTable(1)->getTurnTableInfoFromID(3)->value, 1);
    EXPECT_EQ(wheels.getTurnTable(1)->getTurnTableInfoFromID(9), nullptr);
    EXPECT_EQ(wheels.getTurnTable(2), nullptr);

    write("xml/exchange.xml", R"(<store><data exangeID="19" Goods="500"/></store>)");
    const ExchangeDict& goods = *ExchangeDict::getInstance();
    EXPECT_EQ(goods.getStoreInfo(0)->getExchangeInfoFromID(19)->Goods, 500);
    // A missing attribute leaves the flag false.
    EXPECT_FALSE(goods.getStoreInfo(0)->getExchangeInfoFromID(19)->showInStore);
    EXPECT_EQ(goods.getStoreInfo(-1), nullptr);
}

TEST_F(Tables, TextsAreEmptyWhenAbsentAndReadAsNumbersFromTheirStart) {
    write("xml/tips.xml", R"(<data key="1" value="first"/><data key="1" value="second"/><data key="2"/>)");
    EXPECT_EQ(TipsDict::getInstance()->getTips(1), "first");
    // Key 2 has a row without a value and key 3 has no row. Joined together they equal the empty
    // text only if both are empty.
    EXPECT_EQ(TipsDict::getInstance()->getTips(2) + TipsDict::getInstance()->getTips(3), "");

    // A number is read from the start of the text: the leading space is skipped, the digits give
    // 50 and the rest is ignored. A text that starts with no digits gives 0.
    write("res/kvrConfigData.xml", R"(<data key="1" value=" 50 levels"/><data key="2" value="abc"/>)");
    EXPECT_EQ(KVRConfigDataDict::getInstance()->getIntData(1), 50);
    EXPECT_EQ(KVRConfigDataDict::getInstance()->getIntData(2), 0);
}

}  // namespace
