// The timers of the power-ups, and the panel that sells some of them.

#include "core/TopLayout.h"
#include "tests/playfield/FieldTest.h"
#include "tests/support/GameSceneSeam.h"

using namespace engine;

namespace {

// Reads the paddle's width from the model and its sprite's scale from the view, so a case can
// require that both have changed.
class PowerUps : public FieldTest {
protected:
    static float barWidth() { return model().getBar().getBarSize().width; }
    static float barBodyScale() { return GameLayerSeam::barBodySprite(view())->scaleX(); }
};

// Each effect is set to last 3 s, caught, run for 2 s and caught again. It must then end 3 s after
// the second catch: a timer kept from the first would end it after 1 s, and times added up would
// give 4 s. An effect that never came on fails too, since its time would be about 0.
TEST_F(PowerUps, EachLastsItsTimeFromTheLatestCatch) {
    play();
    const struct {
        PropId prop;
        std::function<bool()> isOn;
    } cases[] = {
        {kPropLongBar, [] { return barWidth() == 195 && barBodyScale() == 1.5f; }},
        {kPropShortBar, [] { return barWidth() < 130 && barBodyScale() == 0.7f; }},
        {kPropSafetyLine, [] { return GameLayerSeam::bottomLineImage(view())->isShown(); }},
        {kPropFireBall, [] { return !ball().getNode()->children().empty(); }},
        {kPropStickyBar, [&] { return game.shownAnimation("citieTX") != nullptr; }},
        {kPropPetShooting, [] { return view().getPetArmature()->movementIndex() == 1; }},
        {kPropSlowBall, [] { return ball().getBallSpeed() == 200; }},
        {kPropMagnet, [&] { return game.shownAnimation("xiTX") != nullptr; }},
    };
    // The cases share one field. Each waits until its effect has ended, so the long paddle is gone
    // before the short one is caught.
    for (const auto& effect : cases) {
        SCOPED_TRACE(effect.prop);
        GameDataSeam::letPowerUpLast(model(), effect.prop, 3);
        model().addProps(effect.prop);
        game.runFor(2s);
        model().addProps(effect.prop);
        EXPECT_NEAR(timeUntil(std::not_fn(effect.isOn)), 3, 0.05f);
    }
    EXPECT_FALSE(model().isLongBarOn() || model().isShortBarOn() || model().isBottomLineOn() ||
                 model().isFireBallOn() || model().isStickyBarOn() || model().isSlowBallOn() ||
                 model().isMagnetOn());
}

// Long followed by short gives the normal paddle, width 130 and scale 1, not a short one. The next
// short catch must then last its own 5 s. No time passes between the catches, so a timer left over
// from the long paddle would be due after 2 s and could cut it short.
TEST_F(PowerUps, OppositesEndEachOtherAndLeaveNoTimerBehind) {
    play();
    GameDataSeam::letPowerUpLast(model(), kPropLongBar, 2);
    GameDataSeam::letPowerUpLast(model(), kPropShortBar, 5);
    model().addProps(kPropLongBar);
    model().addProps(kPropShortBar);
    EXPECT_EQ(barWidth(), 130);
    EXPECT_EQ(barBodyScale(), 1);
    model().addProps(kPropShortBar);
    EXPECT_NEAR(timeUntil([] { return barWidth() == 130; }), 5, 0.05f);

    view().changeZhongli(5, true);
    game.step();
    EXPECT_TRUE(GameLayerSeam::zhongliImage(view())->isShown());
    view().changeZhongli(5, false);
    game.step();
    EXPECT_FALSE(GameLayerSeam::zhongliImage(view())->isShown());
}

TEST_F(PowerUps, ThePetFiresAtOnceAndThenAtItsInterval) {
    play();
    // For the pet this value also spaces the shots: with 1 s they come at 0, 1, 2 and 3 s, which
    // makes the four sounds counted below.
    GameDataSeam::letPowerUpLast(model(), kPropPetShooting, 1);
    model().addProps(kPropPetShooting);
    EXPECT_EQ(timesPlayed(ManageMusic::soundZidan), 1);
    game.runFor(3s);
    EXPECT_EQ(timesPlayed(ManageMusic::soundZidan), 4);
}

TEST_F(PowerUps, MangosFireBallLastsTwiceAsLongAndExtraBallsPutItOut) {
    play();
    hub()->setCurrentRole(6);
    // With role 6 chosen, the 2 s asked for here become 4 s.
    model().setFireBall(2);
    EXPECT_NEAR(timeUntil([] { return !model().isFireBallOn(); }), 4, 0.05f);
    model().setFireBall(2);
    // Extra balls end the fire ball within the call, as the check follows without a step.
    model().addProps(kPropExtraBalls);
    EXPECT_FALSE(model().isFireBallOn());
}

TEST_F(PowerUps, CatchingScoresMoreForAHarmfulOneAndACoinCountsWhenItArrives) {
    play(brickAt(7, 0, kGridRed));
    // The scores are running totals: 100 for the magnet, then 300 more for the slow ball, 400
    // together.
    for (const auto& [prop, score] : {std::pair{kPropMagnet, 100}, {kPropSlowBall, 400}}) {
        scene().addProp(&brick(7, 0), prop);
        game.runFor(1s);
        EXPECT_EQ(scene().getScore(), score);
    }
    scene().addGold(&brick(7, 0));
    ASSERT_TRUE(game.runUntil([&] { return timesPlayed(ManageMusic::soundJinbiOgg) > 0; }));
    // The time runs from the coin's sound. The level's gold rises only about 0.76 s later, and the
    // score stays at the 400 reached above.
    EXPECT_NEAR(timeUntil([] { return scene().getLevelGold() > 0; }), 0.76f, 0.06f);
    EXPECT_EQ(game.textOf(1173), "100");
    EXPECT_EQ(scene().getScore(), 400);
}

// Plays a level of one big brick with a known number of diamonds and works the panel by taps.
class Purchase : public PowerUps {
protected:
    // The values count on from the first, so kBullets is 12907. They serve both as the tags of the
    // offers on screen and as the argument of BuyProp, so their order must not change.
    enum Offer { kLongBar = 12904, kFireBall, kLaser, kBullets };

