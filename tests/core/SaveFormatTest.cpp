// A save that an earlier version of the game wrote loads as it was.

#include "core/GameBeginProp.h"
#include "core/Screens.h"
#include "tests/support/Fixtures.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using SaveFormat = harness::GameTest;

// The save also holds the day before this one as this number less 1, so it must not be the first
// day of a month.
constexpr int kToday = 20260310;
constexpr int kTenOClock = 10 * 3600;

/// Every key, as the game has always written it.
const harness::Save kOldSave = {
    {"FirstGame", 1},
    {"CurGuideType", 8},
    {"MyGameGolds", 12345},
    {"MyGameDiamonds", 678},
    {"Tili", 1},
    {"CurrentDay", kToday},
    {"CurrentSec", kTenOClock},
    {"TiliShengyuTime", 200},
    {"currentLevel", 12},
    {"BestLevel", 14},
    {"isUnLocked_1", 1},
    {"isUnLocked_14", 1},
    {"bestStars_1", 3},
    {"bestScores_1", 5100},
    {"bestStars_13", 1},
    {"bestScores_13", 870},
    {"TotalStars", 25},
    {"currentRole", 3},
    {"TotalRoles", 2},
    {"RoleIsUnLocked_1", 1},
    {"RoleIsUnLocked_3", 1},
    {"RoleIsCanBut_1", 1},
    {"RoleIsCanBut_2", 1},
    {"RoleIsCanBut_3", 1},
    {"roleLevel_1", 3},
    {"roleLevel_3", 1},
    {"currentPet", 2},
    {"TotalPets", 2},
    {"PetIsUnLocked_1", 1},
    {"PetIsUnLocked_2", 1},
    {"propLevel_1", 2},
    {"propLevel_20", 5},
    {"PropIsCanUse_7", 1},
    {"huoqiu", 1},
    {"defen", 2},
    {"gaofen", 3},
    {"jinbi", 4},
    {"fuhuo", 5},
    {"jiachang", 6},
    {"zidanBegin", 7},
    {"jiguang", 8},
    {"LastGiftDay", kToday - 1},
    {"LastFreeDay", kToday},
    {"todyFreeCount", -1},
    {"treasureBox_3", 1},
    {"zhadanFREE", 1},
    {"huoqiuBTN", 1},
    {"zidanBTN", 1},
    {"jiachangBTN", 1},
    {"jiguangBTN", 1},
    {"SetMusic", 1},
    {"musicIsPlaying", 1},
    {"effectIsPlaying", 0},
    {"openFuhuo", 4},
};

