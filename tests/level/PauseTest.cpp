/*
 * Checks that a pause freezes a running level and that neither pausing nor leaving the app can
 * upset the start, the win or the defeat of a level. The tests enter a level through the helpers
 * of LevelTest, pause it by the button, the back key or a trip to the background, and then look at
 * the clock, the current layer and the saved values. Two of them keep trying all three ways with
 * pesterUntil() while the level comes to its end.
 */
#include "core/TopLayout.h"
#include "playfield/FieldLook.h"
#include "tests/engine/Pixels.h"
#include "tests/level/LevelTest.h"
#include "tests/support/GameSceneSeam.h"

using namespace engine;

namespace {

class Pause : public LevelTest {
protected:
    void pressPause() { game.tap(GameLayerSeam::pauseBtn(view())); }
    // No frame runs between the two calls, so the game gets both before its next step.
    static void visitBackground() {
        native::nativePause();
        native::nativeResume();
    }

    /// Tries every way of pausing ten times a second, and continues whenever one works.
    bool pesterUntil(const std::function<bool()>& done) {
        // The 600 rounds of 100 ms make at least a minute of game time, and each pause that works
        // adds a second. A caller that expects false therefore checks that the condition stayed
        // unmet all that time.
        for (int round = 0; round < 600 && !done(); ++round) {
            if (round % 3 == 0) native::nativeBack();
            if (round % 3 == 1) visitBackground();
            // The currency bar covers the pause button, and leads to the store.
            if (round % 3 == 2 && !game.shown<TopLayout>()) pressPause();
            if (game.shown<PauseLayer>()) {
                // A pause popup may come up only while the level is undecided; after a win or a
                // defeat it would get in the way of the results.
                EXPECT_FALSE(level().hasEnded());
                game.runFor(1s);
                tapButton(PauseLayer::kContinueButtonTag);
            }
            game.runFor(100ms);
        }
        return done();
    }
};

TEST_F(Pause, HoldsBallAndClockAndContinuesAtNormalSpeed) {
    enter(kCornerBrick);
    // Unlike launchBall(), this leaves no finger on the screen, so slow motion sets in. The pause
    // then begins below normal speed, and continuing must bring back a scale of 1 and not the slow
    // one.
    game.tap(kThumb);
    ASSERT_TRUE(game.runUntil([] { return level().getTimeScale() < 1; }));
    pressPause();
    const Node& ball = *balls().front()->getNode();
    const Vec2 place = ball.position();
    const int seconds = level().getRemainingTime();
    game.runFor(3s);
    EXPECT_EQ(ball.position(), place);
    EXPECT_EQ(level().getRemainingTime(), seconds);

    tapButton(PauseLayer::kContinueButtonTag);
    EXPECT_FALSE(game.shown<PauseLayer>());
    EXPECT_EQ(director().timeScale(), 1);
    game.step();
    EXPECT_NE(ball.position(), place);
}

/// The light of the frame in a square about the middle of the node, whose units are the frame's pixels.
int lightAround(const Bitmap& frame, const Node& node) {
    // Takes in 12 pixels on each side of the middle, about 25 by 25. Nothing cuts the square to
    // the frame, so the node must stand at least that far from its edges.
    constexpr int kReach = 12;
    const Vec2 middle = node.toWorld(node.box().center());
    int light = 0;
    for (int row = frame.height - static_cast<int>(middle.y) - kReach;
         row <= frame.height - middle.y + kReach; ++row) {
        for (int column = static_cast<int>(middle.x) - kReach; column <= middle.x + kReach; ++column) {
            const Color pixel = pixelAt(frame, column, row);
            light += pixel.r + pixel.g + pixel.b;
        }
    }
    return light;
}

TEST_F(Pause, TheDimCoversTheHeroThePetAndThePetShotsButton) {
    enter(kCornerBrick);
    // Brings up the pet shots button, which has to be on the screen to be measured.
    view().setZiDanVisable(true);
    game.runFor(1s);
    // The pause's dim backdrop lies over the whole field, whatever its popup leaves uncovered.
    const std::pair<const Node*, const char*> shown[] = {
        {GameLayerSeam::roleArmature(view()), "hero"},
        {view().getPetArmature(), "pet"},
        {view().getHudRoot()->child(hudTag::kBulletButton), "pet shots"}};
    const Bitmap playing = game.capture();
    pressPause();
    ASSERT_TRUE(game.runUntil([this] { return game.shown<PauseLayer>() != nullptr; }));
    game.runFor(1s);
    const Bitmap paused = game.capture();
    for (const auto& [node, what] : shown) {
        // The light must fall below six tenths: a square that sums to 1000 while playing may reach
        // 599 at most. Multiplying first keeps the integer division from turning the factor into
        // zero.
        EXPECT_LT(lightAround(paused, *node), lightAround(playing, *node) * 6 / 10) << what;
    }
}

TEST_F(Pause, NineTenthsOfTheSpeedIsStillSlowMotion) {
    enter(kCornerBrick);
    // The limit itself counts as slow: 0.9 still shows the slow motion layer, and 0.91 no longer
    // does.
    for (const auto& [scale, normal] : {std::pair{0.2f, false}, {0.9f, false}, {0.91f, true}, {1.0f, true}}) {
        level().setTimeScale(scale);
        EXPECT_EQ(level().isAtNormalSpeed(), normal) << scale;
        EXPECT_EQ(GameLayerSeam::slowMotionLayer(view())->isShown(), !normal) << scale;
        EXPECT_EQ(director().timeScale(), scale);
    }
}

TEST_F(Pause, TheFrameLoopTimesItsStepsOnlyInAVerboseLog) {
    enter(kCornerBrick);
    game.step();
    // The same step is run before and after the switch, so the lines found below can come only
    // from the verbose log.
    EXPECT_FALSE(game.logged("BALLTIME"));
    setVerboseLog(true);
    game.step();
    for (const char* step : {"BALLTIME : ", "GRIDBALLTIME : ", "GOLDTIME : ", "PROPTIME : ", "gridTIME : "}) {
        EXPECT_TRUE(game.logged(step)) << step;
    }
}

TEST_F(Pause, ReplayAndExitLeadToTheMapOfTheLevel) {
    enter(kCornerBrick, 12);
    pressPause();
    tapButton(PauseLayer::kReplayButtonTag);
    // Replay goes through the map and its popup rather than straight back into the level, so the
    // player pays again.
    EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::LeavingLevel);
    ASSERT_TRUE(opens<TaskLayer>());
    EXPECT_EQ(game.textOf(TaskLayer::kLevelLabelTag), "12");

