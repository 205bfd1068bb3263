// What hitting a brick scores and drops.

#include <set>

#include "engine/base/Random.h"
#include "playfield/FieldLook.h"
#include "tests/playfield/FieldTest.h"
#include "tests/support/GameSceneSeam.h"

using namespace engine;

namespace {

// Hits or kills bricks directly instead of flying a ball at them, then reads the score, the coins
// and the props off the scene and the model.
class Bricks : public FieldTest {
protected:
    /// Late levels have room for many coins.
    void playWithCoins(const std::string& bricks, const harness::Save& save = {}) {
        // The first drop is used up here, because the first brick to die would otherwise give the
        // level's power-up and not its own.
        play(bricks, 49, save);
        GameSceneSeam::spendFirstDrop(scene());
    }
};

// For the types that score 100 a hit, each hit but the last also drops a coin, as the last one
// frees the hidden prop. Type 11 has two hit points: the ball needs 2 hits for 200 and 1 coin, a
// bullet of half the power 4 hits for 400 and 3 coins.
TEST_F(Bricks, TakeHitsByTheirTypeAndTheHitter) {
    enum Hitter { kBall, kBullet, kFire };
    const struct {
        int type;
        Hitter hitter;
        int hits;
        int score;
        int coins;
    } cases[] = {{kGridRed, kBall, 1, 100, 0},
                 {11, kBall, 2, 200, 1},
                 {11, kBullet, 4, 400, 3},
                 {14, kFire, 1, 300, 0},
                 {18, kBall, 4, 400, 3},
                 {kGridBig, kBall, 12, 1200, 11},
                 {kGridLong, kBall, 3, 300, 2},
                 {kGridGray, kBall, 50, 0, 1},
                 {kGridGrayWide, kBullet, 50, 0, 1},
                 {kGridGrayTaller, kFire, 1, 100, 1}};
    // A hidden prop keeps chance out of the count of coins.
    std::string stage;
    // Five bricks to a line, 3 columns and 4 rows apart, which is just the size of the big one.
    // Case 7 goes to column 6, row 4.
    for (int i = 0; i < std::ssize(cases); ++i)
        stage += brickAt(i % 5 * 3, i / 5 * 4, cases[i].type, kPropMagnet);
    playWithCoins(stage);

    for (int i = 0; i < std::ssize(cases); ++i) {
        SCOPED_TRACE(i);
        Grid& hit = brick(i % 5 * 3, i / 5 * 4);
        GameSceneSeam::clearScore(scene());
        model().clearGolds();
        ball().setAttackPower(cases[i].hitter == kBullet ? 0.5f : 1);
        int hits = 0;
        // The limit of 100 makes a brick that won't die fail the test instead of hanging it.
        for (; !hit.hasDied() && hits < 100; ++hits) hit.gridIsHited(&ball(), cases[i].hitter == kFire);
        // One more hit on the dead brick, which must add neither score nor coins.
        hit.gridIsHited(&ball(), true);
        EXPECT_EQ(hits, cases[i].hits);
        EXPECT_EQ(scene().getScore(), cases[i].score);
        EXPECT_EQ(std::ssize(model().getCoins()), cases[i].coins);
    }
}

TEST_F(Bricks, LeftStandingPayForTheirHitPoints) {
    playWithCoins(brickAt(0, 0, kGridRed, 1) + brickAt(1, 0, 14, 1) + brickAt(2, 0, kGridGray, 1));
    // Column 1 comes twice but pays its 300 once; the gray brick adds nothing to the score.
    for (int column : {0, 1, 2, 1}) brick(column, 0).setVictory();
    EXPECT_EQ(scene().getScore(), 100 + 300);
    EXPECT_EQ(model().getCoins().size(), 1u);
    EXPECT_EQ(model().getProps().size(), 3u);
}

TEST_F(Bricks, DropByTheRoll) {
    playWithCoins(brickAt(0, 0, kGridRed) + brickAt(1, 0, kGridGray), {{"PropIsCanUse_18", 1}});
    std::set<int> rolls;
    for (int seed = 0; seed < 40; ++seed) {
        // The same seed is used twice, here to learn the roll and below to make the game draw it.
        // A roll of 0 gives a prop, 1 to 5 a coin and 6 to 9 nothing, while the gray brick gives
        // nothing on any roll.
        const int roll = Random(seed).below(10);
        rolls.insert(roll);
        for (int column : {0, 1}) {
            model().clearGolds();
            model().clearProps();
            gameRandom() = Random(seed);
            // Called directly, so that one brick can drop again for each seed.
            brick(column, 0).gridIsDead();
            EXPECT_EQ(model().getCoins().size(), column == 0 && roll >= 1 && roll <= 5 ? 1u : 0u) << roll;
            EXPECT_EQ(model().getProps().size(), column == 0 && roll == 0 ? 1u : 0u) << roll;
        }
    }
    EXPECT_EQ(rolls.size(), 10u) << "every roll has been tried";
}

TEST_F(Bricks, TheFirstToDieShowsOffTheLevelsPowerUpAndTheNextItsOwn) {
    play(brickAt(0, 0, kGridRed, kPropShortBar));
    for (const auto& [level, prop] :
         std::map<int, int>{{4, 17}, {5, 12}, {9, 18}, {12, 15}, {15, 1}, {20, 3}, {25, 2}, {30, 7}}) {
        GameSceneSeam::awaitFirstDropOf(scene(), level);
        // On level 4, for example, the first death gives prop 17 and the second the brick's own.
        for (int expected : {prop, int{kPropShortBar}}) {
            brick(0, 0).gridIsDead();
            EXPECT_EQ(model().getProps().back()->getPropId(), expected) << level;
        }
    }
}

TEST_F(Bricks, ACakeLosesItsToppingsAsItIsHit) {
    play(brickAt(6, 5, kGridFirstCake));
    Grid& cake = brick(6, 5);
    cake.setCurHP(10);
    // From 10 hit points each hit takes one, so a topping goes when 7, 5, 3 and 1 are reached.
    for (const std::string toppings : {"1234", "1234", "123", "123", "12", "12", "1", "1", ""}) {
        cake.gridIsHited(&ball(), false);
        std::string shown;
        for (const char* name : {"1", "2", "3", "4"})
            shown += cake.getNode()->findChild(name)->isVisible() ? name : "";
        EXPECT_EQ(shown, toppings) << cake.getCurHP();
    }
}

TEST_F(Bricks, ACakeHoldsStillWithItsFaceAndWincesOnlyWhenHit) {
    play(brickAt(6, 5, kGridFirstCake));
    Grid& cake = brick(6, 5);
    const Node& body = *cake.getNode();
    // The face is the child that carries the same tag as the body.
    const auto* face = body.findChild<Sprite>(body.tag());
    ASSERT_NE(face, nullptr);
    const auto look = [face] { return face->picture().name; };
    const std::string kNormal = "ui/game/bossGrid/dangao002.png";
    const std::string kHurt = "ui/game/bossGrid/dangao003.png";
    const Vec2 place = body.position();

    // A failed assertion leaves only this lambda, not the test, so the checks after a call still
    // run.
    const auto holdsStill = [&](const std::string& expected, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            game.step();
            ASSERT_EQ(body.scaleX(), kFieldArtScale) << frame;
            ASSERT_EQ(body.scaleY(), kFieldArtScale) << frame;
            ASSERT_EQ(look(), expected) << frame;
        }
    };
    holdsStill(kNormal, 8 * 60);
    cake.gridIsHited(&ball(), false);
    EXPECT_EQ(look(), kHurt);
    // The hurt face lasts about a fifth of a second and then gives way to the normal one.
    EXPECT_NEAR(timeUntil([&] { return look() != kHurt; }), 0.2f, 0.03f);
    holdsStill(kNormal, 8 * 60);
    EXPECT_EQ(body.position(), place);
}

