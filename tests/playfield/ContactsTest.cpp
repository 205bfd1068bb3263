// Every pair of things that can meet, through the real physics.

#include "tests/playfield/FieldTest.h"

using namespace engine;

namespace {

enum class Thing { Ball, Bullet, MaoZi, Ccd, Monster, Brick, Mover, Bar, Wall };
enum class Fate { Bounces, PassesThrough, Dies };

constexpr int kColumn = 7;
constexpr int kRow = 8;
// Nothing is made here for a brick or a mover: those come from the stage string at kColumn, kRow.
// The three constants must therefore agree on one spot, or the mover flies past its target.
constexpr Vec2 kMeetingPlace{240, 445};

class Contacts : public FieldTest {
protected:
    /// The first ball keeps resting on the paddle, in a corner, so that no life is lost.
    void playWithSpareBall(const std::string& bricks = "") {
        play(bricks);
        GameDataSeam::endWaiting(model());
        moveBarTo(100);
    }

    // Brick, Mover, Bar and Wall give null, since the stage and the field supply them. A null
    // target is checked for in the test, but a mover is used unchecked, so a Pair must not name
    // one of these four as its mover.
    static const Ball* make(Thing thing, Vec2 at) {
        switch (thing) {
            case Thing::Monster: return scene().addMonsterBall(at, kBallHeiWuShi, 17);
            case Thing::Bullet: return makeBall(kBallPetBullet, view().addBullet(at));
            case Thing::Ball: return makeBall(kBallNormal, view().addBall(at));
            case Thing::MaoZi: return release(kGridMaoZi, at);
            case Thing::Ccd: return release(kGridCcd, at);
            default: return nullptr;
        }
    }

    // The sprite has to be in the view already, because it is looked up by tag. The callers see to
    // that by adding it while they pass the tag.
    static const Ball* makeBall(BallType type, int tag) {
        Ball& made = GameDataSeam::held(model(), *model().addDefaultBall());
        made.setBallType(type);
        made.setAttackPower(made.isBullet() ? 0.5f : 1);
        made.bindSprite(tag, view().findChild(tag));
        return &made;
    }

