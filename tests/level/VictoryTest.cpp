/*
 * Wins levels, by play or by calling gameVictory, and checks what a win leaves behind: stars,
 * score, gold and diamonds on the results screen and the same values in the save. A test prepares
 * a stage, a role table or saved values, enters a level, ends it, and compares the live level with
 * the labels and the saved keys. Some checks follow a restart or read the disk itself, so a value
 * held in memory alone would fail them. Within one test the save carries over from one entered
 * level to the next, and the tests of repeated wins depend on that.
 */
#include "tests/level/LevelTest.h"
#include "tests/support/FaultyDisk.h"

using namespace engine;
using harness::Save;

namespace {

// The top bar's counters.
constexpr int kGoldLabelTag = 230;
constexpr int kDiamondLabelTag = 229;

class Victory : public LevelTest {
protected:
    /// Every role's bonuses are 10, 20 and 30 at upgrade level 2.
    void useEvenRoles() {
        std::string roles = "<roles>";
        for (int id = 1; id <= kRoleCount; ++id) {
            // Role 5 gets 1 instead of 10 as its first bonus, because that bonus is counted in
            // lives: in the table of cases further down its 3 lives become 4.
            roles += format("<data id='%d' Level2='%d' Level2_2='20' Level2_3='30'/>", id, id == 5 ? 1 : 10);
        }
        game.overrideAsset("xml/roleData.xml", roles + "</roles>");
    }