TEST_F(Bricks, ABombTakesItsNeighboursAMomentLater) {
    // The gray brick touches the bomb at a corner, while the red one is two columns away and out
    // of reach.
    play(brickAt(5, 5, kGridBomb) + brickAt(6, 6, kGridGray) + brickAt(7, 5, kGridRed));
    brick(5, 5).gridIsHited(&ball(), false);
    EXPECT_NEAR(timeUntil([] { return brick(6, 6).hasDied(); }), 0.2f, 0.02f);
    EXPECT_FALSE(brick(7, 5).hasDied());
}

TEST_F(Bricks, ABombThatWinsTheLevelBoomsButTouchesNoDeletedBrick) {
    // The bomb is the only brick, so hitting it wins the level while its blast is still to come;
    // the second that follows takes in that moment.
    playExactly(brickAt(5, 5, kGridBomb));
    brick(5, 5).gridIsHited(&ball(), false);
    game.runFor(1s);
    EXPECT_TRUE(scene().hasWon());
    EXPECT_EQ(timesPlayed(ManageMusic::soundZhadan), 1);
}

/// The grid hangs from the top of the screen, far above the paddle on a tall one.
class BricksOnAScreen : public Bricks, public testing::WithParamInterface<Size> {};

INSTANTIATE_TEST_SUITE_P(, BricksOnAScreen, testing::ValuesIn(harness::kScreens), harness::screenName);

