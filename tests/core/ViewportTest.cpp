/*
 * Drives a YBViewport with simulated touches and with direct calls, and checks where its target
 * map ends up. The map's y is the scroll position: it grows as the finger moves up and has to stay
 * between the window height less the map height and 0, here -2200 and 0. Drags act on the map at
 * once, while glides, settling and timed scrolls need steps of the stage. For that reason many
 * numbers below depend on how many steps run between two touches.
 */
#include "core/YBViewport.h"
#include "tests/support/Fixtures.h"

using namespace engine;

namespace {

/// A map 3000 high in a window of 800, scrolled to y = -1000.
class Viewport : public harness::EngineTest {
protected:
    // The target and the sizes have to be given before the first touch, since the limits of
    // scrolling come from them. A test that needs another world overrides them at its start.
    void SetUp() override {
        map->setSize({480, 3000});
        map->setY(-1000);
        viewport->setViewPortTarget(map);
        viewport->setSceneSize(480, 3000);
        viewport->setWorldBound({0, 0, 480, 3000});
    }

    /// Presses at y = 400, then moves to each height, a step apart.
    void slide(std::initializer_list<float> heights, int finger = 0) {
        // The step after a move matters for the glide tests, since time then passes between the
        // moves. The finger stays down at the end, so the caller decides between release, cancel
        // and a rest.
        stage.press({240, 400}, finger);
        for (const float y : heights) {
            stage.moveTo({240 + y / 100, y}, finger);
            stage.step();
        }
    }

    // Spreads the fingers and lifts them without a step in between, so the pinch ends before it
    // changes the scale. What follows is only what the viewport does once both fingers are gone.
    void touchWithTwoFingers() {
        stage.press({200, 400}, 0);
        stage.press({280, 400}, 1);
        stage.moveTo({400, 600}, 1);
        stage.release(1);
        stage.release(0);
    }

