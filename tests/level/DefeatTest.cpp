/*
 * Plays levels until time or lives run out, then follows the offer that appears (bomb, revive,
 * give up or store) through to the results and the map. Gold is the thread through many of these
 * tests: a defeat saves what the level has earned so far, and a later defeat or win may pay only
 * the rest. The offer opens with its bomb part, which has to be closed before the revive button
 * can be tapped. Tests compare the saved values, the live level and the labels on the screen,
 * which can change at different moments.
 */
#include <set>

#include "level/NewbieGuide.h"
#include "playfield/FieldLook.h"
#include "shop/StoreLayer.h"
#include "tests/level/LevelTest.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/GameSceneSeam.h"

using namespace engine;
using harness::Save;
using harness::tip;

namespace {

/// The HUD's clock.
constexpr int kClockTag = 14358;
/// The top bar's gold.
constexpr int kGoldLabelTag = 230;

class Defeat : public LevelTest {
protected:
    // No ball is launched, so the clock alone ends the level. A failed assertion leaves only this
    // helper, and the calling test goes on. The default of 4 seconds halves evenly when a revive
    // gives back half the time.
    void runOutOfTime(const Save& save, int seconds = 4) {
        game.useStage(kCornerBrick + brick(3, 9, kGridFirstSquare), seconds);
        game.launchIntoLevel(1, save);
        ASSERT_TRUE(opens<FuhuoLayer>());
    }