TEST_P(BricksOnAScreen, MovingOnesTurnOnceAtEachEdgeOfTheGrid) {
    game.framePixels = GetParam();
    play(brickAt(1, 5, kGridMoverAcross) + brickAt(5, 17, kGridMoverUpDown));
    // Naming the base class bypasses any override in MoveGrid. The box then grows by the brick's
    // place in each frame, until it covers the whole path.
    Rect across = model().getMoveGrids()[0]->Grid::getBoundingBox();
    Rect upDown = model().getMoveGrids()[1]->Grid::getBoundingBox();
    for (const MoveGrid* mover : model().getMoveGrids())
        GameDataSeam::held(model(), *mover).setAct(ball().getTag());
    for (int frame = 0; frame < 700; ++frame) {
        game.step();
        across = across.united(model().getMoveGrids()[0]->Grid::getBoundingBox());
        upDown = upDown.united(model().getMoveGrids()[1]->Grid::getBoundingBox());
    }
    const Vec2 grid{model().getGridBeginX(), model().getGridBeginY()};
    // The grid is 15 columns of 32 by 20 rows of 23, or 480 by 460. Turning early would leave the
    // path short of that and turning late would take it beyond.
    EXPECT_THAT((Vec2{across.x, across.right()}), IsNear(Vec2{grid.x, grid.x + 480}, 2));
    EXPECT_THAT((Vec2{upDown.y, upDown.top()}), IsNear(Vec2{grid.y, grid.y + 460}, 2));
}

TEST_F(Bricks, HangFromTheTopOfATallScreenWhileThePaddleStaysInTheDesignBox) {
    game.framePixels = {480, 960};
    play(brickAt(0, 0, kGridBig));
    // The big brick is 96 by 92, so its centre lies 48 and 46 from the grid's lower left corner,
    // which is at height 410 on this screen.
    EXPECT_THAT(brick(0, 0).getCenter(), IsNear(Vec2{48, 410 + 46}, 0.01f));
    EXPECT_NEAR(brick(14, 19).getBoundingBox().top(), 870, 0.01f);
    // The last cell, column 14 of row 19: 19 * 15 + 14.
    EXPECT_EQ(model().getWithinGridIndex({479, 869}), 299);
    EXPECT_THAT(ball().getNode()->position(), IsNear(Vec2{240, 236.88f}, 0.01f));
}

}  // namespace
