/*
 * Checks how a stage's bricks become a board, and how worm holes, moving bricks, bombs, goals and
 * a turret behave on it. Stages are written by joining `brick` strings; a test enters one, changes
 * the board directly or lets a ball fly, and then steps the game, because wins, chain reactions
 * and volleys are looked for after frames have run. Level, model and view are reached through
 * shared accessors, so entering or launching again inside a loop gives the next case a fresh
 * level.
 */
#include "tests/level/LevelTest.h"

using namespace engine;

namespace {

constexpr int kWormHoleTag = 55555;

class Board : public LevelTest {
protected:
    // Kills a brick without a ball. Tests step the game afterwards, before they look for a win or
    // for what the death sets off.
    static void destroy(int column, int row) { cell(column, row).setGridDead(kDeadOrdinary); }
    // What a goal's label on the screen still asks for. The item has to be shown, since the result
    // of the lookup is used unchecked.
    std::string count(const std::string& item) {
        return game.shown(item)->child<BitmapLabel>("BitmapLabel_16")->text();
    }
    // Columns are 32 wide, so 16 reaches the middle of one.
    static Vec2 centerOf(int column, int row) {
        return model().getGridShowPosition(column, row) + Vec2{16, 11};
    }
};

TEST_F(Board, IsLaidOutFromTheStageAndSkipsWhatLiesOutside) {
    enter(brick(0, 0, kGridBig) + brick(1, 1) + brick(5, 0, kGridFirstTaller, kPropMagnet) +
          brick(14, 19, kGridFirstSquare) + brick(7, 7, 28) + brick(8, 7, 99) + brick(15, 3) + brick(3, 20) +
          brick(9, 9, kGridTaiKongRen) + brick(6, 6, kGridNothing));

    EXPECT_EQ(cell(0, 0).getNode()->position(), (model().getGridShowPosition(0, 0) + Vec2{48, 46}));
    EXPECT_EQ(cell(5, 0).getNode()->position(), (model().getGridShowPosition(5, 0) + Vec2{16, 34}));
    EXPECT_EQ(cell(5, 0).getPropId(), kPropMagnet);
    // The big brick at (0, 0) reaches over this cell, so the brick asked for here gives way to it.
    EXPECT_EQ(cell(1, 1).getGridType(), kGridCovered);
    // Ten bricks are asked for and three cells end up valid. Column 15 and row 20 lie just past
    // the last cell, (14, 19).
    EXPECT_EQ(std::ranges::count_if(model().getGrids(), &Grid::gridIsValid), 3);
    ASSERT_EQ(model().getMonsters().size(), 1u);
    EXPECT_EQ(model().getMonsters()[0]->getBallType(), kBallTaiKongRen);
}

TEST_F(Board, HasWormHolesOnlyAsAPairAndAfterTheLastMovingBrick) {
    const std::string pair = brick(10, 2, kGridWormHole) + brick(10, 6, kGridWormHole);
    // The text lists the pair first in both cases, so it is the mover's cell that decides. A mover
    // in row 3 comes before the second hole, in row 6, and the holes appear; one in row 10 comes
    // after both, and they do not.
    const std::pair<std::string, bool> cases[] = {{pair + brick(5, 3, kGridMoverAcross), true},
                                                  {pair + brick(0, 10, kGridMoverAcross), false},
                                                  {brick(10, 2, kGridWormHole), false}};
    for (const auto& [bricks, hasHoles] : cases) {
        enter(kCornerBrick + bricks);
        EXPECT_EQ(game.shown(kWormHoleTag) != nullptr, hasHoles) << bricks;
    }
}

TEST_F(Board, AWormHoleSendsABallAcrossOnce) {
    enter(kCornerBrick + brick(2, 4, kGridWormHole) + brick(11, 10, kGridWormHole));
    launchBall();
    Ball& ball = *balls().front();
    ball.getNode()->setPosition(centerOf(2, 4));
    // Staying near the far hole for several frames shows that the ball is not sent straight back
    // by the hole it comes out of.
    for (int frame = 0; frame < 4; ++frame) {
        game.step();
        EXPECT_LT(ball.getNode()->position().distance(centerOf(11, 10)), 40) << frame;
    }
}

TEST_F(Board, ABallGetsOutOfALoopBetweenWormHolesOrOverSteel) {
    for (const std::string& trap :
         {brick(7, 4, kGridWormHole) + brick(7, 10, kGridWormHole), brick(7, 4, kGridGray)}) {
        enter(kCornerBrick + trap);
        launchBall();
        Ball& ball = *balls().front();
        ball.getNode()->setPosition(centerOf(7, 7));
        // Straight up from row 7, midway between the holes in rows 4 and 10, the ball has no
        // sideways motion to carry it out of the trap.
        view().setBallShoot(ball.getTag(), {0, 1}, ball.totalSpeed());
        const auto isOut = [&] { return ball.getPosition().y < field::gridBottom(); };
        game.step();
        // The first wait has to time out: a ball that left within a second would never have been
        // trapped, and the longer wait would prove nothing.
        EXPECT_FALSE(game.runUntil(isOut, 1s)) << "the trap holds at first: " << trap;
        EXPECT_TRUE(game.runUntil(isOut, 20s)) << trap;
    }
}

TEST_F(Board, AMovingBrickShuttlesBetweenABrickAndTheWall) {
    enter(brick(5, 5) + brick(2, 5, kGridMoverAcross));
    const MoveGrid& mover = *model().getMoveGrids().front();
    GameDataSeam::startMoving(GameDataSeam::held(model(), mover));
    std::vector<float> path;
    // The condition records a position and then yields false through the comma, so the run lasts
    // the full eight seconds.
    game.runUntil([&] { return path.push_back(mover.getNode()->x()), false; }, 8s);
    EXPECT_NEAR(std::ranges::min(path), 32, 2);
    // The brick's column starts at 5 * 32 = 160 and the mover's own position stops 32 short of it,
    // at 128.
    EXPECT_NEAR(std::ranges::max(path), 5 * 32 - 32, 2);
    EXPECT_LT(path.back(), 120) << "it has turned back";
}

TEST_F(Board, BombsChainAndSpareTheFarEdge) {
    enter(brick(0, 0, kGridBomb) + brick(1, 1, kGridBomb) + brick(0, 1, kGridGray) +
          brick(2, 2, kGridFirstTall) + brick(14, 0) + brick(14, 1) + brick(3, 3));
    destroy(0, 0);
    game.runFor(300ms);
    // The first 300 ms cover the first bomb's blast, which takes the steel and the second bomb.
    // The second bomb has not yet reached (2, 2).
    EXPECT_FALSE(cell(0, 1).gridIsValid());
    EXPECT_TRUE(cell(2, 2).gridIsValid());
    EXPECT_EQ(level().getScore(), 100) << "the second bomb, and nothing for steel";

    game.runFor(300ms);
    EXPECT_EQ(level().getScore(), 300);
    // Of seven bricks, two bombs, the steel and the tall brick are gone. The two in column 14
    // remain although the first bomb stood in column 0, and so does (3, 3), out of reach of both
    // bombs.
    EXPECT_EQ(std::ranges::count_if(model().getGrids(), &Grid::gridIsValid), 3);
}

TEST_F(Board, TargetsCountDownToZeroAndWinTheLevel) {
    game.useStage(brick(1, 5) + brick(2, 5) + brick(3, 5, kGridBlue) + brick(4, 5, kGridBlue) + kCornerBrick,
                  120, "-1;0;5,1|2,2");
    game.launchIntoLevel(1);
    EXPECT_EQ(game.shown("target_2_1")->parent()->position(), (Vec2{420, 760}));

    for (int column : {1, 2, 3}) destroy(column, 5);
    game.step(2);
    // One blue brick of the two wanted is gone, which leaves 1. Two plain bricks went against a
    // goal of one, and that count stops at 0 instead of -1.
    EXPECT_EQ(count("target_2_1"), "1");
    EXPECT_EQ(count("target_2_2"), "0");
    EXPECT_FALSE(level().hasWon());

    destroy(4, 5);
    game.step();
    EXPECT_TRUE(level().hasWon());
    EXPECT_EQ(GameLayerSeam::shownScore(view()), 100) << "the brick left standing pays out";
    EXPECT_THAT(model().getLiveGrids(), testing::IsEmpty());
}

TEST_F(Board, IsWonByItsLastBrickOrItsCakeWhateverSteelIsLeft) {
    // The first stage is won with steel still standing, the second with an ordinary brick still
    // standing, because its cake is gone.
    for (const std::string& bricks :
         {brick(5, 5) + brick(9, 9, kGridGray), brick(5, 5, kGridFirstCake) + kCornerBrick}) {
        enter(bricks);
        EXPECT_FALSE(level().hasWon());
        destroy(5, 5);
        game.step(2);
        EXPECT_TRUE(level().hasWon()) << bricks;
    }
}

TEST_F(Board, AScoreGoalHasToBeHitExactly) {
    game.useStage(kCornerBrick, 120, "500;0;0");
    // Overshooting comes first: 600 points pass the goal of 500 and do not win. Each score gets
    // its own launch.
    for (int points : {600, 500}) {
        game.launchIntoLevel(1);
        level().addplayerScores(points);
        game.step();
        EXPECT_EQ(level().hasWon(), points == 500);
    }
}

TEST_F(Board, TheStarBarMeasuresTheScoreAgainstTheNextStar) {
    enter(kCornerBrick);
    const std::pair<int, float> cases[] = {{500, 20},  {1000, 40},  {1250, 50},
                                           {2000, 80}, {2500, 100}, {9000, 100}};
    // Points can only be added, so each case adds the difference to the score so far. The bar
    // fills evenly up to 2500: 1250 gives 50 %, and 9000 is held at 100 %.
    for (const auto& [score, percent] : cases) {
        level().addplayerScores(score - level().getScore());
        EXPECT_NEAR(GameLayerSeam::starTargetPercent(view()), percent, 0.01) << score;
    }
}

TEST_F(Board, TheTurretsVolleyWaitsOutAPauseAndEndsWithTheLevel) {
    enter(kCornerBrick + brick(7, 10, kGridLiuLianGuai));
    const GridBall& turret = *model().getMonsters().front();
    const auto provoke = [&] {
        level().rotationSheJi(&turret);
        GameDataSeam::beReacting(GameDataSeam::held(model(), turret));
    };
    const auto shots = [this] { return game.audio.timesPlayed(ManageMusic::soundZidan); };
    provoke();
    game.runFor(1s);
    // Provoked again in mid-volley, the turret neither starts over nor adds shots: the total
    // further down is 12, a single volley.
    provoke();
    native::nativeBack();
    game.runFor(2s);
    // Four shots fall in the second before the pause, and the two seconds of pause add none.
    EXPECT_EQ(shots(), 4);

    tapButton(PauseLayer::kContinueButtonTag);
    EXPECT_TRUE(game.runUntil([&] { return !turret.isReacting(); }));
    EXPECT_EQ(shots(), 12);

    provoke();
    // A slowed clock shows that leaving puts the time scale back to 1, and the count of shots that
    // the new volley dies with the level.
    level().setTimeScale(0.2f);
    GameScene::leaveToMap();
    EXPECT_EQ(director().timeScale(), 1);
    EXPECT_TRUE(reachesMap());
    EXPECT_EQ(shots(), 12);
}

TEST_F(Board, TheTurretFiresRoundTheClockFromTheTop) {
    enter(kCornerBrick + brick(7, 10, kGridLiuLianGuai));
    const GridBall& turret = *model().getMonsters().front();
    level().rotationSheJi(&turret);
    for (std::size_t shot = 0; shot < 12; ++shot) {
        // The player's ball comes first in the list.
        ASSERT_TRUE(game.runUntil([=] { return model().getBalls().size() == shot + 2; }, 300ms)) << shot;
        // Up, turned by 30 degrees a shot: shot 3 flies at 90 degrees and shot 11 at 330, which
        // closes the circle.
        const Vec2 heading = Affine::place({}, 30 * static_cast<float>(shot), {1, 1}).apply(Vec2{0, 1});
        const Vec2 away = model().getBalls().back()->getNode()->position() - turret.getPosition();
        EXPECT_LT(away.normalized().distance(heading), 0.01f) << shot;
    }
}

TEST_F(Board, OnlyAMaoZiScoresWhenItDies) {
    enter(brick(3, 5, kGridMaoZi) + brick(9, 5, kGridCcd));
    // Both are let out of their cells and killed in the same frame, so the 200 points and the
    // single sound belong to the first kind alone.
    for (int column : {3, 9}) GameDataSeam::held(model(), *level().addGridBall(&cell(column, 5))).markDead();
    game.step(2);
    EXPECT_EQ(level().getScore(), 200);
    EXPECT_EQ(game.audio.timesPlayed(ManageMusic::soundMaoZiDie), 1);
}

}  // namespace