    /// The level's music, started again to play through once.
    bool playsTheLevelsMusicOnce() const {
        return game.audio.music == ManageMusic::soundGameBGM && !game.audio.musicLoops;
    }
};

TEST_F(Defeat, TheClockRatesTheTimeLeftAndEndsTheLevelASecondAfterZero) {
    game.useStage(kCornerBrick, 60);
    game.launchIntoLevel(1);
    // Listed downwards because the clock passes through them in one run. A rating step is a fifth
    // of the limit, here 12 seconds: 48 still rates 5, 47 drops to 4, and below 12 the rating
    // stays at 1, even at zero.
    for (const auto& [seconds, rating] :
         {std::pair{48, 5}, {47, 4}, {36, 4}, {35, 3}, {23, 2}, {11, 1}, {0, 1}}) {
        ASSERT_TRUE(game.runUntil([left = seconds] { return level().getRemainingTime() == left; }));
        EXPECT_EQ(level().getTimeRating(), rating) << seconds;
    }
    // 900 ms after zero the level still runs, and at 1100 ms it is lost, which brackets the
    // one-second grace.
    game.runFor(900ms);
    EXPECT_FALSE(level().hasLost());
    game.runFor(200ms);
    EXPECT_TRUE(level().hasLost());
}

TEST_F(Defeat, AClockThatDoesNotFitItsTableIsReportedAndNeverRunsPastAnInt) {
    // The hero adds a hundred times the time, the most that a hero can.
    game.overrideAsset("xml/roleData.xml", "<roles><data id='2' Level0='10000'/></roles>");
    const Save hero = {{"currentRole", 2}, {"RoleIsUnLocked_2", 1}};
    const struct {
        const char* time;
        // The limit in seconds once the hero's share is added. A number too large to read counts
        // as 0; one that is merely too long is held to 5999 first, and 5999 + 100 * 5999 = 605899
        // still fits an int.
        int limit;
        const char* problem;
    } cases[] = {
        {"99999999999", 0, R"("time" holds "99999999999", which is too large a number)"},
        {"2000000000", 5999 * 101, R"("time" holds "2000000000", which is held to 5999)"},
    };
    for (const auto& [time, limit, problem] : cases) {
        SCOPED_TRACE(time);
        game.overrideAsset("xml/stage000.xml",
                           format("<stages><data id='1' time='%s' starScore='1,1;2,2;3,3' endTerm='-1;1;0' "
                                  "data='%s'/></stages>",
                                  time, kCornerBrick.c_str()));
        game.launchIntoLevel(1, hero);
        EXPECT_EQ(level().getTimeLimit(), limit);
        EXPECT_TRUE(game.logged(std::string("xml/stage000.xml: ") + problem));
        game.expectProblem(problem);
        game.runFor(1100ms);
        // One second has passed by now. A limit of 0 stays at 0 instead of turning to -1, and it
        // still gets the best rating.
        EXPECT_EQ(level().getRemainingTime(), std::max(limit - 1, 0));
        EXPECT_EQ(level().getTimeRating(), GameScene::kBestTimeRating);
    }
}

TEST_F(Defeat, LostByLivesThenRevivedAndWon) {
    enter(brick(0, 19, kGridBig), 1, {{"MyGameDiamonds", 5}, {"MyGameGolds", 0}});
    level().addGold(&cell(0, 19));
    level().addplayerGold(100);
    for (int life = 0; life < 3; ++life) loseLife();
    ASSERT_TRUE(opens<FuhuoLayer>());
    // The defeat itself pays, before the player has chosen anything in the offer.
    EXPECT_EQ(game.saved("MyGameGolds"), 100);
    EXPECT_TRUE(playsTheLevelsMusicOnce()) << "after the defeat";

    tapButton(FuhuoLayer::kCloseBombTag);
    EXPECT_EQ(game.textOf(FuhuoLayer::kReasonTag), tip(1203));
    EXPECT_TRUE(game.shown(FuhuoLayer::kOutOfLivesPictureTag));
    EXPECT_FALSE(game.shown<NewbieGuide>());
    // Cleared so that the later check can only pass if the revive starts the music again.
    game.audio.music.clear();
    tapButton(FuhuoLayer::kReviveButtonTag);
    // The first revive costs 5, all that the player had.
    EXPECT_EQ(game.saved("MyGameDiamonds"), 0);
    EXPECT_EQ(game.saved("openFuhuo"), 1);
    EXPECT_EQ(game.saved("BuyFuhuo"), 1);
    // A defeat by lives gives back a single life, and the board is kept as it was.
    EXPECT_EQ(level().getLives(), 1);
    EXPECT_TRUE(cell(0, 19).gridIsValid());
    EXPECT_TRUE(playsTheLevelsMusicOnce()) << "after the revive";

    launchBall();
    EXPECT_FALSE(model().isBallWaiting());
    // Only these 50 are still unpaid: 100 from the defeat and 50 now make the 150 in the save,
    // which is also what the results show.
    winWith(0, 50);
    EXPECT_EQ(game.saved("MyGameGolds"), 150) << "the win pays what came after the defeat";
    EXPECT_EQ(game.textOf(JiesuanLayer::kGoldTag), "150");
}

TEST_F(Defeat, AWinAfterRevivesPaysEveryCoinWithItsBonusesLessWhatTheDefeatsPaid) {
    struct Case {
        const char* name;
        // One entry for each defeat: the gold earned since the level began or since the last
        // revive.
        std::vector<int> goldBeforeEachDefeat;
        int goldAfter;
        /// Nothing in a level takes gold back: this stands for a win whose total is below what was paid.
        int takenBack;
        // The gold in the save at the end, from the defeats and the win together; the save starts
        // at 0.
        int paidInAll;
    };
    // Three stars add 30 % to the gold.
    const Case cases[] = {{"no defeat", {}, 150, 0, 195},
                          {"one defeat", {100}, 50, 0, 195},
                          {"two defeats", {60, 40}, 50, 0, 195},
                          {"the defeat paid more than the win's total", {150}, 0, 50, 150}};
    // In the last case the win's total is (150 - 50) * 1.3 = 130, less than the 150 already paid.
    // The win then adds nothing and takes nothing back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Enough diamonds for two revives, at 5 and 10. The flag marks the free bomb as used up.
        enter(kCornerBrick, 1, {{"MyGameDiamonds", 100}, {"MyGameGolds", 0}, {"zhadanFREE", 1}});
        for (int gold : c.goldBeforeEachDefeat) {
            level().addplayerGold(gold);
            GameSceneSeam::runOutOfTime(level());
            ASSERT_TRUE(opens<FuhuoLayer>());
            tapButton(FuhuoLayer::kCloseBombTag);
            tapButton(FuhuoLayer::kReviveButtonTag);
        }
        GameSceneSeam::takeGoldBack(level(), c.takenBack);
        winWith(3000, c.goldAfter);
        EXPECT_EQ(level().getStars(), 3);
        EXPECT_EQ(game.saved("MyGameGolds"), c.paidInAll);
        EXPECT_EQ(game.textOf(JiesuanLayer::kGoldTag), std::to_string(c.paidInAll));
    }
}