    Node* map = scene->addChild(Node::create());
    YBViewport* viewport = scene->addChild(YBViewport::create());
};

TEST_F(Viewport, FollowsTheFingerBeyondTheSlopAndWithinTheWorld) {
    // A world short enough for one stroke of the finger to reach both its ends.
    map->setSize({480, 1400});
    map->setY(-300);
    viewport->setSceneSize(480, 1400);
    viewport->setWorldBound({0, 0, 480, 1400});

    // 414 is 14 from the press and moves nothing. At 415 the drag begins without a jump, and the
    // next 100 upwards take the map from -300 to -200. The 60 sideways have no effect.
    slide({414});
    EXPECT_EQ(map->y(), -300);
    stage.moveTo({240, 415});
    stage.moveTo({300, 515});
    EXPECT_EQ(map->position(), (Vec2{0, -200}));
    stage.moveTo({240, 800});
    EXPECT_EQ(map->y(), 0);
    stage.moveTo({240, 0});
    EXPECT_EQ(map->y(), -600);
    // The drag is reckoned from where it began and not from the clamped position. The finger at
    // 800 is 385 above 415, and -300 + 385 = 85, which the bounce now lets the map show beyond the
    // edge at 0.
    viewport->setSmallBounce(true);
    stage.moveTo({240, 800});
    EXPECT_EQ(map->y(), 85);
}

TEST_F(Viewport, GlidesAfterAFlickUntilItSlowsOrIsTouched) {
    slide({420, 430});
    stage.release();
    stage.step(2);
    // The move to 420 only passes the slop, so the drag covers 10 and ends at -990. The glide
    // starts with those 10 a step and loses 3% at every step: 10, then 9.7.
    EXPECT_NEAR(map->y(), -990 + 10 + 9.7, 0.01);
    stage.runFor(3s);
    // Undisturbed, the steps would add up to 10 / 0.03 = 333. The glide ends at about 317, when a
    // step has shrunk to roughly half a unit.
    EXPECT_NEAR(map->y(), -990 + 317, 1);
    EXPECT_EQ(viewport->getTouchMode1(), TouchMode1::Idle);

    slide({420, 430});
    stage.release();
    stage.press({100, 100});
    const float caught = map->y();
    stage.runFor(1s);
    EXPECT_EQ(map->y(), caught);
}

TEST_F(Viewport, DoesNotGlideAfterARestOrAReturnToTheStart) {
    slide({420, 430});
    // The finger is still down during this rest, which uses up the speed of the drag before the
    // release.
    stage.runFor(100ms);
    stage.release();
    stage.runFor(1s);
    EXPECT_EQ(map->y(), -990);

    // Starting from -990 at 420, the finger at 405 gives -990 - 15 = -1005. It is lifted only 5
    // from where it was pressed, so no glide follows in spite of the fast last move.
    slide({420, 450, 405});
    stage.release();
    stage.runFor(1s);
    EXPECT_EQ(map->y(), -1005);
}

TEST_F(Viewport, StillDragsAfterACancelledTouchOrAPinch) {
    // A finger with another id is cancelled first. Had it stayed registered, finger 0 would count
    // as the second one and pinch instead of dragging. Each of the two drags adds 10, and a cancel
    // starts no glide.
    slide({420, 430}, 5);
    stage.cancel(5);
    slide({420, 430});
    stage.cancel();
    EXPECT_EQ(map->y(), -980);

    touchWithTwoFingers();
    stage.runFor(1s);
    EXPECT_EQ(map->scale(), 1);
    slide({420, 430});
    EXPECT_EQ(map->y(), -970);
}

TEST_F(Viewport, AnEventThatArrivesTwiceCountsOnce) {
    // Calls the handlers directly, since the point is the same event delivered twice. The pointer
    // to a member lets one lambda serve all the phases of a touch.
    const auto twice = [this](void (YBViewport::*handler)(YBViewport::Touches), float y) {
        const Touch touch{0, {240, y}, {240, 400}};
        for (int i = 0; i < 2; ++i) (viewport->*handler)({&touch, 1});
    };
    twice(&YBViewport::onTouchesBegan, 400);
    twice(&YBViewport::onTouchesMoved, 420);
    twice(&YBViewport::onTouchesMoved, 430);
    twice(&YBViewport::onTouchesEnded, 430);
    stage.step();
    // 10 come from the drag and 10 from the first step of the glide. A repeated move must neither
    // add to the distance nor change the speed.
    EXPECT_EQ(map->y(), -980);
}

TEST_F(Viewport, AScaleOutOfRangeSettlesInFourteenSteps) {
    for (const auto& [scale, goal] : {std::pair(1.5f, 1.4f), std::pair(0.6f, 0.65f)}) {
        map->setScale(scale);
        touchWithTwoFingers();
        // Checking after 13 steps and again after the 14th fixes the length from both sides. The
        // mode turns Idle no later than one step after the goal is reached.
        stage.step(13);
        EXPECT_GT(std::abs(map->scale() - goal), 1e-4);
        stage.step();
        EXPECT_FLOAT_EQ(map->scale(), goal);
        stage.step();
        EXPECT_EQ(viewport->getTouchMode1(), TouchMode1::Idle);
    }
}

TEST_F(Viewport, ZoomsAroundTheFingersAndBack) {
    // Has to be read before the zoom, since toLocal depends on the scale and position that the
    // zoom changes.
    const float underFingers = map->toLocal({240, 400}).y;
    viewport->beginZoom({200, 400}, {280, 400});
    // The fingers go from 80 to 480 apart, a factor of 6, so the scale stops at its maximum. The
    // point of the map between the fingers must stay there even then.
    viewport->stepZoom({0, 400}, {480, 400}, 0);
    EXPECT_EQ(map->scale(), viewport->getZoomLimitationMax());
    EXPECT_NEAR(viewport->getCurrentCenterGridPoint().y, underFingers, 0.01);

    viewport->doAutoZoom({240, 400});
    stage.runFor(1s);
    EXPECT_EQ(map->scale(), 1);
    EXPECT_EQ(viewport->getTouchMode1(), TouchMode1::Idle);
}

TEST_F(Viewport, FitsAndCentresItsTarget) {
    // A world twice as wide as the scene's 480 gives 480 / 960 = 0.5.
    viewport->setWorldBound({0, 0, 960, 3000});
    EXPECT_EQ(viewport->getMinZoom(), 0.5f);

    viewport->setMapSize({960, 3000});
    viewport->setCurZoomScale(0.5f);
    viewport->alignWithTargetCenter();
    EXPECT_EQ(map->scale(), 0.5f);
    EXPECT_EQ(map->y(), -1100);
    // The size is reported as scaled: 3000 * 0.5 = 1500.
    EXPECT_EQ(viewport->getMapSize().height, 1500);
}

TEST_F(Viewport, MovesByProgramWithinTheScene) {
    int arrivals = 0;
    // The goal is far below the world, so the map stops at 800 - 3000 = -2200 and still reports
    // its arrival.
    viewport->scrollTo(
        {0, -9000}, [&arrivals] { ++arrivals; }, true);
    stage.runFor(0.5s);
    EXPECT_NEAR(map->y(), -2200, 0.01);
    // This move and the next take effect without a step. Centring puts height 1500 of the map at
    // the window's middle: 400 - 1500 = -1100.
    viewport->scrollBy({0, 200}, {}, -1);
    EXPECT_NEAR(map->y(), -2000, 0.01);
    viewport->centOnPoint({240, 1500}, false);
    EXPECT_EQ(map->y(), -1100);

    viewport->scrollToSmooth(
        {0, -100}, [&arrivals] { ++arrivals; }, 1);
    stage.runFor(0.5s);
    // Half of the second has passed, so the map is midway between -1100 and -100. The press stops
    // it there for good, and the callback of the broken scroll is not called: arrivals stays at 1.
    stage.press({100, 100});
    stage.runFor(1s);
    EXPECT_NEAR(map->y(), -600, 1);
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