    int starsAwarded() {
        int count = 0;
        // The callback answers false for every node, so the search does not stop at a match and
        // every shown node is looked at. A node that is no Armature gives a null pointer and adds
        // 0.
        game.findShown([&count](Node& node) {
            const auto* armature = dynamic_cast<Armature*>(&node);
            count += armature && armature->animationName() == "xingxingdongh";
            return false;
        });
        return count;
    }
};

TEST_F(Victory, ALevelIsPaidForPlayedWonAndSaved) {
    std::string row;
    // Seven bricks, in columns 4 to 10. Their score has to end above the second star's 700 and
    // below the third star's 5000, which gives the two stars expected further down.
    for (int column = 4; column < 11; ++column) row += brick(column, 12);
    game.useStage(row, 600, "-1;1;0", "1,500;2,700;3,5000");
    game.launchIntoLevel(1);
    const int goldBefore = hub()->getGold();
    ASSERT_TRUE(playUntil(Aim::Catch, [] { return level().hasEnded(); }));
    ASSERT_TRUE(opens<JiesuanLayer>());

    // Both values are copied while the won level is still there, since they are compared again
    // after the restart.
    const int score = level().getScore();
    const int gold = level().getLevelGold();
    EXPECT_GT(score, 700);
    EXPECT_EQ(game.textOf(JiesuanLayer::kScoreTag), std::to_string(score));
    EXPECT_EQ(game.textOf(JiesuanLayer::kGoldTag), std::to_string(gold));
    tapButton(JiesuanLayer::kContinueButtonTag);
    EXPECT_TRUE(hub()->getGameScene()) << "the buttons wait for the stars";
    game.runFor(2s);
    EXPECT_EQ(starsAwarded(), 2);
    tapButton(JiesuanLayer::kContinueButtonTag);
    EXPECT_TRUE(hub()->getNewBestLevel());
    EXPECT_TRUE(reachesMap());

    // The restart drops what the running game holds, so the values below come from the store. The
    // win has raised the best level from 1 to 2, and the gold is the earlier total plus what the
    // level brought.
    game.restart();
    const Save expected = {{"BestLevel", 2},   {"isUnLocked_2", 1},
                           {"bestStars_1", 2}, {"bestScores_1", score},
                           {"TotalStars", 2},  {"MyGameGolds", goldBefore + gold},
                           {"Tili", 19}};
    for (const auto& [key, value] : expected) EXPECT_EQ(game.saved(key), value) << key;
}

TEST_F(Victory, TheResultsAreOnTheDiskBeforeTheyShow) {
    harness::FaultyDisk disk;
    // The store is reopened after the faulty disk is set up, so that its writes pass through that
    // disk and unsynced() can report those not yet flushed.
    game.reopenStore();
    game.useStage(brick(7, 12), 600, "-1;1;0", "1,10;2,20;3,30");
    game.launchIntoLevel(1);
    ASSERT_TRUE(playUntil(Aim::Catch, [] { return level().hasEnded(); }));
    ASSERT_TRUE(opens<JiesuanLayer>());
    EXPECT_EQ(game.saved("BestLevel"), 2);
    EXPECT_THAT(disk.unsynced(), testing::IsEmpty());
}

TEST_F(Victory, TheWholeResultIsSavedWithTheWinAndShownWithTheResults) {
    useEvenRoles();  // The sixth role brings 10 diamonds home.
    enter(kCornerBrick, 6,
          {{"currentRole", 6},
           {"RoleIsUnLocked_6", 1},
           {"roleLevel_6", 2},
           {"TotalStars", 4},
           {"MyGameGolds", 1000},
           {"MyGameDiamonds", 0}});
    level().addplayerScores(5000);
    level().addplayerGold(200);
    const int heard = game.audio.timesPlayed(ManageMusic::soundJinbiWav);
    level().gameVictory();

    // The save starts with 1000 gold, so the new total is 1000 plus the level's gold. The stars
    // add up in the same way: 4 before, 3 won on a level without any, 7 in total.
    const int gold = 1000 + level().getLevelGold();
    EXPECT_GT(gold, 1200);
    const Save result = {{"isUnLocked_7", 1},
                         {"BestLevel", 7},
                         {"bestStars_6", 3},
                         {"TotalStars", 7},
                         {"MyGameGolds", gold},
                         {"MyGameDiamonds", 10},
                         {"bestScores_6", level().getScore()}};
    // No step runs between gameVictory and this check, so the whole result has to be written
    // within that call. Saving at the end of the count-up would be too late.
    EXPECT_THAT(game.onTheDisk(), testing::IsSupersetOf(result));

    // The count-up and the title show it; the bar and the coins' sound wait for the results screen.
    int stepsAhead = 0;
    // Looks at the bar and the sound counter after each step until the results appear, and counts
    // the steps that run ahead. Even a change lasting a single step is caught this way.
    ASSERT_TRUE(game.runUntil(
        [&] {
            const bool results = game.shown<JiesuanLayer>();
            stepsAhead += !results && (hub()->getShownGold() != 1000 || hub()->getShownDiamonds() != 0 ||
                                       game.audio.timesPlayed(ManageMusic::soundJinbiWav) != heard);
            return results;
        },
        30s));
    EXPECT_EQ(stepsAhead, 0);
    EXPECT_THAT(game.onTheDisk(), testing::IsSupersetOf(result));
    // The labels get one step to take up the new totals.
    game.step();
    EXPECT_EQ(game.textOf(kGoldLabelTag), std::to_string(gold));
    EXPECT_EQ(game.textOf(kDiamondLabelTag), "10");
    EXPECT_EQ(game.audio.timesPlayed(ManageMusic::soundJinbiWav), heard + 2);
}

TEST_F(Victory, ReplayOpensTheSameLevelAndTheShipStays) {
    enter(kCornerBrick, 4);
    winWith(0);
    tapButton(JiesuanLayer::kReplayButtonTag);
    EXPECT_FALSE(hub()->getNewBestLevel());
    EXPECT_TRUE(opens<TaskLayer>());
    EXPECT_EQ(game.textOf(TaskLayer::kLevelLabelTag), "4");
    game.startLevel();
    EXPECT_EQ(level().getCurrentLevel(), 4);
}

TEST_F(Victory, EachRoleAndTheGoldBoostAddTheirBonus) {
    struct Case {
        int role, goldBoost;
        int lives, seconds, score, gold, diamonds;
        const char *scoreShown, *goldShown;
    };
    // Role 1's 10 percent turns a score of 1601 into 1761. Role 2 turns 120 seconds into 132 and
    // 500 gold into 600, role 3 turns 500 gold into 650, and role 6 adds 10 diamonds.
    const Case cases[] = {
        {1, 0, 3, 120, 1761, 500, 0, "10", "0"}, {2, 1, 3, 132, 1601, 600, 0, "0", "20"},
        {3, 1, 3, 120, 1601, 650, 0, "0", "30"}, {4, 0, 3, 120, 1601, 502, 0, "0", "0"},
        {5, 0, 4, 156, 2040, 500, 0, "20", "0"}, {6, 0, 3, 120, 1601, 500, 10, "0", "0"},
    };
    useEvenRoles();
    game.useStage(kCornerBrick, 120, "-1;1;0", "1,1000;2,4000;3,5000");
    for (const Case& hero : cases) {
        SCOPED_TRACE(hero.role);
        // Gold and diamonds go back to 0 for each role, so the saved totals hold this win alone
        // and not the sum of the rows before it.
        game.launchIntoLevel(20, {{"currentRole", hero.role},
                                  {format("RoleIsUnLocked_%d", hero.role), 1},
                                  {format("roleLevel_%d", hero.role), 2},
                                  {"jinbi", hero.goldBoost},
                                  {"MyGameGolds", 0},
                                  {"MyGameDiamonds", 0}});
        EXPECT_EQ(level().getLives(), hero.lives);
        EXPECT_EQ(level().getTimeLimit(), hero.seconds);
        winWith(1000, 500);
        EXPECT_EQ(level().getScore(), hero.score);
        EXPECT_EQ(game.saved("MyGameGolds"), hero.gold);
        EXPECT_EQ(game.saved("MyGameDiamonds"), hero.diamonds);
        EXPECT_EQ(game.textOf(JiesuanLayer::kScoreBonusTag), hero.scoreShown);
        EXPECT_EQ(game.textOf(JiesuanLayer::kGoldBonusTag), hero.goldShown);
    }
}

TEST_F(Victory, CertainLevelsUnlockAPropOnce) {
    struct Case {
        int level, prop, upgrades;
    };
    // Level 25 comes twice on purpose: the second win must leave its prop at 1 upgrade instead of
    // adding another.
    const Case cases[] = {{3, 15, 3}, {5, 12, 3}, {9, 18, 3}, {15, 1, 3},
                          {20, 3, 3}, {25, 2, 1}, {30, 7, 3}, {25, 2, 1}};
    for (const Case& unlock : cases) {
        enter(kCornerBrick, unlock.level);
        level().gameVictory();
        EXPECT_EQ(game.saved(format("PropIsCanUse_%d", unlock.prop)), 1) << unlock.level;
        EXPECT_EQ(game.saved(format("propLevel_%d", unlock.prop)), unlock.upgrades) << unlock.level;
    }
}

TEST_F(Victory, RecordsOnlyImprove) {
    // The level already has 1 star within the total of 7. Winning 3 stars adds only the
    // difference, so the total becomes 7 + 2 = 9.
    enter(kCornerBrick, 10, {{"bestStars_10", 1}, {"TotalStars", 7}, {"BestLevel", 14}});
    winWith(5000);
    const int best = level().getScore();
    EXPECT_EQ(game.saved("RoleIsCanBut_2"), 1);
    EXPECT_EQ(game.saved("BestLevel"), 14);
    EXPECT_FALSE(hub()->getNewBestLevel());

    // No saved values are passed this time, so the records of the first win are still in place
    // when the lower score comes in.
    enter(kCornerBrick, 10);
    winWith(700);
    EXPECT_EQ(game.saved("bestScores_10"), best);
    EXPECT_EQ(game.saved("bestStars_10"), 3);
    EXPECT_EQ(game.saved("TotalStars"), 9);
}

TEST_F(Victory, TheLastLevelOpensNoOther) {
    enter(kCornerBrick, kLevelCount);
    winWith(0);
    // Elsewhere a win on the newest level raises this value by one; here it has to stop at the
    // number of levels.
    EXPECT_EQ(game.saved("BestLevel"), kLevelCount);
    EXPECT_FALSE(hub()->getNewBestLevel());
}

}  // namespace