    void playWithDiamonds(int diamonds) {
        play(brickAt(3, 3, kGridBig));
        // Only the difference is booked, so the player ends with exactly this many diamonds
        // whatever he held before.
        hub()->changePlayerDiamond(diamonds - hub()->getDiamonds(), false);
    }
    void togglePanel() {
        game.tap(view().getBuyPropToggle());
        // Longer than the 0.1875 s the panel needs for a full swing, so it is at rest when the
        // next tap comes.
        game.runFor(300ms);
    }
    // The panel has to be closed beforehand, because the toggle would otherwise close it and leave
    // no offer to tap.
    void buy(Offer offer) {
        togglePanel();
        game.tap(game.shown(offer));
    }
};

TEST_F(Purchase, TheOpenPanelFreezesTheFieldAndItsTimers) {
    playWithDiamonds(0);
    throwBall({240, 200}, {1, 2});
    model().setFireBall(1);
    togglePanel();
    const Vec2 frozenAt = ball().getNode()->position();
    // The drag takes 3 s, longer than the fire ball set to 1 s, so a timer that ran on would have
    // put it out by now. It also shows that the paddle does not follow the finger.
    game.drag({50, 600}, {150, 600}, 3s);
    EXPECT_EQ(ball().getNode()->position(), frozenAt);
    EXPECT_EQ(model().getBar().getPosition().x, 240);
    EXPECT_TRUE(model().isFireBallOn() && scene().getTopLayout()->isShown());

    togglePanel();
    // The ball has moved already, because closing the panel includes 300 ms of running time.
    EXPECT_NE(ball().getNode()->position(), frozenAt);
    EXPECT_FALSE(scene().getTopLayout()->isShown() || GameLayerSeam::dimLayer(view())->isShown());
    EXPECT_GE(GameLayerSeam::buyPropPanel(view())->boundingBox().x, 480);
}

// The pace is 480 degrees a second: a full swing of 90 degrees takes 90 / 480 = 0.1875 s.
TEST_F(Purchase, ThePanelSwingsAtItsPaceAndTurnsBackFromWhereItIs) {
    playWithDiamonds(0);
    const Button* panel = GameLayerSeam::buyPropPanel(view());
    game.tap(view().getBuyPropToggle());
    EXPECT_NEAR(timeUntil([panel] { return panel->rotation() == 0; }), 0.1875f, 1 / 60.0f);
    // Open, it keeps clear of the screen's edge.
    EXPECT_LE(panel->worldTransform().apply(panel->box()).right(), hub()->getVisibleSize().width - 8);
    game.tap(view().getBuyPropToggle());
    // At 60 steps a second, six steps close the panel by about 48 degrees, well between its two
    // ends. The way back should then take 48 / 480 = 0.1 s instead of a whole swing.
    game.step(6);
    const float reached = panel->rotation();
    ASSERT_TRUE(reached > 30 && reached < 70) << reached;
    // Opening again halfway, it swings back only the way it has come.
    game.tap(view().getBuyPropToggle());
    EXPECT_NEAR(timeUntil([panel] { return panel->rotation() == 0; }), reached / 480, 1 / 60.0f);
}

// The offers cost 20, 30, 10 and 50, and each case pays from what the one before has left: 110,
// 90, 60, 50, 0. The laser has to come last because it wins the level.
TEST_F(Purchase, EachOfferIsPaidOnceAndApplied) {
    playWithDiamonds(110);
    const struct {
        Offer offer;
        int diamondsLeft;
        std::function<bool()> isApplied;
    } cases[] = {
        {kLongBar, 90, [] { return barWidth() == 195; }},
        {kFireBall, 60, [] { return model().isFireBallOn(); }},
        {kBullets, 50, [] { return GameLayerSeam::isChongwuSheji(view()) && !model().isBallWaiting(); }},
        {kLaser, 0, [] { return scene().isBlastRunning(); }}};
    for (const auto& purchase : cases) {
        SCOPED_TRACE(purchase.offer);
        buy(purchase.offer);
        // A second tap on the same offer right after the purchase must not take its price again.
        game.tap(GameLayerSeam::offerButton(view(), purchase.offer));
        game.runFor(300ms);
        EXPECT_EQ(hub()->getDiamonds(), purchase.diamondsLeft);
        EXPECT_TRUE(purchase.isApplied());
    }
    EXPECT_TRUE(game.runUntil([] { return scene().hasWon(); }, 6s));
}

// The short paddle is running when the long one is bought. The purchase does not cancel out to the
// normal width as two catches would, and no timer ends it within the minute.
TEST_F(Purchase, TheBoughtPaddleIsLongForGoodWhateverWasRunning) {
    playWithDiamonds(20);
    model().addProps(kPropShortBar);
    buy(kLongBar);
    game.runFor(60s);
    EXPECT_EQ(barWidth(), 195);
    EXPECT_EQ(barBodyScale(), 1.5f);
}

TEST_F(Purchase, TooFewDiamondsOfferTheStoreAndCostNothing) {
    playWithDiamonds(9);
    togglePanel();
    // The bullets cost 10, one more than the player has. The refusal comes first because accepting
    // leads away to the store, and the panel stays open between the two rounds.
    for (bool toStore : {false, true}) {
        game.tap(game.shown(kBullets));
        game.runFor(1200ms);
        EXPECT_EQ(game.alertText(), harness::tip(1104));
        game.answerAlert(toStore);
        EXPECT_EQ(hub()->getCurrentLayer() == CurrentLayerTag::LevelStore, toStore);
        EXPECT_TRUE(scene().isGamePaused());
    }
    EXPECT_EQ(hub()->getDiamonds(), 9);
}

TEST_F(Purchase, ALaserBoughtAsTheLastBallGoesStillWins) {
    playWithDiamonds(50);
    togglePanel();
    GameSceneSeam::leaveLastLife(scene());
    ball().markDead();
    // The direct call leaves no step between the death of the last ball and the purchase. The
    // blast must count as running at once, so that the level waits for it before it ends.
    view().BuyProp(kLaser);
    EXPECT_TRUE(scene().isBlastRunning()) << "before its animation has started";
    ASSERT_TRUE(game.runUntil([] { return scene().hasEnded(); }, 6s));
    EXPECT_TRUE(scene().hasWon());
}

TEST_F(Purchase, ALaserWaitsBehindThePausePopup) {
    playWithDiamonds(50);
    buy(kLaser);
    game.runFor(300ms);
    game.tap(GameLayerSeam::pauseBtn(view()));
    // The pause is longer than the 6 s the laser is given to win afterwards, so a blast that went
    // on behind the popup would have destroyed the brick.
    game.runFor(10s);
    EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::Pause);
    EXPECT_FALSE(brick(3, 3).hasDied());
    game.tap(game.shown(627));
    EXPECT_TRUE(game.runUntil([] { return scene().hasWon(); }, 6s));
}

}  // namespace
