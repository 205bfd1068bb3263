/*
 * Runs the physics world on small scenes and checks who is reported to touch whom and where bodies
 * end up. add puts a node with a body into the scene, and onContact installs a handler that
 * records the two names before the test's own answer decides whether the pair collides. The tests
 * then advance time through the stage and compare positions, velocities or the recorded contacts
 * with values worked out by hand. Several of them change the scene or the handler from inside a
 * report.
 */
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "tests/support/Fixtures.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr float kRadius = 12;

class Physics : public harness::EngineTest {
protected:
    Node* add(const char* name, std::unique_ptr<Body> body, Vec2 position, Vec2 velocity = {}) {
        Node* node = scene->addChild(Node::create());
        node->setName(name);
        node->setPosition(position);
        // A body that starts at rest gets mass 0 and is static; one that moves gets mass 1. A ball
        // that should stand still yet be reported against bricks therefore needs a tiny velocity.
        body->traits.mass = velocity == Vec2{} ? 0 : 1;
        body->setVelocity(velocity);
        node->setBody(std::move(body));
        return node;
    }
    Node* addBall(Vec2 position, Vec2 velocity) {
        return add("ball", Body::circle(kRadius), position, velocity);
    }
    Node* addBrick(Vec2 position) { return add("brick", Body::box({32, 23}), position); }
    Node* addWalls() { return add("walls", Body::edgeBox({500, 800}, 10), {250, 400}); }

    void onContact(const std::function<bool(Body&, Body&)>& answer) {
        world->setContactHandler([this, answer](Body& first, Body& second) {
            // The names are noted in the order in which the world passes the bodies, and before
            // answer runs, since answer may remove the nodes.
            contacts.push_back(first.node()->name() + "+" + second.node()->name());
            return answer(first, second);
        });
    }

    PhysicsWorld* world = scene->physicsWorld();
    std::vector<std::string> contacts;
};

TEST_F(Physics, ReportsCircleBeforeWallsBeforePolygonAndNeverTwoStaticBodies) {
    onContact([](Body&, Body&) { return false; });
    addBrick({100, 100});
    // Overlaps the first brick, spanning x 94 to 126 against 84 to 116, yet two static bodies must
    // not be reported. The ball below reaches only to x 92, so it touches just the first brick.
    addBrick({110, 100});
    addWalls();
    add("box", Body::box({20, 20}), {40, 400}, {-60, 0});
    // The ball's left edge starts at x 68 and the box's at 30, both moving left at 60 a second, so
    // the box meets the wall first.
    addBall({80, 100}, {-60, 0});
    stage.runFor(1200ms);
    EXPECT_THAT(contacts, ElementsAre("ball+brick", "walls+box", "ball+walls"));
}

TEST_F(Physics, ARejectedPairPassesThroughAndIsReportedOnce) {
    onContact([](Body&, Body&) { return false; });
    addBrick({100, 100});
    Node* ball = addBall({100, 40}, {0, 120});
    stage.runFor(1s);
    // Unhindered, the ball goes from 40 to 40 + 120 = 160 in one second, right through the brick
    // at 100.
    EXPECT_NEAR(ball->y(), 160, 0.1);
    EXPECT_EQ(contacts.size(), 1U);
}

TEST_F(Physics, ABounceLosesNoSpeedHoweverSlow) {
    addWalls();
    // Without a wall the ball would drift from x 24 to 18 in these two seconds, so a positive x
    // velocity proves that it bounced.
    Node* ball = addBall({24, 400}, {-3, 4});
    stage.runFor(2s);
    EXPECT_NEAR(ball->body()->velocity().x, 3, 0.01);
    EXPECT_NEAR(ball->body()->velocity().y, 4, 0.01);
}

TEST_F(Physics, ARowOfBricksIsAMirrorEvenAtItsSeams) {
    // Bricks 32 wide, centred 32 apart, form one unbroken surface from x 0 to 480.
    for (int column = 0; column < 15; ++column) addBrick({16.0f + 32 * static_cast<float>(column), 300});
    for (int start = 0; start < 128; ++start) {
        const Vec2 velocity = Vec2{start % 2 ? 0.6f : -0.2f, 0.8f} * (start % 3 ? 400 : 600);
        // Steps of a quarter over 128 starts move the ball across 32 units, one whole brick width,
        // so that bounces fall on the seams as well as between them.
        Node* ball = addBall({200 + static_cast<float>(start) / 4, 250}, velocity);
        stage.step(12);
        EXPECT_LT(ball->body()->velocity().distance({velocity.x, -velocity.y}), 0.5f) << "start " << start;
        // The next ball starts close by and must not meet this one.
        ball->removeFromParent();
    }
}