TEST_F(Defeat, ItsGoldIsSavedWithTheDefeatAndShownWithTheOffer) {
    enter(kCornerBrick, 1, {{"MyGameGolds", 1000}});
    level().addplayerGold(120);
    const int heard = game.audio.timesPlayed(ManageMusic::soundJinbiWav);
    level().gameDefeat();
    // Read with no step in between: the gold is on the disk as soon as the defeat is declared, so
    // quitting during the animation loses nothing.
    EXPECT_THAT(game.onTheDisk(), testing::IsSupersetOf(Save{{"MyGameGolds", 1120}}));

    int stepsAhead = 0;
    ASSERT_TRUE(game.runUntil([&] {
        const bool offer = game.shown<FuhuoLayer>();
        // Counts the steps before the offer in which the bar's gold has already changed or the
        // coin sound has played. Either would show the payment too early.
        stepsAhead += !offer && (hub()->getShownGold() != 1000 ||
                                 game.audio.timesPlayed(ManageMusic::soundJinbiWav) != heard);
        return offer;
    }));
    EXPECT_EQ(stepsAhead, 0);
    game.step();
    EXPECT_EQ(game.textOf(kGoldLabelTag), "1120");
    EXPECT_EQ(game.audio.timesPlayed(ManageMusic::soundJinbiWav), heard + 1);
}

TEST_F(Defeat, ACoinStillFlyingHomeWhenTheLevelEndsIsPaidWithTheRest) {
    const std::pair<const char*, void (GameScene::*)()> ends[] = {{"defeat", &GameScene::gameDefeat},
                                                                  {"victory", &GameScene::gameVictory}};
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        enter(kCornerBrick, 1, {{"MyGameGolds", 0}});
        Grid source(level(), model());
        // The source sits at the paddle, so the coin is caught at once but still has to fly to the
        // counter before it is credited.
        GameDataSeam::makeBrick(source, kGridRed, model().getBar().getPosition());
        level().addGold(&source);
        game.step();
        ASSERT_EQ(level().getLevelGold(), 0) << "the coin is on its way";
        (level().*end)();
        ASSERT_TRUE(game.runUntil([this] { return game.shown<FuhuoLayer>() || game.shown<JiesuanLayer>(); }));
        EXPECT_EQ(level().getLevelGold(), 100);
        EXPECT_EQ(game.onTheDisk().at("MyGameGolds"), 100);
        game.step();
        EXPECT_EQ(game.textOf(kGoldLabelTag), "100");
    }
}

