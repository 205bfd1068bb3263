/*
 * Checks what bricks drop, how coins and props are caught, and what each caught prop does to the
 * paddle, the balls and the lives. Coins are dropped from a brick made up at a chosen distance
 * from the paddle, so a test decides what can be caught. Props are either dropped onto the paddle,
 * to take effect as the game steps, or caught outright by `catchProp`. The model holds which
 * effects are running, and effects caught later can end earlier ones.
 */
#include <set>

#include "tests/level/LevelTest.h"

using namespace engine;

namespace {

class Drops : public LevelTest {
protected:
    // The source brick is not part of the board; it only gives the coin its place. The reference
    // is to the newest coin and is good only while the model keeps that coin.
    static const CGameGold& dropCoin(Vec2 fromPaddle) {
        Grid source(level(), model());
        GameDataSeam::makeBrick(source, kGridRed, model().getBar().getPosition() + fromPaddle);
        level().addGold(&source);
        return *model().getCoins().back();
    }
    static float barWidth() { return model().getBar().getBarSize().width; }
};

TEST_F(Drops, ABrickDropsWhatIsAskedItsPresetAnUnlockedPropOrACoin) {
    struct Case {
        bool unlocked;
        // `preset` is written into the brick, `asked` is passed to `addProp`, and kPropNone as
        // `dropped` stands for a coin.
        int preset, asked, dropped;
    };
    // What is asked for beats the preset, the preset beats a random prop, and a coin falls only
    // when none of these applies. The magnet is the one prop unlocked here, so the random draw can
    // give nothing else.
    const Case cases[] = {{false, kPropNone, kPropNone, kPropNone},
                          {false, kPropFireBall, kPropNone, kPropFireBall},
                          {true, kPropNone, kPropNone, kPropMagnet},
                          {true, kPropFireBall, kPropNone, kPropFireBall},
                          {true, kPropFireBall, kPropLongBar, kPropLongBar}};
    for (const Case& drop : cases) {
        enter(brick(3, 9, kGridRed, drop.preset), 1, {{"PropIsCanUse_18", drop.unlocked}});
        level().addProp(&cell(3, 9), drop.asked);
        EXPECT_EQ(model().getProps().empty() ? kPropNone : model().getProps()[0]->getPropId(), drop.dropped);
        EXPECT_EQ(model().getCoins().size(), drop.dropped == kPropNone ? 1u : 0u);
    }
}

TEST_F(Drops, OnePropInFiveIsHarmfulFromLevelTen) {
    for (const auto& [number, share] : {std::pair{9, 0.0}, {10, 0.2}}) {
        enter(kCornerBrick, number, {{"PropIsCanUse_1", 1}, {"PropIsCanUse_7", 1}});
        constexpr int kDraws = 4000;
        std::multiset<int> drawn;
        for (int draw = 0; draw < kDraws; ++draw) drawn.insert(level().randomProp());
        const auto shareOf = [&](int id) { return static_cast<double>(drawn.count(id)) / kDraws; };
        // At level 10 the two harmful props share 20 %, so each should come near 0.1, give or take
        // 0.02, about four standard deviations for 4000 draws. At level 9 the tolerance is 0: not
        // one may appear.
        for (int id : {kPropSlowBall, kPropShortBar}) EXPECT_NEAR(shareOf(id), share / 2, share / 10);
        for (int id : {kPropLongBar, kPropFireBall}) EXPECT_NEAR(shareOf(id), (1 - share) / 2, 0.03);
    }
}

TEST_F(Drops, ALevelDropsAsManyCoinsAsItsNumberAndCountsThoseCaught) {
    enter(kCornerBrick, 3);
    // Level 3 allows three coins, so the fourth is not dropped. Those at 0 and 20 reach the paddle
    // and the one at 200 misses it: 200 gold, where a fourth coin would have made it 300.
    for (float x : {0, 200, 20, 0}) dropCoin({x, 100});
    dropOnPaddle(kPropMagnet);
    // Moved aside so that it is missed; a caught magnet could pull in the coin that is meant to
    // fall past.
    GameDataSeam::shiftSpawn(GameDataSeam::held(model(), *model().getProps()[0]), 200);
    game.runFor(4s);
    EXPECT_EQ(level().getLevelGold(), 200);
    EXPECT_EQ(level().getScore(), 0);
    EXPECT_TRUE(model().getCoins().empty() && model().getProps().empty()) << "what was missed is freed too";
}

TEST_F(Drops, LevelOnesFirstShotBreaksTheBrickThatDropsItsOnlyCoinOntoThePaddle) {
    // A new player's first win should pay, and level 1 has room for one coin: it comes first, straight back
    // down the way the ball went up, while every prop is still locked.
    game.launchIntoLevel(1, {});
    const auto deadBricks = [] {
        // Bricks that have died are still in this list in the step in which the wait ends, so they
        // can be counted.
        return std::ranges::count_if(model().getLiveGrids(),
                                     [](const Grid* grid) { return grid->hasDied(); });
    };
    launchBall();
    ASSERT_TRUE(game.runUntil([&] { return deadBricks() > 0; }, 5s));
    EXPECT_EQ(deadBricks(), 1);
    ASSERT_EQ(model().getCoins().size(), 1u);
    EXPECT_TRUE(model().getProps().empty());
    EXPECT_TRUE(game.runUntil([] { return level().getLevelGold() == 100; }, 5s)) << "the paddle never moved";
}

TEST_F(Drops, TheMagnetPullsCoinsInRangeAndLetsThemFallWhereTheyAre) {
    enter(kCornerBrick, 3);
    catchProp(kPropMagnet);
    // 240 from the paddle, as 144² + 192² = 240². The other coin is 260 away in the same
    // direction, so the magnet's reach ends between the two.
    const CGameGold& near = dropCoin({144, 192});
    const CGameGold& far = dropCoin({156, 208});
    game.step();
    EXPECT_TRUE(near.isPulled());
    EXPECT_FALSE(far.isPulled());

    view().CiTieOver();
    const Vec2 released = near.getDrawPosition();
    game.step();
    // Once released, the coin falls straight down from where the pull had brought it, 3 a frame,
    // with no jump back to its old path.
    EXPECT_EQ(near.getDrawPosition(), (released - Vec2{0, 3}));
}

TEST_F(Drops, ChocolateFreezesThePaddleForASecond) {
    enter(kCornerBrick);
    catchProp(kPropChocolate);
    game.drag(kThumb, kThumb + Vec2{50, 0});
    // Still at its starting x of 240. The same drag after the freeze carries it past 280.
    EXPECT_EQ(model().getBar().getPosition().x, 240);
    game.runFor(1s);
    game.drag(kThumb, kThumb + Vec2{50, 0});
    EXPECT_GT(model().getBar().getPosition().x, 280);
}

TEST_F(Drops, StrawberryBombsTakeLivesAndTheLastOneEndsTheFrame) {
    enter(brick(3, 9));
    catchProp(kPropStrawberryBomb);
    EXPECT_EQ(level().getLives(), 2);

    // Four bombs meet two lives in one frame. Lives stop at 0, and the score of 300 fits three
    // bombs at 100 each: the first one and the two that found a life to take.
    for (int count = 0; count < 4; ++count) dropOnPaddle(kPropStrawberryBomb);
    // Empties the board in the same frame, so that the win and the defeat compete; the defeat has
    // to prevail.
    cell(3, 9).resetGrid();
    game.step();
    EXPECT_EQ(level().getLives(), 0);
    EXPECT_EQ(level().getScore(), 300);
    EXPECT_FALSE(level().hasWon()) << "although the board is clear";
    EXPECT_TRUE(opens<FuhuoLayer>());
}

TEST_F(Drops, PowerUpsCancelEachOtherByTheRules) {
    struct Case {
        std::vector<int> caught;
        float width, speed;
        bool sticky, fire;
    };
    // The plain paddle is 130 wide and the plain ball speed is 400. Catching the same prop twice
    // does not add up: two long bars give 195, not more. A short bar after a long one brings back
    // 130 and not 91.
    const Case cases[] = {
        {{kPropLongBar, kPropLongBar}, 195, 400, false, false},
        {{kPropShortBar}, 91, 400, false, false},
        {{kPropLongBar, kPropShortBar}, 130, 400, false, false},
        {{kPropLongBar, kPropSlowBall, kPropSlowBall}, 195, 200, false, false},
        {{kPropLongBar, kPropSlowBall, kPropStickyBar}, 130, 400, true, false},
        {{kPropStickyBar, kPropSlowBall}, 130, 200, true, false},
        {{kPropStickyBar, kPropFireBall, kPropSafetyLine}, 130, 400, false, true},
        {{kPropFireBall, kPropExtraBalls}, 130, 400, false, false},
    };
    enter(kCornerBrick);
    for (const Case& rule : cases) {
        SCOPED_TRACE(testing::PrintToString(rule.caught));
        // All cases share one level, so each has to start without the effects of the one before.
        // The ball's speed is reset by a call of its own.
        level().clearProps();
        level().propStopChangeBallSpeed();
        for (int id : rule.caught) catchProp(id);
        EXPECT_FLOAT_EQ(barWidth(), rule.width);
        EXPECT_EQ(balls().front()->getBallSpeed(), rule.speed);
        EXPECT_EQ(model().isStickyBarOn(), rule.sticky);
        EXPECT_EQ(model().isFireBallOn(), rule.fire);
    }
}

TEST_F(Drops, TimedPowerUpsRunOut) {
    enter(kCornerBrick);
    // None of these five ends another, so they can all run at once.
    for (int id : {kPropFireBall, kPropSafetyLine, kPropMagnet, kPropLongBar, kPropSlowBall}) catchProp(id);
    const auto running = [] {
        // Each flag adds 1 when it is on.
        return model().isFireBallOn() + model().isBottomLineOn() + model().isMagnetOn() +
               model().isLongBarOn() + model().isSlowBallOn();
    };
    EXPECT_EQ(running(), 5);
    EXPECT_TRUE(game.runUntil([&] { return running() == 0; }));
    EXPECT_EQ(barWidth(), 130);
    EXPECT_EQ(balls().front()->getBallSpeed(), 400);
}

TEST_F(Drops, ExtraBallsFanOutByUpgradeLevelUntilThereAreMoreThanTen) {
    enter(kCornerBrick, 1, {{"propLevel_2", 3}});
    launchBall();
    // A unit vector with unequal parts, so that a mirrored copy can be told from a turned one.
    balls().front()->setDirection({0.6f, 0.8f});
    level().propIncreaseBallNum();
    std::vector<Vec2> directions;
    for (const Ball* ball : balls()) directions.push_back(ball->getDelta());
    EXPECT_EQ(directions, (std::vector<Vec2>{{0.6f, 0.8f}, {-0.6f, 0.8f}, {0.6f, 0.8f}, {-0.6f, -0.8f}}));

    // At this upgrade level each catch adds three balls. With 10 in play it still does, which
    // makes 13; above ten nothing is added.
    for (std::size_t expected : {7, 10, 13, 13}) {
        level().propIncreaseBallNum();
        EXPECT_EQ(balls().size(), expected);
    }
}

TEST_F(Drops, ALifeGoesWithTheLastBallAndBulletsDoNotCount) {
    enter(kCornerBrick);
    launchBall();
    game.runFor(300ms);
    catchProp(kPropExtraBalls);
    catchProp(kPropPetShooting);
    // Two balls are in play, so the first death costs nothing and the second takes a life,
    // although bullets are still flying both times.
    for (int livesLeft : {3, 2}) {
        ASSERT_FALSE(balls(kBallPetBullet).empty());
        balls().front()->markDead();
        game.step(2);
        EXPECT_EQ(level().getLives(), livesLeft);
    }
    EXPECT_TRUE(model().isBallWaiting());
}

TEST_F(Drops, ThePetBreaksBricksWhileTheBallWaitsOnAMovingPaddle) {
    enter(kCornerBrick + brick(4, 0, kGridLong));
    catchProp(kPropPetShooting);
    game.drag(kThumb, kThumb + Vec2{12, 0}, 100ms);
    ASSERT_FALSE(balls(kBallPetBullet).empty());
    EXPECT_GT(balls(kBallPetBullet).front()->getDelta().y, 0.9f);
    // The long brick starts with 3 hit points. The player's ball is still waiting, so only a
    // bullet can have taken one.
    EXPECT_TRUE(game.runUntil([] { return cell(4, 0).getCurHP() < 3; }, 2s));
    EXPECT_TRUE(model().isBallWaiting());
}

}  // namespace
