// What a player relies on without thinking about it: the ball stays in, keeps moving and bounces true.

#include "engine/base/Random.h"
#include "tests/playfield/FieldTest.h"

using namespace engine;

namespace {

/// How far into something solid a ball may be seen.
constexpr float kSkin = 1.5f;

// Throws balls from chosen or random places and checks the outcome after a number of frames. The
// random tests put the shot or frame number into the failure message, which together with the
// fixed seed is enough to find the same case again.
class BallFeel : public FieldTest {
protected:
    // Both columns are included, so 2 to 12 gives eleven bricks and leaves two columns free at
    // each side; the defaults fill all fifteen.
    static std::string rowOf(int type, int row, int firstColumn = 0, int lastColumn = 14) {
        std::string bricks;
        for (int column = firstColumn; column <= lastColumn; ++column) bricks += brickAt(column, row, type);
        return bricks;
    }

    // For tests that hit the same bricks for thousands of frames and need them to stay. Call it
    // after play(), as it changes the bricks that are live at that moment.
    static void makeBricksLast() {
        for (Grid* live : GameDataSeam::held(model(), model().getLiveGrids())) live->setCurHP(1'000'000);
    }

    // Clamping the centre to the box gives the nearest point of the box. The result is negative
    // while the two are apart, 1 when the centre is one unit nearer than the radius, and the full
    // radius once the centre is inside, so it can't grow beyond that.
    static float depthIn(const Rect& box) {
        const Vec2 center = ball().getNode()->position();
        const Vec2 nearest{std::clamp(center.x, box.x, box.right()), std::clamp(center.y, box.y, box.top())};
        return field::kBallRadius - center.distance(nearest);
    }

    // Reports the first thing wrong: a wall, then a brick, then a halt. The bottom is not looked
    // at, so a test that must keep the ball up checks its height itself.
    static testing::AssertionResult ballIsSound(float skin = kSkin) {
        const Vec2 center = ball().getNode()->position();
        const auto failure = [&] {
            return testing::AssertionFailure() << center.x << ", " << center.y << ": ";
        };
        // The least distance between the centre and a side of the field. A larger skin makes it
        // smaller, which lets the ball be seen deeper in the wall.
        const float reach = field::kBallRadius + field::kWallInset - skin;
        if (center.x < field::left() + reach || center.x > field::right() - reach ||
            center.y > field::top() + 10 - field::kBallRadius + skin) {
            return failure() << "in a wall";
        }
        for (const Grid* live : model().getLiveGrids()) {
            if (live->gridIsValid() && depthIn(live->getBoundingBox()) > skin)
                return failure() << "in a brick";
        }
        // The speed is compared with 1 and not with 0, so a ball that merely creeps counts as
        // stopped too.
        if (velocityOf(ball()).length() < 1) return failure() << "stopped";
        return testing::AssertionSuccess();
    }

    Vec2 anyDirection() {
        const float angle = radians(random.between(0, 360));
        return {std::cos(angle), std::sin(angle)};
    }