TEST_F(Defeat, EachReviveGivesHalfTheTimeAndCostsDoubleUntilThePlayerGivesUp) {
    // The prices 5, 10 and 20 take 35 of the 36 diamonds. The fourth revive would cost 40 and is
    // refused, which leaves 1.
    runOutOfTime({{"MyGameDiamonds", 36}, {"MyGameGolds", 0}});
    for (const char* price : {"5", "10", "20"}) {
        tapButton(FuhuoLayer::kCloseBombTag);
        EXPECT_EQ(game.textOf(FuhuoLayer::kReasonTag), tip(1201));
        EXPECT_EQ(game.textOf(FuhuoLayer::kRevivePriceTag), price);
        const int gold = game.saved("MyGameGolds");
        tapButton(FuhuoLayer::kReviveButtonTag);
        // Half of the 4 seconds, so the time bar stands at 50 %. Lives were not the cause of this
        // defeat and stay at 3.
        EXPECT_EQ(level().getRemainingTime(), 2);
        EXPECT_EQ(GameLayerSeam::timeBar(view())->percent(), 50);
        EXPECT_EQ(level().getLives(), 3);
        level().addplayerGold(10);
        ASSERT_TRUE(opens<FuhuoLayer>());
        EXPECT_EQ(game.saved("MyGameGolds"), gold + 10) << "each defeat pays what came since the last";
    }
    tapButton(FuhuoLayer::kCloseBombTag);
    tapButton(FuhuoLayer::kReviveButtonTag);
    EXPECT_EQ(game.alertText(), tip(1502));
    game.answerAlert(false);
    game.runFor(1s);
    EXPECT_EQ(game.saved("MyGameDiamonds"), 1);

    tapButton(FuhuoLayer::kGiveUpButtonTag);
    ASSERT_TRUE(opens<JiesuanLayer>());
    // Giving up leaves no score, bonus or way onward to show, only the gold.
    for (int tag :
         {JiesuanLayer::kScoreTag, JiesuanLayer::kContinueButtonTag, JiesuanLayer::kScoreBonusTag}) {
        EXPECT_FALSE(game.shown<JiesuanLayer>()->child(tag)->isShown()) << tag;
    }
    // Three revived rounds earned 10 each. Every defeat has already paid its share, so this is a
    // total and not a further payment.
    EXPECT_EQ(game.textOf(JiesuanLayer::kGoldTag), "30") << "the level's gold, all paid";
    tapButton(JiesuanLayer::kCloseButtonTag);
    EXPECT_TRUE(reachesMap());
    EXPECT_EQ(game.saved("BestLevel"), 1);
}

TEST_F(Defeat, TheFirstBombIsFreeAndWinsEvenWithNoTimeLeft) {
    runOutOfTime({{"MyGameDiamonds", 30}}, 1);
    EXPECT_EQ(game.textOf(FuhuoLayer::kBombPriceTag), "0");
    game.tap(game.shownAnimation("shoudianjiTX")->worldPosition());
    ASSERT_TRUE(opens<JiesuanLayer>());
    EXPECT_EQ(game.saved("MyGameDiamonds"), 30);
    EXPECT_EQ(game.saved("BestLevel"), 2);
    EXPECT_EQ(game.saved("CurGuideType"), 13);

    // Nothing is set anew, so the 30 diamonds and the spent free bomb carry over from the first
    // half. The bomb now costs 30, which leaves 0.
    runOutOfTime({});
    EXPECT_EQ(game.textOf(FuhuoLayer::kBombPriceTag), "30");
    EXPECT_FALSE(game.shown<NewbieGuide>());
    tapButton(FuhuoLayer::kBombButtonTag);
    EXPECT_EQ(game.saved("MyGameDiamonds"), 0);
    EXPECT_TRUE(game.runUntil([] { return level().hasWon(); }));
}

TEST_F(Defeat, ANewPlayersFreeBombWinsLevelOneOnceAndItsFiguresOnlyCountUp) {
    game.launch();
    game.goToLevelStart();
    game.startLevel();
    game.press(kThumb, kRestingFinger);
    ASSERT_TRUE(game.runUntil([] { return level().hasLost(); }, 200s));
    game.cancel(kRestingFinger);
    ASSERT_TRUE(opens<FuhuoLayer>());

    // Holds the distinct title animations seen; a second one would mean that the victory was
    // played twice.
    std::set<const Armature*> titles;
    std::vector<std::pair<int, int>> shown;  // The score and the seconds on the clock, while the win plays.
    // Runs after each step, so a figure that jumps back for a single frame is caught as well.
    game.afterStep = [&] {
        if (const Armature* title = game.shownAnimation("shenglijiesuan_TX")) titles.insert(title);
        Node* clock = GameLayerSeam::starBar(view())->findChild(kClockTag);
        const auto digit = [clock](int place) {
            return std::stoi(clock->child<BitmapLabel>(format("time_%d", place))->text());
        };
        // The labels hold minutes and seconds as four digits: 0, 1, 3, 0 read as 1 * 60 + 30 = 90
        // seconds.
        const int seconds = (digit(1) * 10 + digit(2)) * 60 + digit(3) * 10 + digit(4);
        if (level().hasWon()) shown.emplace_back(std::stoi(game.textOf(hudTag::kScoreLabel)), seconds);
    };
    game.tap(game.shownAnimation("shoudianjiTX")->worldPosition());
    ASSERT_TRUE(opens<JiesuanLayer>());
    game.runFor(3s);
    // The hook refers to local variables of this test, so it must not run once they are gone.
    game.afterStep = nullptr;

    EXPECT_EQ(titles.size(), 1u);
    ASSERT_FALSE(shown.empty());
    for (std::size_t step = 1; step < shown.size(); ++step) {
        ASSERT_GE(shown[step].first, shown[step - 1].first) << "the score, at step " << step;
        ASSERT_LE(shown[step].second, shown[step - 1].second) << "the clock, at step " << step;
    }
    // The count has to finish, with the full score shown and no seconds left over.
    EXPECT_EQ(shown.back(), std::pair(level().getScore(), 0));
}