    game.startLevel();
    // Two starts have been paid for, one on entering and one for the replay: 20 - 2 = 18.
    EXPECT_EQ(game.saved("Tili"), 18);
    pressPause();
    tapButton(PauseLayer::kExitButtonTag);
    EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::Pause) << "until the map takes over";
    EXPECT_TRUE(reachesMap());
    EXPECT_FALSE(game.shown<TaskLayer>());
}

TEST_F(Pause, TheSwitchesShowAndSaveTheSoundSettings) {
    enter(kCornerBrick);
    pressPause();
    const std::pair<int, const char*> switches[] = {{PauseLayer::kMusicSwitchTag, "musicIsPlaying"},
                                                    {PauseLayer::kEffectSwitchTag, "effectIsPlaying"}};
    for (const auto& [tag, key] : switches) {
        // Both settings start out on, so the first tap turns one off and the second turns it on
        // again.
        for (bool on : {false, true}) {
            tapButton(tag);
            EXPECT_EQ(game.saved(key), on);
            EXPECT_EQ(game.shown<Button>(tag)->isBright(), on);
        }
    }
    // Four taps give three clicks: music off, music on and effects off are heard, and the tap that
    // turns the effects on is not.
    EXPECT_EQ(game.audio.timesPlayed(ManageMusic::soundKaiguan), 3)
        << "the click comes before the effects are on";
    EXPECT_EQ(game.audio.music, ManageMusic::soundGameBGM);
    EXPECT_TRUE(game.audio.isMusicPlaying());
}

TEST_F(Pause, DuringTheFadeOrTheBannerOnlyPutsTheStartOff) {
    game.useStage(kCornerBrick);
    // The first moment falls in the fade and the second in the banner.
    for (auto moment : {100ms, 2000ms}) {
        enterUntilFade();
        game.runFor(moment);
        visitBackground();
        game.runFor(5s);
        tapButton(PauseLayer::kContinueButtonTag);
        // This tap must not launch the ball, since the start was only put off and the banner still
        // has time to run.
        game.tap(kThumb);
        EXPECT_TRUE(model().isBallWaiting()) << "the banner has not gone yet";

        // Completes 3.5 seconds of unpaused time: 3400 ms after the pause in the fade, 1500 ms
        // after the one in the banner. The five seconds spent paused do not count, and the clock
        // still stands at its full 120.
        game.runFor(3500ms - moment);
        EXPECT_EQ(level().getRemainingTime(), 120);
        launchBall();
        EXPECT_FALSE(model().isBallWaiting());
        game.runFor(1s);
        EXPECT_EQ(level().getRemainingTime(), 119);
    }
}

TEST_F(Pause, NothingKeepsALaserInTheLastSecondFromWinningOnce) {
    enter(kCornerBrick, 1, {{"MyGameGolds", 0}});
    launchBall();
    level().addplayerGold(1000);
    // The time is up just as the laser is fired at the last brick, so a win and a defeat are both
    // at hand. The win has to prevail, whatever pauses fall in between.
    GameSceneSeam::runOutOfTime(level());
    view().playJiGuang();
    ASSERT_TRUE(pesterUntil([this] { return game.shown<JiesuanLayer>() != nullptr; }));
    const int paid = game.saved("MyGameGolds");
    EXPECT_GE(paid, 1000);
    // Here false is the wanted answer: no attempt may leave the results. The gold is compared
    // again afterwards, because a second win would pay it twice.
    EXPECT_FALSE(pesterUntil([] { return hub()->getCurrentLayer() != CurrentLayerTag::Results; }));
    EXPECT_EQ(game.saved("MyGameGolds"), paid);
    EXPECT_EQ(game.audio.timesPlayed(ManageMusic::soundDefeat), 0);
}

TEST_F(Pause, NothingInterruptsADefeat) {
    game.useStage(kCornerBrick, 3);
    game.launchIntoLevel(1);
    // The pauses may delay the defeat but not prevent it: the revive popup has to come up within
    // the rounds.
    ASSERT_TRUE(pesterUntil([this] { return game.shown<FuhuoLayer>() != nullptr; }));
    // Once it is up, none of the three ways may replace it, and the defeat must not be played a
    // second time.
    EXPECT_FALSE(pesterUntil([] { return hub()->getCurrentLayer() != CurrentLayerTag::Revive; }));
    EXPECT_EQ(game.audio.timesPlayed(ManageMusic::soundDefeat), 1);
}

}  // namespace