    // The seed is fixed, so a test draws the same shots on each run. Adding or removing a draw
    // shifts all those after it.
    Random random{7};
};

/// The field is pinned to the top of the screen and the paddle to the design box, so the walls differ.
class BallFeelOnAScreen : public BallFeel, public testing::WithParamInterface<Size> {
protected:
    // The frame has to be set before the level is started, or the level would be laid out for
    // another screen.
    void play(const std::string& bricks) {
        game.framePixels = GetParam();
        BallFeel::play(bricks);
    }
    /// From the lower left corner of the grid.
    static Vec2 inGrid(float x, float y) {
        return {model().getGridBeginX() + x, model().getGridBeginY() + y};
    }
};

INSTANTIATE_TEST_SUITE_P(, BallFeelOnAScreen, testing::ValuesIn(harness::kScreens), harness::screenName);

TEST_P(BallFeelOnAScreen, AFlatRowIsAMirrorAtEverySeam) {
    play(rowOf(kGridGray, 8));
    makeBricksLast();
    // The left edge of column 7 is the seam with column 6, and the shots are aimed around it.
    const Rect row = brick(7, 8).getBoundingBox();
    for (int shot = 0; shot < 1500; ++shot) {
        // With 1 the ball rises against the underside of the row, with -1 it falls on its top.
        const float side = shot % 2 == 0 ? 1 : -1;
        const float angle = radians(random.between(-75, 75));
        const Vec2 direction{std::sin(angle), side * std::cos(angle)};
        // Most shots land within a hair of a seam.
        const float x = row.x + random.between(-1, 1) * (shot % 3 == 0 ? 32 : 2);
        // Where the centre of the ball is at the moment of touching: half a brick and one radius
        // from the middle of the row, on the side it comes from.
        const Vec2 contact{x, row.center().y - side * (row.height / 2 + field::kBallRadius)};
        // Twelve frames are a fifth of a second, so even the slowest ball, at 200, covers 40 units
        // and has met the row from at most 30 away.
        throwBall(contact - direction * random.between(20, 30), direction, random.between(200, 600));
        game.step(12);
        // Only the vertical part may turn round. A ball that caught the corner of a brick at the
        // seam would have its sideways part changed as well.
        ASSERT_THAT(velocityOf(ball()).normalized(), IsNear(Vec2{direction.x, -direction.y}, 0.01f)) << shot;
    }
}

TEST_F(BallFeel, BricksThatBreakAreAMirrorToo) {
    std::string wall;
    for (int row = 2; row < 18; ++row) wall += rowOf(kGridGreen, row);
    play(wall);
    // Goes from the lowest row upwards, since the ball comes from below and can only reach the
    // lowest row left.
    for (int row = 2; row < 18; ++row) {
        for (int column : {3, 7, 11}) {
            const Rect box = brick(column, row).getBoundingBox();
            const Vec2 direction = Vec2{random.between(-1, 1), 1}.normalized();
            const Vec2 contact{box.x + random.between(-3, 3), box.y - field::kBallRadius};
            // At 600 the five frames cover 50 units: 20 or a little more to the brick, and the
            // rest back down.
            throwBall(contact - direction * 20, direction, 600);
            game.step(5);
            ASSERT_THAT(velocityOf(ball()).normalized(), IsNear(Vec2{direction.x, -direction.y}, 0.01f))
                << row;
        }
        // Clears what is left of this row, so that the next one up is open to the ball.
        for (int column = 0; column < field::kColumns; ++column)
            brick(column, row).setGridDead(kDeadOrdinary);
        game.step();
    }
}

TEST_P(BallFeelOnAScreen, AtTopSpeedItStaysOutOfWallsAndBricksAndNeverStops) {
    // Row 0 is a closed floor that keeps the ball up among the bricks, so the paddle plays no
    // part.
    play(rowOf(kGridGray, 0) + rowOf(kGridGray, 6, 2, 12) + brickAt(0, 10, 20) + brickAt(4, 10, 16) +
         brickAt(6, 10, 16) + brickAt(8, 12, 17) + brickAt(10, 13, 18) + brickAt(13, 9, 11) +
         brickAt(7, 18, 27));
    makeBricksLast();
    for (int shot = 0; shot < 40; ++shot) {
        // The two heights lie in the open, one between rows 0 and 6 and the other above row 13.
        throwBall(inGrid(random.between(40, 440), shot % 2 == 0 ? 80.0f : 380.0f), anyDirection(),
                  Ball::kTopSpeed);
        for (int frame = 0; frame < 600; ++frame) {
            game.step();
            ASSERT_TRUE(ballIsSound()) << "shot " << shot << ", frame " << frame;
            // A ball that passes right through the floor between two frames is never seen inside a
            // brick; only its height gives it away.
            ASSERT_GT(ball().getNode()->y(), brick(0, 0).getCenter().y);
        }
    }
}

TEST_P(BallFeelOnAScreen, MonstersAndMovingBricksCannotPressItIntoAnything) {
    // Rows 0 and 8 shut the ball in with everything that moves, so it keeps being pressed against
    // something.
    play(rowOf(kGridGray, 0) + rowOf(kGridGray, 8) + brickAt(3, 3, kGridMoverAcross) +
         brickAt(10, 2, kGridMoverUpDown) + brickAt(7, 5, kGridHeiWuShi) + brickAt(1, 6, kGridTaiKongRen));
    makeBricksLast();
    throwBall(inGrid(200, 50), {1, 2}, Ball::kTopSpeed);
    for (int frame = 0; frame < 30000; ++frame) {
        game.step();
        // Being pushed may drive the ball deeper than a plain bounce does, hence 5 units in place
        // of kSkin.
        ASSERT_TRUE(ballIsSound(5)) << frame;
        ASSERT_TRUE(ball().getNode()->y() > brick(0, 0).getCenter().y &&
                    ball().getNode()->y() < brick(0, 8).getCenter().y)
            << frame;
    }
}

TEST_P(BallFeelOnAScreen, ThePaddleReturnsEveryBallThatLandsOnIt) {
    play("");
    for (int shot = 0; shot < 600; ++shot) {
        const float angle = radians(random.between(-70, 70));
        const Vec2 direction{std::sin(angle), -std::cos(angle)};
        const Vec2 contact = model().getBar().getPosition() + Vec2{random.between(-55, 55), 18};
        throwBall(contact - direction * random.between(30, 40), direction, random.between(300, 600));
        // Some balls arrive while the paddle dips under another.
        if (shot % 3 == 0) view().addBarEffect(false, -1);
        // At the slowest, 300, sixteen frames cover 80 units, twice the longest approach of 40.
        game.step(16);
        ASSERT_GT(velocityOf(ball()).y, 0) << shot;
        ASSERT_GT(ball().getNode()->y(), model().getBarY()) << shot;
    }
}

TEST_P(BallFeelOnAScreen, ShovedIntoAWallByThePaddleItGetsAway) {
    play("");
    for (int shot = 0; shot < 600; ++shot) {
        const float side = shot % 2 == 0 ? 1 : -1;
        const float shove = side * random.between(5, 120);
        // Puts the paddle near the wall with the ball on that same side, so that each shove drives
        // the ball towards the wall.
        moveBarTo(field::centerX() + side * 110);
        throwBall(
            {field::centerX() + side * random.between(190, 219), model().getBarY() + random.between(-8, 30)},
            {random.between(-1, 1), -1}, random.between(200, 600));
        // Getting away downwards counts as well as upwards; what matters is that the ball does not
        // stay wedged beside the paddle.
        const auto isAway = [&] { return std::abs(ball().getNode()->y() - model().getBarY()) > 45; };
        for (int frame = 0; !isAway(); ++frame) {
            scene().controlBarMoveBy({shove, 0});
            game.step();
            ASSERT_TRUE(ballIsSound(2 * kSkin)) << "shot " << shot << ", frame " << frame;
            // Five seconds at 60 frames a second. Without a limit, a wedged ball would keep the
            // loop going for ever.
            ASSERT_LT(frame, 300) << shot;
        }
    }
}

TEST_F(BallFeel, ThePaddleCannotPressAMonsterIntoAWall) {
    // The shots take 1200 s, and the clock must not end the level first.
    playExactly(brickAt(7, 5, kGridHeiWuShi) + brickAt(14, 19, kGridGreen), 1, {}, 1500);
    const GridBall& monster = *model().getMonsters().front();
    for (int shot = 0; shot < 600; ++shot) {
        const float side = shot % 2 == 0 ? 1 : -1;
        const float shove = side * random.between(2, 60);
        moveBarTo(240);
        GameDataSeam::restAt(ball(), -side * 60);  // Or the wall would launch it.
        send(monster, {240 + side * random.between(150, 212), model().getBarY() + random.between(-15, 25)},
             anyDirection() * random.between(0, 40));
        for (int frame = 0; frame < 120; ++frame) {
            game.step();
            scene().controlBarMoveBy({shove, 0});
            // The middle of the field is at 240, so the monster's centre has to stay between 10
            // and 470.
            ASSERT_LT(std::abs(monster.getNode()->x() - 240), 230) << "shot " << shot << ", frame " << frame;
        }
    }
}

TEST_F(BallFeel, AMovingBrickCannotPressAMonsterIntoAWall) {
    play(brickAt(7, 10, kGridHeiWuShi) + brickAt(3, 5, kGridMoverAcross));
    const GridBall& monster = *model().getMonsters().front();
    const MoveGrid& mover = *model().getMoveGrids().front();
    for (int frame = 0; frame < 30000; ++frame) {
        // Waits until the brick heads left with its centre near 110, then sets the monster down at
        // rest 55 further left, between the brick and the wall.
        if (mover.getMoveDelta().x < 0 && std::abs(mover.getCenter().x - 110) < 1)
            send(monster, mover.getCenter() + Vec2{-55, random.between(-8, 8)}, {});
        // Repeated before each frame, so that the brick keeps pressing.
        GameDataSeam::startMoving(GameDataSeam::held(model(), mover));
        game.step();
        ASSERT_GT(monster.getNode()->x(), field::kWallInset + 2) << frame;
    }
}

TEST_F(BallFeel, APaddleSweptIntoAFallingBallLiftsIt) {
    play();
    model().shoot();
    for (int shot = 0; shot < 400; ++shot) {
        moveBarTo(100);
        game.step(8);
        throwBall({240, model().getBarY() + random.between(8, 17)}, {random.between(-1, 1), -1});
        // Jumps from 100 to within 54 of the ball's 240. The ball is by then too low to have
        // landed on top, so it has to be lifted instead of knocked down.
        moveBarTo(random.between(186, 294));
        game.step(14);
        ASSERT_GT(velocityOf(ball()).y, 0) << shot;
        ASSERT_GT(ball().getNode()->y(), model().getBarY()) << shot;
    }
}

TEST_F(BallFeel, ABallThatComesStraightBackIsBouncedAgain) {
    play();
    throwBall({260, 200}, {0, -1});
    game.step(20);
    // The paddle is now noted as the last thing hit, and the ball touches nothing else before it
    // falls again. A rule that passes over repeated hits must not let it through.
    ASSERT_EQ(ball().getLastHitId(), kHitBar);
    send(ball(), {260, 200}, {0, -400});
    game.step(20);
    EXPECT_GT(velocityOf(ball()).y, 0);
}

TEST_F(BallFeel, TheSafetyLineLosesNoBallEvenInACornerOrUnderThePaddle) {
    play();
    view().addBottomLine(9000);
    GameDataSeam::raiseSafetyLine(model());
    for (int shot = 0; shot < 300; ++shot) {
        moveBarTo(random.between(0, 480));
        // A third of the shots fall anywhere, a third close to the left wall and a third close to
        // the right.
        const float x = shot % 3 == 0 ? random.between(21, 459) : shot % 3 == 1 ? 25.0f : 455.0f;
        throwBall({x, random.between(93, 110)}, {random.between(-2, 2), -1}, random.between(200, 600));
        // A lost ball may have no node, so that is tested before its height; hasDied() below then
        // tells a loss from a rescue.
        ASSERT_TRUE(game.runUntil([] { return !ball().getNode() || ball().getNode()->y() > 200; }, 20s))
            << shot;
        ASSERT_FALSE(ball().hasDied()) << shot;
    }
}

TEST_F(BallFeel, NoLevelPathLastsForEver) {
    play();
    for (float heading : {-1.0f, 1.0f}) {
        // A level ball would otherwise go from wall to wall at one height; it has to gain 80 units
        // within three seconds.
        throwBall({240, 220}, {heading, 0});
        EXPECT_TRUE(game.runUntil([] { return ball().getNode()->y() > 300; }, 3s));
    }
}

TEST_F(BallFeel, ABallThatHasBeenBroughtToAHaltSetsOffAgain) {
    play();
    // No direction means no speed, and two frames later the ball must be back at its normal one.
    throwBall({200, 300}, {});
    game.step(2);
    EXPECT_NEAR(velocityOf(ball()).length(), Ball::kNormalSpeed, 1);
}

TEST_F(BallFeel, TheBounceLeavesFromThePivotButNeverNearlyStraightUp) {
    play();
    const float contactHeight = 15 + 6 + field::kBallRadius;
    // Steeper than a tenth across, it climbs instead on the line from the bottom of the field's middle
    // through the ball, which meets the paddle a little above its resting height.
    const float fromFoot = model().getBallRestY() + 1;
    // The ball leaves along the line from the pivot to its own centre: 30 to the right gives the
    // direction 30 across and contactHeight up.
    for (float offset : {-50.0f, -15.0f, -4.0f, 4.0f, 30.0f}) {
        throwBall({240 + offset, 200}, {0, -1});
        game.step(20);
        EXPECT_THAT(velocityOf(ball()).normalized(), IsNear(Vec2{offset, contactHeight}.normalized(), 0.02f))
            << offset;
    }
    for (float offset : {-2.6f, 2.6f}) {
        throwBall({240 + offset, 200}, {0, -1});
        game.step(20);
        EXPECT_NEAR(velocityOf(ball()).normalized().x, offset / fromFoot, 0.002f) << offset;
    }
    // A ball in the very middle would go straight up and come back to the same spot for ever. It
    // is sent off as if it were 5 to one side, and either side will do.
    throwBall({240, 200}, {0, -1});
    game.step(20);
    EXPECT_NEAR(std::abs(velocityOf(ball()).normalized().x), 5 / fromFoot, 0.002f);
}

TEST_F(BallFeel, TheStickyPaddleHoldsCarriesAndReleasesABallAgainAndAgain) {
    play();
    view().stopBall(9000);
    GameDataSeam::makeBarSticky(model());
    for (int round = 0; round < 200; ++round) {
        const float side = round % 2 == 0 ? 1 : -1;
        moveBarTo(240);
        send(ball(), {240 + side * random.between(35, 60), 200}, {0, -400});
        // Only the first round throws the ball; afterwards it is caught again just as the last
        // round left it.
        if (round == 0) throwBall(ball().getNode()->position(), {0, -1});
        game.step(20);
        ASSERT_TRUE(ball().isResting()) << round;
        ASSERT_NEAR(ball().getNode()->y(), model().getBallRestY(), 0.01f);

        // Carried into a wall it is launched; elsewhere it waits for a tap.
        const bool intoWall = round % 4 < 2;
        // Sides alternate every round and this choice every two, so four rounds try both outcomes
        // at both walls. 240 more takes the paddle to the wall, 50 more keeps it clear.
        moveBarTo(240 + side * (intoWall ? 240 : 50));
        game.step(3);
        ASSERT_EQ(ball().isResting(), !intoWall) << round;
        // Releases a ball that waits. One that the wall has launched is already on its way, and
        // this call must not disturb it.
        model().shoot();
        game.step(20);
        ASSERT_TRUE(ballIsSound()) << round;
        ASSERT_GT(ball().getNode()->y(), model().getBallRestY() + 20) << round;
    }
}

}  // namespace