TEST_F(Defeat, TheBombBlowsTheTargetsAway) {
    game.useStage(brick(1, 5) + brick(3, 5, kGridBlue) + brick(4, 5, kGridBlue) + kCornerBrick, 1,
                  "-1;0;5,1|2,2");
    game.launchIntoLevel(1);
    ASSERT_TRUE(opens<FuhuoLayer>());
    tapButton(FuhuoLayer::kBombButtonTag);
    ASSERT_TRUE(game.runUntil([] { return level().hasWon(); }));
    // Bricks taken by the bomb count towards the goals too; otherwise the level would be won with
    // goals still open on the screen.
    for (const char* item : {"target_2_1", "target_2_2"}) {
        EXPECT_EQ(game.shown(item)->child<BitmapLabel>("BitmapLabel_16")->text(), "0") << item;
    }
}

TEST_F(Defeat, TooFewDiamondsLeadToTheStoreAndBackToTheOffer) {
    // One diamond short of the bomb's price of 30, with the free bomb already used.
    runOutOfTime({{"MyGameDiamonds", 29}, {"zhadanFREE", 1}});
    tapButton(FuhuoLayer::kBombButtonTag);
    game.answerAlert(true);
    ASSERT_TRUE(opens<StoreLayer>());
    EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::LevelStore);
    // The clock and the goal would show through the store's bar.
    EXPECT_FALSE(GameLayerSeam::starBar(view())->isShown());

    tapButton(StoreLayer::kCloseTag);
    game.runFor(1s);
    EXPECT_FALSE(game.shown<StoreLayer>());
    EXPECT_TRUE(GameLayerSeam::starBar(view())->isShown());
    EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::Results);
    tapButton(FuhuoLayer::kCloseBombTag);
    tapButton(FuhuoLayer::kReviveButtonTag);
    EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::Playing);
    // The trip to the store cost nothing and the offer still works: the revive takes 5 of the 29.
    EXPECT_EQ(game.saved("MyGameDiamonds"), 24);
}

TEST_F(Defeat, ANoticeOfAFullDiskLiesOverTheStoreOfTheOffer) {
    harness::FaultyDisk disk;
    game.reopenStore();
    runOutOfTime({{"MyGameDiamonds", 29}, {"zhadanFREE", 1}});
    tapButton(FuhuoLayer::kBombButtonTag);
    game.answerAlert(true);
    ASSERT_TRUE(opens<StoreLayer>());
    disk.fill(game.scratchFolder(), game.store());
    ASSERT_TRUE(game.runUntil([this] { return game.alertText() == tip(3001); }, 2s));
    // Either kind satisfies the search, so its result tells which of the two lies in front. If
    // neither is shown the pointer is null, and the check below fails as well.
    const Node* front = game.findShown(
        [](Node& node) { return dynamic_cast<StoreLayer*>(&node) || dynamic_cast<MyAlertLayout*>(&node); });
    EXPECT_TRUE(dynamic_cast<const MyAlertLayout*>(front));

    game.answerAlert(true);
    game.runFor(1s);
    tapButton(StoreLayer::kCloseTag);
    game.runFor(1s);
    EXPECT_FALSE(game.shown<StoreLayer>());
    EXPECT_TRUE(game.shown<FuhuoLayer>());
}

}  // namespace
