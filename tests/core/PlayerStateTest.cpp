/*
 * Checks the rules for what the player owns: balances and their caps, stamina that returns with
 * time, roles, pets, upgrades, levels and boosts. Most tests launch with a prepared save, act
 * through the hub, and compare both the hub's answer and the stored value, since a change has to
 * be saved at once. Tables of cases carry the rules, and where a table is a list of steps, each
 * step builds on the state left by the one before. The three suite names stand for the same
 * fixture and serve only to group the tests.
 */
#include <sqlite3.h>

#include <climits>

#include "core/GameBeginProp.h"
#include "core/Screens.h"
#include "tests/support/Fixtures.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Currencies = harness::GameTest;
using Stamina = harness::GameTest;
using Progress = harness::GameTest;

// Cases below use the day before and the day after by subtracting and adding 1, so this must not
// be the first or last day of a month.
constexpr int kToday = 20260310;
constexpr int kTenOClock = 10 * 3600;

TEST_F(Currencies, StayWithinTheirCapsAndAreSavedAtOnce) {
    const struct {
        const char* key;
        // Pointers to members let one loop put all three counters through the same steps.
        int (MyGame::*balance)() const;
        void (MyGame::*change)(int, bool);
        int cap;
    } counters[] = {
        {"MyGameGolds", &MyGame::getGold, &MyGame::changePlayerGold, 9'999'999},
        {"MyGameDiamonds", &MyGame::getDiamonds, &MyGame::changePlayerDiamond, 9'999},
        {"Tili", &MyGame::getStamina, &MyGame::changePlayerTili, 999},
    };
    game.launch();
    for (const auto& [key, balance, change, cap] : counters) {
        // The steps run in order on one balance. The first takes even the 10 stamina of a first
        // start to 0, and 7 plus the cap is held to the cap. Adding INT_MAX to a full balance
        // would overflow a plain int sum. The coin sound goes with a gain above 0 when asked for,
        // also when the balance is already full, but not with a loss or a change of 0.
        const struct {
            int delta;
            bool withSound;
            int result;
            int sounds;
        } steps[] = {{-50, true, 0, 0},   {7, false, 7, 0},        {0, true, 7, 0},
                     {cap, true, cap, 1}, {INT_MAX, true, cap, 1}, {-1, true, cap - 1, 0}};
        for (const auto& [delta, withSound, result, sounds] : steps) {
            SCOPED_TRACE(format("%s %+d", key, delta));
            // Cleared in each step, so the count below belongs to this step alone.
            game.audio.effects.clear();
            (hub()->*change)(delta, withSound);
            EXPECT_EQ((hub()->*balance)(), result);
            EXPECT_EQ(game.saved(key), result);
            EXPECT_EQ(game.audio.timesPlayed(ManageMusic::soundJinbiWav), sounds);
        }
    }
}

TEST_F(Stamina, ComesBackAPointEveryFiveMinutesUpToFive) {
    game.launch({{"Tili", 5}});
    // Falling below five is what starts the countdown of 300 seconds; the checks sit half a second
    // on either side of its end.
    hub()->changePlayerTili(-1, false);
    game.runFor(299.5s);
    EXPECT_EQ(hub()->getStamina(), 4);
    game.runFor(1s);
    EXPECT_EQ(game.saved("Tili"), 5);
    // A further full countdown adds nothing, as stamina that comes back by time stops at five.
    game.runFor(301s);
    EXPECT_EQ(hub()->getStamina(), 5);
}

TEST_F(Stamina, ComesBackByTheClockEvenInSlowMotion) {
    game.launch({{"Tili", 4}, {"TiliShengyuTime", 30}});
    // At this scale the 30.5 seconds make only 6.1 seconds of game time, so a countdown of 30
    // driven by game time would not be over.
    director().setTimeScale(0.2f);
    game.runFor(30.5s);
    EXPECT_EQ(hub()->getStamina(), 5);
}

TEST_F(Stamina, CatchesUpOnTheTimeAway) {
    // The countdowns are those after the tick that caught up, which takes its own second off.
    const struct {
        const char* name;
        // The last tick is stored as a day and a second of that day; countdown is what was left of
        // it then, and secondsAway is the time since.
        int lastDay, stamina, countdown, secondsAway;
        int newStamina, newCountdown;
    } cases[] = {
        {"never ticked", 0, 2, 0, 0, 10, 300},
        {"within the countdown", kToday, 1, 200, 120, 1, 79},
        {"just past it", kToday, 1, 200, 300, 2, 199},
        {"a further point takes ten minutes", kToday, 0, 100, 750, 2, 249},
        {"five minutes left over are a point too", kToday, 0, 100, 500, 2, 300},
        {"no more than five", kToday, 2, 120, 1800, 5, 300},
        {"a new day", kToday - 1, 0, 200, 5, 5, 300},
        {"the date went back", kToday + 1, 1, 200, 5000, 1, 299},
        {"more than full", kToday - 1, 30, 10, 5000, 30, 300},
    };
    // In "just past it" the countdown of 200 gives one point and leaves 100 seconds, so 300 - 100
    // - 1 = 199. With 750 seconds away and 100 on the countdown, 650 remain: 600 of them give the
    // second point and the other 50 leave 300 - 50 - 1 = 249. With 500 away, 400 remain, too few
    // for ten minutes but over five, so a second point comes and the countdown is full again.
    for (const auto& test : cases) {
        // With the half second taken off below, the first tick falls in the middle of a clock
        // second, so rounding cannot move a case by one.
        game.setClock(kToday, kTenOClock + test.secondsAway);
        game.shiftClock(-0.5s);  // The first tick comes a second after the launch.
        game.launch({{"CurrentDay", test.lastDay},
                     {"CurrentSec", kTenOClock},
                     {"Tili", test.stamina},
                     {"TiliShengyuTime", test.countdown}});
        EXPECT_EQ(hub()->getStamina(), test.newStamina) << test.name;
        EXPECT_EQ(hub()->getStaminaCountdown(), test.newCountdown) << test.name;
    }
}

TEST_F(Stamina, WhatCameBackInTheBackgroundSurvivesARestart) {
    game.launch({{"Tili", 4}, {"TiliShengyuTime", 10}});
    game.runtime().enterBackground();
    // Longer than the 10 seconds left on the countdown, so the point falls due while the game is
    // in the background.
    game.shiftClock(20s);
    game.runtime().enterForeground();
    game.runFor(1s);
    EXPECT_EQ(hub()->getStamina(), 5);
    game.restart();
    EXPECT_EQ(hub()->getStamina(), 5);
}

TEST_F(Progress, RolesAreOfferedForGoldByTheirRules) {
    const struct {
        const char* name;
        // What is achieved adds up from step to step, and a role once offered stays offered.
        void (*achieve)();
        std::array<bool, kRoleCount> offered;
    } steps[] = {
        {"first start", [] {}, {1, 0, 0, 0, 0, 0}},
        {"79 stars", [] { hub()->AddStars(79); }, {1, 0, 0, 0, 0, 0}},
        {"80 stars", [] { hub()->AddStars(1); }, {1, 0, 0, 0, 1, 0}},
        {"3 pets",
         [] {
             // Pet 1 is owned from the start and pet 3 is bought twice, so this makes three pets,
             // not four. Role 3 needs four pets and role 4 needs six.
             for (int id : {2, 3, 3}) hub()->buyPet(id, false);
         },
         {1, 0, 0, 0, 1, 0}},
        {"4 pets", [] { hub()->buyPet(6, false); }, {1, 0, 1, 0, 1, 0}},
        {"5 pets", [] { hub()->buyPet(4, false); }, {1, 0, 1, 0, 1, 0}},
        {"6 pets", [] { hub()->buyPet(5, false); }, {1, 0, 1, 1, 1, 0}},
        {"bought", [] { hub()->buyRole(6, false); }, {1, 0, 1, 1, 1, 1}},
    };
    game.launch();
    for (const auto& [name, achieve, offered] : steps) {
        achieve();
        EXPECT_EQ(hub()->getRoleCanBuy(), offered) << name;
    }
    // The offers must come from the save here, because none of the steps is repeated.
    game.restart();
    EXPECT_THAT(hub()->getRoleCanBuy(), ElementsAre(1, 0, 1, 1, 1, 1));
}

TEST_F(Progress, UpgradesStopAtTheLastLevel) {
    game.launch();
    // Seven tries are more than either maximum. A role stops at 3 and a prop at 5, and a try that
    // changes nothing plays no sound.
    for (int i = 0; i < 7; ++i) {
        hub()->upRoleLevel(2);
        hub()->upPorpLevel(20);
    }
    EXPECT_EQ(game.saved("roleLevel_2"), 3);
    EXPECT_EQ(game.saved("propLevel_20"), 5);
    EXPECT_EQ(game.audio.timesPlayed(ManageMusic::soundShengji), 3 + 5);
}

TEST_F(Progress, PropValuesFollowTheTableInWholeNumbers) {
    // Prop types end at 20, so the row for type 21 is refused with a log entry. Type 7 leaves out
    // Level4 on purpose, and several numbers have fractions.
    game.overrideAsset("xml/propData.xml", R"(<props>
        <data id="1" propType="21" Level1="9"/>
        <data id="2" propType="7" Level1="0.5" Level2="1.8" Level3="2.7" Level5="8" Level3Cost="150.9"/>
    </props>)");
    game.launch();
    EXPECT_TRUE(game.logged("prop type 21"));
    // Prop 1 has no row in this table, and the 9 of the refused row must not turn up here.
    EXPECT_EQ(hub()->getCrrentPropData(1), 3);
    // The cost is that of the level after the given one: level 2 asks for Level3Cost, and 150.9 is
    // cut to 150.
    EXPECT_EQ(hub()->getCurrentUpPropPay(7, 2), 150);

    // One pair for each level from 0 to 5. The current value is cut to a whole number, 2.7 to 2,
    // and is at least 1, so both 0.5 and the absent Level4 read as 1. The next value may be 0, and
    // it is -1 once there is no next level.
    const std::pair<float, float> nowAndNext[] = {{1, 0}, {1, 2}, {1, 2}, {2, 0}, {1, 8}, {8, -1}};
    for (const auto& expected : nowAndNext) {
        EXPECT_EQ(std::pair(hub()->getCrrentPropData(7), hub()->getNextPropData(7)), expected);
        hub()->upPorpLevel(7);
    }
}

TEST_F(Progress, LevelsBelongToTheirChaptersAndWrapAfterTheLast) {
    game.launch({{"currentLevel", 49}});
    // Chapters end at levels 10 and 30, and numbers outside the levels fall to the first or the
    // last chapter.
    for (const auto& [level, chapter] :
         std::map<int, int>{{-1, 1}, {10, 1}, {11, 2}, {30, 2}, {31, 3}, {99, 3}}) {
        EXPECT_EQ(hub()->getMapNum(level), chapter) << level;
    }
    // From 49 to 50, which unlocks the new level; the second call goes past the last level and
    // starts again at 1.
    hub()->addCurrentLevel();
    EXPECT_EQ(game.saved("isUnLocked_50"), 1);
    hub()->addCurrentLevel();
    EXPECT_EQ(hub()->getCurrentLevel(), 1);
}

// Each number is held to its own range: roles 1 to 6, levels 1 to 50, role levels 0 to 3, prop
// levels 0 to 5. TotalStars and roleLevel_2 are valid and must come through unchanged.
TEST_F(Progress, ADamagedSaveLoadsAsTheNearestValidOne) {
    game.launch({{"currentRole", 9},
                 {"currentPet", -2},
                 {"currentLevel", 700},
                 {"BestLevel", -5},
                 {"roleLevel_1", 8},
                 {"roleLevel_2", 2},
                 {"propLevel_1", -1},
                 {"propLevel_2", 77},
                 {"MyGameGolds", -3},
                 {"Tili", INT_MAX},
                 {"MyGameDiamonds", 123456},
                 {"TotalStars", 42}});
    const MyGame& state = *hub();
    EXPECT_EQ(std::tuple(state.getCurrentRole(), state.getCurrentPet()), std::tuple(6, 1));
    EXPECT_EQ(std::tuple(state.getCurrentLevel(), state.getBestLevel(), state.getTotalStars()),
              std::tuple(50, 1, 42));
    EXPECT_THAT(state.getRoleLevel(), ElementsAre(3, 2, 0, 0, 0, 0));
    EXPECT_EQ(std::tuple(state.getPropLevel()[0], state.getPropLevel()[1]), std::tuple(0, 5));
    EXPECT_EQ(std::tuple(state.getGold(), state.getDiamonds(), state.getStamina()), std::tuple(0, 9999, 999));
}

TEST_F(Progress, ANumberBeyondAnIntThatAnotherProgramSavedIsHeldToItsBoundsToo) {
    // The numbers are picked so that cutting them to 32 bits gives a wrong but believable value.
    // 4294967296 would become 0 and 4294967298 would become 2, while -2147483649 would turn into
    // the largest int and fill the diamonds instead of emptying them.
    const struct {
        const char* key;
        const char* stored;
        // The lambdas capture nothing, so they convert to the same plain function pointer as the
        // loaders without a parameter.
        int (*load)();
        int loaded;
    } cases[] = {
        {"MyGameGolds", "2147483648", &CommonFunc::loadCurrentGold, 9'999'999},
        {"MyGameDiamonds", "-2147483649", &CommonFunc::loadCurrentDiamond, 0},
        {"Tili", "4294967296", &CommonFunc::getTili, 999},
        {"bestStars_2", "4294967296", [] { return CommonFunc::loadBestStars(2); }, 3},
        {"isUnLocked_7", "4294967296", [] { return int{CommonFunc::loadLevelState(7)}; }, 1},
        {"currentLevel", "4294967298", &CommonFunc::loadCurrentLevel, 50},
        {"TotalStars", "1e30", &CommonFunc::loadTotalsStars, 1'000'000'000},
    };
    // This launch comes first so that the store and its table exist before the other connection
    // writes to them.
    game.launch(harness::Game::atLevel(1));
    const std::string save = game.scratchFolder() + "/settings.db";
    game.reopenStore([&] {
        sqlite3* other = nullptr;
        sqlite3_open(save.c_str(), &other);
        for (const auto& change : cases) {
            const std::string sql =
                format("INSERT OR REPLACE INTO settings VALUES ('%s', %s)", change.key, change.stored);
            EXPECT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        }
        sqlite3_close(other);
    });
    game.launch();
    for (const auto& [key, stored, load, loaded] : cases) EXPECT_EQ(load(), loaded) << key << " " << stored;
    EXPECT_EQ(std::tuple(hub()->getGold(), hub()->getDiamonds()), std::tuple(9'999'999, 0));

    // What the start writes back, it writes back held, as it does a number that fits an int.
    game.reopenStore();
    EXPECT_EQ(std::tuple(game.saved("MyGameGolds"), game.saved("MyGameDiamonds")), std::tuple(9'999'999, 0));
}

TEST_F(Progress, AnIdOutOfRangeChangesNothing) {
    game.launch();
    // Taken after the launch, since starting the game writes entries of its own.
    const Store::Entries before = game.store().entries();
    // 51 lies beyond the 50 levels as well as the roles, pets and props, so one list serves all
    // the calls.
    for (const int id : {0, -1, 51}) {
        hub()->buyRole(id, true);
        hub()->buyPet(id, true);
        hub()->upRoleLevel(id);
        hub()->upPorpLevel(id);
        hub()->setRoleIsCanBuy(id);
        hub()->setCurrentLevel(id);
    }
    EXPECT_EQ(game.store().entries(), before);
    // Sound was asked for in both purchases, but a refused one stays silent.
    EXPECT_THAT(game.audio.effects, IsEmpty());
    EXPECT_TRUE(game.logged("pet 51 is out of range"));
}

TEST_F(Progress, EachBoostHasItsOwnStockThatNeverGoesBelowZero) {
    using Stocks = GameBeginProp;
    const struct {
        const char* key;
        void (Stocks::*add)(int);
        int (Stocks::*get)() const;
    } boosts[] = {
        {"huoqiu", &Stocks::addHuoQiu, &Stocks::getHuoQiu},
        {"defen", &Stocks::addDeFen, &Stocks::getDeFen},
        {"gaofen", &Stocks::addGaoFen, &Stocks::getGaoFen},
        {"jinbi", &Stocks::addJinBi, &Stocks::getJinBi},
        {"fuhuo", &Stocks::addFuhuo, &Stocks::getFuhuo},
        {"jiachang", &Stocks::addjiachang, &Stocks::getJiachang},
        {"zidanBegin", &Stocks::addZiDan, &Stocks::getZiDan},
        {"jiguang", &Stocks::addJiGuang, &Stocks::getJiGuang},
    };
    game.launch();
    Stocks& stocks = *hub()->getBeginProp();
    // Taking 1 from an empty stock leaves 0 and no debt, so adding 3 gives 3 and not 2. If two
    // boosts shared a stock, the later one would start from the 3 of the earlier and read 2 at the
    // first check.
    for (const auto& [key, add, get] : boosts) {
        (stocks.*add)(-1);
        EXPECT_EQ((stocks.*get)(), 0) << key;
        (stocks.*add)(3);
        EXPECT_EQ((stocks.*get)(), 3) << key;
        EXPECT_EQ(game.saved(key), 3) << key;
    }
}

}  // namespace