    // The source brick is a local that is gone on return; the ball made from it is what goes on.
    static const Ball* release(GridType type, Vec2 at) {
        Grid source(scene(), model());
        GameDataSeam::makeBrick(source, type, at);
        return scene().addGridBall(&source);
    }
};

struct Pair {
    const char* name;
    Thing mover;
    Thing target;
    Fate fate;
    // Compared just for targets that make() builds. For a brick, a mover, the paddle or a wall it
    // has no effect.
    bool targetDies = false;
};

class PairOfBodies : public Contacts, public testing::WithParamInterface<Pair> {};

TEST_P(PairOfBodies, MeetsByItsRule) {
    const Pair pair = GetParam();
    playWithSpareBall(pair.target == Thing::Brick   ? brickAt(kColumn, kRow, kGridGray)
                      : pair.target == Thing::Mover ? brickAt(kColumn, kRow, kGridMoverAcross)
                                                    : "");
    Vec2 place = kMeetingPlace;
    Vec2 heading{0, 1};
    // The slanted path starts near (65, 381) and runs left and slightly up. Turning back flips the
    // sign of x, which is far more than the 0.1 that counts as a bounce.
    if (pair.target == Thing::Wall) place = {8, 400}, heading = Vec2{-3, 1}.normalized();
    // The spare ball rests near the middle of the paddle, so the mover comes down 45 to the right
    // of it.
    if (pair.target == Thing::Bar) place = model().getBar().getPosition() + Vec2{45, 0}, heading = {0, -1};
    const Ball* target = make(pair.target, place);
    // Balls and bullets do not stand still, so these two meet head on.
    if (target && target->getBallType() <= kBallPetBullet) send(*target, place, -heading * 200);
    // The mover starts 60 short of the meeting place at 200 a second. A ball or bullet as target
    // approaches just as fast, so they meet after about 0.15 seconds. Picking those targets with
    // <= kBallPetBullet relies on the order of BallType.
    const Ball* mover = make(pair.mover, place - heading * 60);
    send(*mover, place - heading * 60, heading * 200);

    Fate fate = Fate::PassesThrough;
    const bool isDecided = game.runUntil(
        [&] {
            // Death is asked first, so that a mover that has died is not judged by its velocity.
            if (mover->hasDied()) return fate = Fate::Dies, true;
            const Vec2 velocity = velocityOf(*mover);
            // Between unit vectors 0.1 is a turn of about 6 degrees. A mover slowed from 200 to
            // under 80 counts as bounced too, even if it keeps its direction.
            if (velocity.normalized().distance(heading) > 0.1f || velocity.length() < 80) {
                return fate = Fate::Bounces, true;
            }
            // 95 from the start is 35 beyond the meeting place, which an undisturbed mover reaches
            // in about half a second. The fate then keeps its first value, PassesThrough.
            return mover->getNode()->position().distance(place - heading * 60) > 95;
        },
        2s);
    ASSERT_TRUE(isDecided);
    EXPECT_EQ(fate, pair.fate);
    if (target) {
        EXPECT_EQ(target->hasDied(), pair.targetDies);
    }
}

// The order within a pair matters: the first thing is aimed at the second. The names become test
// names, so they must be unique and made of letters and digits.
constexpr Pair kPairs[] = {
    {"BallWall", Thing::Ball, Thing::Wall, Fate::Bounces},
    {"BallBrick", Thing::Ball, Thing::Brick, Fate::Bounces},
    {"BallBar", Thing::Ball, Thing::Bar, Fate::Bounces},
    {"BallMonster", Thing::Ball, Thing::Monster, Fate::Bounces},
    {"BallMaoZi", Thing::Ball, Thing::MaoZi, Fate::Bounces, true},
    {"BallCcd", Thing::Ball, Thing::Ccd, Fate::Bounces},
    {"BallMover", Thing::Ball, Thing::Mover, Fate::Bounces},
    {"BallBall", Thing::Ball, Thing::Ball, Fate::PassesThrough},
    {"BallBullet", Thing::Ball, Thing::Bullet, Fate::PassesThrough},
    {"BulletBall", Thing::Bullet, Thing::Ball, Fate::PassesThrough},
    {"BulletBullet", Thing::Bullet, Thing::Bullet, Fate::PassesThrough},
    {"BulletBar", Thing::Bullet, Thing::Bar, Fate::PassesThrough},
    {"BulletBrick", Thing::Bullet, Thing::Brick, Fate::Dies},
    {"BulletMonster", Thing::Bullet, Thing::Monster, Fate::Dies},
    {"BulletWall", Thing::Bullet, Thing::Wall, Fate::Dies},
    {"BulletCcd", Thing::Bullet, Thing::Ccd, Fate::Dies, true},
    {"BulletMover", Thing::Bullet, Thing::Mover, Fate::Dies},
    {"MaoZiBar", Thing::MaoZi, Thing::Bar, Fate::Dies},
    {"CcdBar", Thing::Ccd, Thing::Bar, Fate::Bounces},
    {"CcdBrick", Thing::Ccd, Thing::Brick, Fate::PassesThrough},
    {"CcdWall", Thing::Ccd, Thing::Wall, Fate::Bounces},
    {"CcdMonster", Thing::Ccd, Thing::Monster, Fate::Bounces},
    {"CcdMaoZi", Thing::Ccd, Thing::MaoZi, Fate::Bounces},
    {"CcdMover", Thing::Ccd, Thing::Mover, Fate::Bounces},
    {"MonsterBrick", Thing::Monster, Thing::Brick, Fate::Bounces},
    {"MonsterMonster", Thing::Monster, Thing::Monster, Fate::Bounces},
    {"MonsterWall", Thing::Monster, Thing::Wall, Fate::Bounces},
    {"MonsterBar", Thing::Monster, Thing::Bar, Fate::Bounces},
    {"MonsterMover", Thing::Monster, Thing::Mover, Fate::Bounces},
};
INSTANTIATE_TEST_SUITE_P(, PairOfBodies, testing::ValuesIn(kPairs),
                         [](const auto& pair) { return pair.param.name; });

TEST_F(Contacts, AFireBallBurnsThroughBricksButBouncesOffACake) {
    play(brickAt(7, 2, kGridGray) + brickAt(7, 4, 14) + brickAt(6, 10, kGridFirstCake));
    throwBall({240, 250}, {0, 1});
    model().setFireBall(10);
    // A bounce off either brick would end the wait early, and the checks that both have died would
    // then fail.
    ASSERT_TRUE(game.runUntil([] { return velocityOf(ball()).y < 0; }, 1s));
    EXPECT_TRUE(brick(7, 2).hasDied() && brick(7, 4).hasDied());
    EXPECT_EQ(brick(6, 10).getCurHP(), brick(6, 10).getMaxHP() - 1);
    EXPECT_EQ(scene().getScore(), 100 + 300 + 100);
}

TEST_F(Contacts, ABulletFliesOnUnderTheHudWhereABallTurnsBack) {
    play();
    throwBall({100, 650}, {0, 1});
    const Ball* bullet = make(Thing::Bullet, {});
    send(*bullet, {200, 650}, {0, 200});
    float highestBall = 0;
    float highestBullet = 0;
    // The height limit ends the loop for a bullet that never dies. Heights are read before each
    // step, so the last one is from the frame before its death, at most about 3 units short.
    while (!bullet->hasDied() && highestBullet < 900) {
        highestBall = std::max(highestBall, ball().getNode()->y());
        highestBullet = bullet->getNode()->y();
        game.step();
    }
    EXPECT_NEAR(highestBall, 720 - field::kBallRadius, 7);
    EXPECT_NEAR(highestBullet, 765, 12);
}

TEST_F(Contacts, ATurretBulletBouncesOffAMovingBrickAndEachHitStartsOrStopsIt) {
    playWithSpareBall(brickAt(kColumn, kRow, kGridMoverUpDown));
    const MoveGrid& mover = *model().getMoveGrids().front();
    for (bool moving : {true, false}) {
        const Ball* bullet = makeBall(kBallTurretBullet, view().addShootGridBullet({}, 0));
        // The centre is read anew for each bullet, since the first hit sets the brick moving.
        // Sixteen frames at 200 a second are about 53 units, enough to cover the 50 to the centre.
        send(*bullet, mover.getCenter() + Vec2{0, 50}, {0, -200});
        game.step(16);
        EXPECT_EQ(mover.isMoving(), moving);
        ASSERT_FALSE(bullet->hasDied());
        EXPECT_GT(velocityOf(*bullet).y, 0);
    }
}

TEST_F(Contacts, NothingKnocksARestingBallOffThePaddle) {
    play();
    const Vec2 rest = ball().getNode()->position();
    for (Thing thing : {Thing::Monster, Thing::Ccd}) {
        send(*make(thing, {}), rest + Vec2{0, 60}, {0, -200});
        game.runFor(1500ms);
        EXPECT_THAT(ball().getNode()->position(), IsNear(rest, 0.01f));
    }
    EXPECT_EQ(timesPlayed(ManageMusic::soundMaozi), 0);
}

TEST_F(Contacts, AMonsterReactsToEverySecondHitWhileItIsIdle) {
    play(brickAt(kColumn, kRow, kGridTaiKongRen));
    GridBall& monster = GameDataSeam::held(model(), *model().getMonsters().front());
    // These are running totals. The second hit brings the first reaction, and the fourth adds none
    // because no frame has passed and the monster is still busy with it.
    for (int reactions : {0, 1, 1, 1}) {
        monster.isOnHited(&ball());
        EXPECT_EQ(timesPlayed(ManageMusic::soundTaikongren), reactions);
    }
    game.runFor(2s);
    monster.isOnHited(&ball());
    monster.isOnHited(&ball());
    EXPECT_EQ(timesPlayed(ManageMusic::soundTaikongren), 2);
    EXPECT_FALSE(monster.hasDied());
}

TEST_F(Contacts, AReleasedGridBallFliesAwayFromTheHitAndComesBackAtTheTop) {
    play(brickAt(1, 0, kGridCcd));
    throwBall(brick(1, 0).getCenter() + Vec2{0, 40}, {0, -1});
    game.step(6);
    ASSERT_EQ(model().getGridBalls().size(), 1u);
    const GridBall& released = *model().getGridBalls().front();
    // The ball came from above, so the released one leaves downwards.
    EXPECT_THAT(velocityOf(released), IsNear(Vec2{0, -100}, 2));
    scene().resetBall();
    EXPECT_TRUE(game.runUntil([&] { return released.getNode()->y() > 650; }, 3s));
}

}  // namespace