// A name changed in the game but not in the table above would show here as a value that is
// missing, which is why the keys are spelled out and not taken from the code.
TEST_F(SaveFormat, AnOldSaveLoadsWithEveryValue) {
    // Two minutes after the last tick, which catches up the stamina clock.
    game.setClock(kToday, kTenOClock + 120);
    // Puts the first tick, a second after the launch, in the middle of a clock second, so that
    // exactly 120 whole seconds have passed.
    game.shiftClock(-0.5s);
    game.launch(kOldSave);

    const MyGame& state = *hub();
    EXPECT_EQ(state.getGuideStep(), 8);
    // Stamina stays at 1, because the 120 seconds away do not use up the 200 left on the
    // countdown.
    EXPECT_EQ(std::tuple(state.getGold(), state.getDiamonds(), state.getStamina()),
              std::tuple(12345, 678, 1));
    // 200 - 120 = 80, less the second that the first tick takes off.
    EXPECT_EQ(state.getStaminaCountdown(), 79);
    EXPECT_EQ(std::tuple(state.getCurrentLevel(), state.getBestLevel(), state.getTotalStars()),
              std::tuple(12, 14, 25));
    EXPECT_EQ(std::tuple(state.getCurrentRole(), state.getTotalRoles(), state.getCurrentPet(),
                         state.getTotalPets()),
              std::tuple(3, 2, 2, 2));
    // Place 0 is role 1. Role 2 is on offer without being owned, so the save must keep the two
    // facts apart.
    EXPECT_THAT(state.getRoleCanBuy(), ElementsAre(1, 1, 1, 0, 0, 0));
    EXPECT_THAT(state.getRoleLevel(), ElementsAre(3, 0, 1, 0, 0, 0));
    // Props 1, 2 and 20. Prop 2 has no entry in the save and must read as 0.
    EXPECT_EQ(std::tuple(state.getPropLevel()[0], state.getPropLevel()[1], state.getPropLevel()[19]),
              std::tuple(2, 0, 5));
    EXPECT_EQ(std::tuple(state.getPropCanUse(7), state.getPropCanUse(1)), std::tuple(true, false));

    // Level 13 has stars and a score but no unlock entry, and having a result must not make it
    // count as unlocked.
    EXPECT_EQ(std::tuple(CommonFunc::loadLevelState(14), CommonFunc::loadLevelState(13)),
              std::tuple(true, false));
    EXPECT_EQ(std::tuple(CommonFunc::loadBestStars(1), CommonFunc::loadBestScores(1)), std::tuple(3, 5100));
    EXPECT_EQ(std::tuple(CommonFunc::loadBestStars(13), CommonFunc::loadBestScores(13)), std::tuple(1, 870));
    EXPECT_EQ(std::tuple(CommonFunc::loadRoleState(3), CommonFunc::loadRoleState(2)),
              std::tuple(true, false));
    EXPECT_EQ(std::tuple(CommonFunc::loadPetState(2), CommonFunc::loadPetState(3)), std::tuple(true, false));

    const GameBeginProp& stocks = *state.getBeginProp();
    // The eight stocks hold eight different numbers, so two keys that were mixed up would show.
    EXPECT_THAT((std::array{stocks.getHuoQiu(), stocks.getDeFen(), stocks.getGaoFen(), stocks.getJinBi(),
                            stocks.getFuhuo(), stocks.getJiachang(), stocks.getZiDan(), stocks.getJiGuang()}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));

    EXPECT_EQ(CommonFunc::getLastGiftDay(), kToday - 1);
    // The -1 in the save is the mark for sold out, not a count.
    EXPECT_EQ(std::tuple(CommonFunc::getLastFreeDay(), CommonFunc::getFreeCount()),
              std::tuple(kToday, CommonFunc::kFreeGoodsSoldOut));
    // Chest 2 is not in the save, so a missing entry has to read as not opened.
    EXPECT_EQ(std::tuple(CommonFunc::isChestOpened(3), CommonFunc::isChestOpened(2)),
              std::tuple(true, false));
    EXPECT_TRUE(CommonFunc::isFreeBombUsed());
    // Each slot has a key of its own in the save, and all four are set there.
    for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(CommonFunc::isBoostSlotOpen(slot)) << slot;
    EXPECT_EQ(std::tuple(state.getManageMusic()->getMusicState(), state.getManageMusic()->getEffectState()),
              std::tuple(true, false));
    EXPECT_EQ(CommonFunc::getCountByName("openFuhuo"), 4);

    // Loading wrote back only what the stamina tick moves on.
    for (const auto& [key, value] : kOldSave) {
        // The tick after the launch moves both of these: the second of the last tick goes forward
        // and the countdown goes down.
        if (key == "CurrentSec" || key == "TiliShengyuTime") continue;
        // Catches a start that quietly replaces a value it has read, which would change a player's
        // save merely by opening it.
        EXPECT_EQ(game.saved(key), value) << key;
    }

    // The two switches are the other way round from the old save, so a mix-up of music and effects
    // cannot pass both launches.
    game.launch({{"SetMusic", 1}, {"musicIsPlaying", 0}, {"effectIsPlaying", 1}});
    EXPECT_EQ(std::tuple(hub()->getManageMusic()->getMusicState(), hub()->getManageMusic()->getEffectState()),
              std::tuple(false, true));
}

}  // namespace