TEST_F(Physics, AReportMaySetVelocitiesAndAddMoveAndRemoveNodes) {
    Node* added = nullptr;
    // Held weakly, so that the check at the end can tell whether the brick is really gone after
    // its removal.
    const Weak<Node> brick = addBrick({100, 100});
    Node* ball = addBall({100, 60}, {0, 300});
    onContact([&](Body& first, Body& second) {
        first.setVelocity({60, 0});
        first.node()->setPosition({300, 300});
        second.node()->removeFromParent();
        // Takes the removed brick's place. If that brick still counted, a second contact would be
        // recorded.
        added = addBall({100, 100}, {0, 60});
        return true;
    });
    ASSERT_TRUE(stage.runUntil([&] { return added != nullptr; }));
    stage.runFor(1s);
    // One second at the new velocity leads from 300 to 360, and the added ball goes from 100 to
    // 160.
    EXPECT_LT(ball->position().distance({360, 300}), 0.1f);
    EXPECT_LT(added->position().distance({100, 160}), 0.1f);
    EXPECT_EQ(brick, nullptr);
    EXPECT_EQ(contacts.size(), 1U);
}

TEST_F(Physics, AReportMayTakeItsOwnHandlerAway) {
    addBrick({100, 100});
    addBall({100, 60}, {0, 300});
    auto captured = std::make_shared<int>();
    const std::weak_ptr<int> watched = captured;
    bool outlivedItsCall = false;
    // The pointer is moved in, so that the handler's copies are its only owners and watched tells
    // when the last of them is destroyed.
    onContact([&, captured = std::move(captured)](Body&, Body&) {
        world->setContactHandler({});
        // The handler has just been replaced, yet this lambda is still running and its captures
        // must still exist.
        return outlivedItsCall = !watched.expired();
    });
    stage.runFor(1s);
    EXPECT_TRUE(outlivedItsCall);
    EXPECT_TRUE(watched.expired());
}

TEST_F(Physics, StaticBodiesFollowTheirNodesPlaceButOnlyAMarkedOneItsWidth) {
    onContact([](Body&, Body&) { return false; });
    // The ball's left edge is at x 128. The brick, moved to x 100 by its holder, ends at 116 at
    // its own width and at 148 when three times as wide, so contact depends on followsWidth.
    addBall({140, 100}, {0, 0.01f});
    Node* holder = scene->addChild(Node::create());
    Node* brick = holder->addChild(addBrick({0, 100}));
    brick->setScale(3);
    holder->setX(100);
    stage.step(2);
    EXPECT_TRUE(contacts.empty());
    brick->body()->traits.followsWidth = true;
    stage.step(2);
    EXPECT_THAT(contacts, ElementsAre("ball+brick"));
}

TEST_F(Physics, TheWorldHasItsOwnSpeed) {
    Node* ball = addBall({0, 0}, {100, 0});
    director().setTimeScale(0.2f);
    world->setSpeed(0.2f);
    stage.runFor(1s);
    world->setSpeed(0);
    stage.runFor(1s);
    // 100 a second at speed 0.2 gives 20. Were the director's scale applied on top, it would be 4;
    // the second run at speed 0 must add nothing.
    EXPECT_NEAR(ball->x(), 20, 0.01);
}

TEST_F(Physics, NoBallLeavesTheWalls) {
    addWalls();
    // A fixed seed gives the same directions in each run, so a failure can be repeated.
    Random random(7);
    std::vector<Node*> balls;
    for (int i = 0; i < 15; ++i) {
        const Vec2 direction = Vec2{random.between(-1, 1), random.between(-1, 1)}.normalized();
        // Centres 30 apart leave room between balls 24 across, so none overlap at the start.
        balls.push_back(addBall({30.0f + 30 * static_cast<float>(i), 400}, direction * 600));
    }
    const Rect inside = Rect::around({250, 400}, {480, 780});
    // runUntil must give up after its 60 seconds: it returns true as soon as a ball's centre lies
    // outside the rectangle.
    EXPECT_FALSE(stage.runUntil(
        [&] {
            return !std::ranges::all_of(balls, [&](Node* ball) { return inside.contains(ball->position()); });
        },
        60s));
}

}  // namespace
