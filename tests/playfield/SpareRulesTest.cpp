// Rules and effects that the field offers but that no shipped level uses.

#include "tests/playfield/FieldTest.h"
#include "tests/support/GameSceneSeam.h"

using namespace engine;

namespace {

using SpareRules = FieldTest;

// A plain hit drops one prop or one coin and scores nothing until the third destroys the brick. A
// burning ball destroys it at once, and then both rules give the same: 100 points, one coin and no
// prop.
TEST_F(SpareRules, GenerousBricksDropAtEveryHit) {
    const struct {
        // A pointer to the method lets one loop apply either rule to the same kind of brick.
        void (Grid::*rule)(Ball*, bool);
        bool fire;
        int hits, score;
        std::size_t props, coins;
    } cases[] = {{&Grid::wucaigridIsHited, false, 3, 0, 3, 0},
                 {&Grid::wucaigridIsHited, true, 1, 100, 0, 1},
                 {&Grid::jingridIsHited, false, 3, 0, 0, 3},
                 {&Grid::jingridIsHited, true, 1, 100, 0, 1}};
    std::string stage;
    // The row of a brick is the index of its case, so every case has a fresh brick.
    for (int row = 0; row < std::ssize(cases); ++row) stage += brickAt(0, row, kGridLong, kPropMagnet);
    play(stage, 9);

    for (int row = 0; const auto& test : cases) {
        SCOPED_TRACE(row);
        Grid& hit = brick(0, row++);
        // Score, props and coins belong to the whole scene and would otherwise add up over the
        // cases.
        GameSceneSeam::clearScore(scene());
        model().clearProps();
        model().clearGolds();
        int hits = 0;
        // The limit of ten ends the loop if a brick never dies, and the count below then fails.
        for (; !hit.hasDied() && hits < 10; ++hits) (hit.*test.rule)(&ball(), test.fire);
        EXPECT_EQ(hits, test.hits);
        EXPECT_EQ(scene().getScore(), test.score);
        EXPECT_EQ(model().getProps().size(), test.props);
        EXPECT_EQ(model().getCoins().size(), test.coins);
    }
}

TEST_F(SpareRules, AGridBallTurnsAtThePaddleByTheSideThatReachesIt) {
    play(brickAt(0, 0, kGridCcd) + brickAt(1, 0, kGridMaoZi));
    const ControlBar* bar = &model().getBar();
    GridBall& ccd = GameDataSeam::held(model(), *scene().addGridBall(&brick(0, 0)));
    // The ball comes in at {30, -40}. From above the paddle its y turns, from the left its x
    // turns, and 60 above the centre it does not touch and flies on unchanged.
    const struct {
        Vec2 fromBar, velocity;
    } cases[] = {{{0, 18}, {30, 40}}, {{-80, 0}, {-30, -40}}, {{0, 60}, {30, -40}}};
    for (const auto& test : cases) {
        ccd.setPosition(bar->getPosition() + test.fromBar);
        // The collision may have turned the ball in the case before, so each one starts with the
        // same velocity again.
        ccd.getNode()->body()->setVelocity({30, -40});
        ccd.controlBarCollision(bar);
        EXPECT_THAT(velocityOf(ccd), IsNear(test.velocity, 0.01f));
    }

    EXPECT_FALSE(ccd.reverseBall(bar, bar->getPosition()));
    // The ball still stands 60 above the paddle's centre from the last case, so this contact point
    // lies 50 above it. The ball is then set on that point, its centre one radius higher.
    EXPECT_TRUE(ccd.reverseBall(bar, ccd.getPosition() - Vec2{0, 10}));
    EXPECT_THAT(ccd.getPosition(), IsNear(bar->getPosition() + Vec2{0, 50 + ccd.getBallRadius()}, 0.01f));
    ccd.reverse(kHitTop, false);
    EXPECT_EQ(ccd.getDelta(), (Vec2{0, -1}));

    GridBall& maoZi = GameDataSeam::held(model(), *scene().addGridBall(&brick(1, 0)));
    maoZi.controlBarCollision(bar);
    EXPECT_TRUE(maoZi.hasDied());
}

// The same grid balls are handled here through references to Ball, so the calls must still reach
// the grid ball's own versions.
TEST_F(SpareRules, AGridBallKeepsItsOwnRulesWhenHeldAsABall) {
    play(brickAt(0, 0, kGridCcd) + brickAt(1, 0, kGridMaoZi));
    Ball& sunk = GameDataSeam::held<Ball>(model(), *scene().addGridBall(&brick(0, 0)));
    // One unit under the line where a ball is lost, the update must lift it back into the field.
    sunk.setHeight(field::lossLine() - 1);
    sunk.update();
    EXPECT_GT(sunk.getPosition().y, field::lossLine()) << "it comes back near the top";

    Ball& maoZi = GameDataSeam::held<Ball>(model(), *scene().addGridBall(&brick(1, 0)));
    maoZi.controlBarCollision(&model().getBar());
    EXPECT_TRUE(maoZi.hasDied()) << "it dies on the paddle";
}

// Of 250 extra only 200 are taken. With 100 extra the raised speed reads 500, and the total is
// still 500 once the speed is back to normal.
TEST_F(SpareRules, SpeedAndExtraSpeedShareOneLimit) {
    play();
    ball().setBallExtraSpeed(250);
    EXPECT_EQ(ball().getBallExtraSpeed(), 200);
    ball().setBallExtraSpeed(100);
    model().changeBallSpeed(true);
    EXPECT_EQ(ball().getBallSpeed(), 500);
    ball().setBallSpeedNormal();
    EXPECT_EQ(ball().totalSpeed(), 500);
}

TEST_F(SpareRules, ReverseControlTurnsTheRoleAndLeavesThePaddleUntilItEnds) {
    play();
    // The reversal lasts 1 s and the drag uses up half of it, which leaves the 0.5 s measured
    // below.
    scene().getTouchLayer()->setReverseControl(1);
    game.drag({300, 400}, {200, 400}, 500ms);
    // A negative scale mirrors the figure, while the paddle stays at 240 under the same drag that
    // moves it once the time is up.
    EXPECT_LT(GameLayerSeam::roleArmature(view())->scaleX(), 0);
    EXPECT_EQ(model().getBar().getPosition().x, 240);
    EXPECT_NEAR(timeUntil([] { return !scene().getTouchLayer()->isControlReversed(); }), 0.5f, 0.1f);
    game.drag({300, 400}, {200, 400});
    EXPECT_LT(model().getBar().getPosition().x, 240);
}

// Each check must fail before its operation and hold within 6 s after it, so the effect can only
// count once the operation has run. The cases share one level and their order matters: the trail
// is removed after it was added, the second mover case turns back what the first one set, and the
// laser is last because it wins the level.
TEST_F(SpareRules, EachOperationHasItsEffect) {
    play(brickAt(0, 0, kGridGreen) + brickAt(2, 5, kGridWormHole) + brickAt(9, 5, kGridWormHole) +
         brickAt(0, 2, kGridMoverAcross) + brickAt(5, 2, kGridMoverUpDown) + brickAt(7, 9, kGridHeiWuShi));
    const GridBall& monster = *model().getMonsters().front();
    const MoveGrid& across = *model().getMoveGrids().front();
    Node* hole = game.shown(55555);
    // Moved to the edge by hand, so that the new placing shows as an x above 0.
    hole->setX(0);
    Node* digit = view().addChild(Node::create());
    // The next digit goes to x = 9, one unit less than this width. The node later serves as the
    // laser's button too, which has to be hidden after use.
    digit->setSize({10, 10});
    // The trail's sprite has the tag of its ball plus 5000.
    const int trailTag = ball().getTag() + 5000;

    const struct {
        const char* name;
        std::function<void()> operation;
        std::function<bool()> hasWorked;
    } cases[] = {
        {"boss block", [] { model().addBossGrid(7, 0, 2, 1); },
         [] { return brick(7, 0).getGridType() == kGridBossBlock && brick(7, 0).getCurHP() == 2; }},
        {"brick colour", [] { view().changeGridColor(kGridBlue, brick(0, 0).getTag()); },
         [] {
             return view().findChild<Sprite>(brick(0, 0).getTag())->picture().name == "zhujiem/lanse.png";
         }},
        {"brick burst", [] { view().addGridDeadEffect({}); },
         [&] { return game.shownAnimation("NewAnimation") != nullptr; }},
        {"ball's trail", [] { view().addBallEffect({}, ball().getTag()); },
         [=] { return view().findChild(trailTag); }},
        {"its removal", [=] { GameLayer::removeNode(view().findChild(trailTag)); },
         [=] { return !view().findChild(trailTag); }},
        {"monster's entrance",
         [&] { monster.getNode()->stopAllActions(), view().addMonsterEnterGame(monster.getTag()); },
         [&] { return monster.getNode()->scale() > 0.55f; }},
        {"monster on paddle", [] { model().MonsterAndBar(0); },
         [&] { return monster.getLastHitId() == kHitBar; }},
        {"mover on brick", [] { model().GridAndMoveGrid(0, 0); },
         [&] { return across.getMoveDelta().x > 0; }},
        {"mover on mover", [] { model().MoveGridAndMoveGrid(0, 1); },
         [&] { return across.getMoveDelta().x < 0; }},
        {"touch on paddle", [] { moveBarTo(100); },
         [] {
             return scene().containsControlBar({100, 140}) && !scene().containsControlBar({240, 140});
         }},
        {"next digit", [=] { GameLayer::addScoreSingleNum(&view(), digit, digit); },
         [=] { return digit->x() == 9; }},
        {"holes placed anew", [] { view().addWormHole(); }, [=] { return hole->x() > 0; }},
        {"grid ball blown away",
         [] {
             // The brick is only needed during the call. It lies {32, -24} from the centre of the
             // blast, a distance of 40, so the direction is {0.8, -0.6} and the ball leaves at 100
             // in that direction, {80, -60}.
             Grid blown(scene(), model());
             GameDataSeam::makeBrick(blown, kGridCcd, {200, 400});
             GameDataSeam::blowUpFrom(blown, {168, 424});
             scene().addGridBall(&blown);
         },
         [] {
             return !model().getGridBalls().empty() &&
                    velocityOf(*model().getGridBalls().back()).distance(Vec2{80, -60}) < 1;
         }},
        {"laser button", [=] { view().jiguangBtn(digit); },
         [=] { return scene().hasWon() && !digit->isVisible(); }},
    };
    for (const auto& test : cases) {
        EXPECT_FALSE(test.hasWorked()) << test.name;
        test.operation();
        EXPECT_TRUE(game.runUntil(test.hasWorked, 6s)) << test.name;
    }
}

TEST_F(SpareRules, ABossFigureWaitsOutAPause) {
    play("", 30);
    Armature* figure = GameLayerSeam::showBossFigure(view(), "zkdh", 700);
    bool hasFinished = false;
    figure->setListener([&](Armature*, MovementEvent event, const std::string&) {
        // The flag keeps its value once set, whatever events follow.
        hasFinished |= event == MovementEvent::Complete;
    });
    scene().pauseGame();
    // The figure gets the same 2 s twice: paused it must not finish, resumed it must.
    EXPECT_FALSE(game.runUntil([&] { return hasFinished; }, 2s));
    scene().resumGame();
    EXPECT_TRUE(game.runUntil([&] { return hasFinished; }, 2s));
}

TEST_F(SpareRules, TheVictoryStepTakesTheStarBarToItsTargetWithinTheCountUp) {
    play();
    // Without its timer the bar moves only by the calls made here.
    view().timers().cancel("starBar");
    view().addStars(0.9f);
    view().gameVictory();
    // The victory step is called by hand only after the count-up has begun to show its number.
    ASSERT_TRUE(game.runUntil([&] { return game.textOf(13882) == "1"; }));
    view().addStars(0.9f);
    // Sixty ticks must be enough to bring the bar to 0.9, shown as 90 percent. That lights the
    // second star but not the third.
    for (int tick = 0; tick < 60; ++tick) view().VictoryStarsLoadingBar();
    EXPECT_NEAR(GameLayerSeam::starBar(view())->percent(), 90, 0.1f);
    EXPECT_TRUE(GameLayerSeam::starImage2(view())->isShown() &&
                !GameLayerSeam::starImage3(view())->isShown());
}

}  // namespace
