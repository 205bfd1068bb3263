/*
 * Steps a scene in sixtieths of a second and checks when timers, actions and scene changes take
 * effect. The fixture hangs one node in the scene, and callbacks report through two shared
 * members: `ticks` counts calls and `notes` keeps their order. A test typically starts work on the
 * node, runs the stage for a while and compares both members with what that time allows.
 */
#include "tests/support/Fixtures.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Time : public harness::EngineTest {
protected:
    ActionPtr note(const char* what) {
        return call([this, what] { notes.emplace_back(what); });
    }

    Node* node = scene->addChild(Node::create());
    std::vector<std::string> notes;
    int ticks = 0;
    Timers::Callback tick = [this](float) { ++ticks; };
};

// 71 steps last 1.183 s, which holds 59 periods of 0.02 s; the 72nd step reaches 1.2 s and the
// 60th period. A timer that started from zero after each firing would need two steps a time and
// stop at 35.
TEST_F(Time, TimersCarryTheirRemainder) {
    node->timers().every("tick", 0.02f, tick);
    stage.step(71);
    EXPECT_EQ(ticks, 59);
    stage.step();
    EXPECT_EQ(ticks, 60);
}

// The delay lasts one and a half steps. Carrying the rest gives 40 rounds a second, where rounding
// up to two steps would give 30.
TEST_F(Time, SequencesCarryTheirRemainderAndRunInstantStepsAtOnce) {
    node->run(repeatForever(sequence(delay(0.025f), call([this] { ++ticks; }), note("same frame"))));
    stage.runFor(1s);
    EXPECT_EQ(ticks, 40);
    EXPECT_EQ(notes.size(), 40U);
}

// The second round starts at 0.6 s. "tick" keeps its progress and fires at 1 s, while "once"
// starts over and is due at 1.6 s, so neither repeats nor fires early by 1.2 s.
TEST_F(Time, SchedulingAgainKeepsARepeatingTimerAndRestartsAWait) {
    for (int round = 0; round < 2; ++round) {
        node->timers().every("tick", 1, tick);
        node->timers().after("once", 1, [this](float) { notes.emplace_back("once"); });
        stage.runFor(600ms);
    }
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(notes.empty());
    stage.runFor(3s);
    EXPECT_THAT(notes, ElementsAre("once"));
}

TEST_F(Time, AStepRunsActionsThenUpdatesThenTimers) {
    // Started in the reverse of the expected order, so the notes cannot simply mirror the order of
    // registration.
    node->timers().after("timer", 0, [this](float) { notes.emplace_back("timer"); });
    node->timers().everyFrame("update", [this](float) { notes.emplace_back("update"); });
    node->run(note("action"));
    stage.step();
    EXPECT_THAT(notes, ElementsAre("action", "update", "timer"));
}

TEST_F(Time, TheTimeScaleSlowsActionsAndTimersButNotThoseOnRealTime) {
    director().setTimeScale(0.2f);
    node->timers().every("tick", 1, tick);
    node->run(moveBy(10, {100, 0}));
    Timers clock(Timers::Pace::real);
    int realTicks = 0;
    clock.every("tick", 1, [&](float seconds) { realTicks += static_cast<int>(seconds); });
    clock.everyFrame("frame", [&](float seconds) { EXPECT_FLOAT_EQ(seconds, 1 / 60.0f); });
    // At a scale of 0.2 these five seconds count as one: one tick, and a tenth of the move.
    stage.runFor(5s);
    EXPECT_EQ(ticks, 1);
    EXPECT_NEAR(node->x(), 10, 0.01);
    EXPECT_EQ(realTicks, 5);
}

TEST_F(Time, PausingHoldsANodeButNotItsChildren) {
    node->run(note("parent"));
    node->timers().everyFrame("tick", tick);
    node->addChild(Node::create())->run(note("child"));
    node->pause();
    stage.step(3);
    EXPECT_THAT(notes, ElementsAre("child"));
    EXPECT_EQ(ticks, 0);
    node->resume();
    stage.step();
    EXPECT_THAT(notes, ElementsAre("child", "parent"));
    EXPECT_EQ(ticks, 1);
}

TEST_F(Time, WhatIsStartedOutsideTheSceneWaitsUntilItEnters) {
    const Ptr<Node> outside = Node::create();
    outside->run(moveBy(1, {60, 0}));
    outside->timers().every("tick", 0.5f, tick);
    stage.runFor(2s);
    scene->addChild(outside);
    stage.runFor(500ms);
    EXPECT_NEAR(outside->x(), 30, 0.01);
    EXPECT_EQ(ticks, 1);
}

// The moves must add their share to the current position. If they wrote positions worked out at
// their start, they would undo the walk and each other.
TEST_F(Time, MovesAddToWhateverElseMovesTheNode) {
    node->run(moveBy(1, {0, 10}));
    node->run(moveBy(0.5f, {0, 5}));
    node->timers().everyFrame("walk", [this](float) { node->setX(node->x() + 1); });
    stage.runFor(1s);
    EXPECT_NEAR(node->x(), 60, 0.01);
    EXPECT_NEAR(node->y(), 15, 0.01);
}

TEST_F(Time, ACallbackMayRemoveItsOwnNodeAndOthers) {
    Node* other = scene->addChild(Node::create());
    const Weak<Node> watched = node;
    const auto removeBoth = [this, other] {
        node->removeFromParent();
        other->removeFromParent();
        node->setX(1);  // Still there until the step ends.
    };
    node->run(sequence(call(removeBoth), note("rest of the sequence")));
    other->run(note("other"));
    // `other` is removed before its turn in the same step, so neither its action nor its update
    // may run.
    other->timers().everyFrame("tick", tick);
    stage.step(2);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(watched, nullptr);
}

TEST_F(Time, ANodeThatLeavesMayRemoveItsParentOrRescueASibling) {
    struct Leaver : Node {
        std::function<void()> farewell;
        void onExit() override { farewell(); }
    };
    Leaver* leaver = node->addChild(create<Leaver>());
    Node* sibling = node->addChild(Node::create());
    leaver->farewell = [&] {
        scene->addChild(sibling);
        node->removeFromParent();
    };
    node->removeFromParent();
    EXPECT_THAT(scene->children(), ElementsAre(sibling));
    EXPECT_TRUE(sibling->isRunning());
}

TEST_F(Time, ATimerMayGoOnEveryFrame) {
    // Reusing the key replaces the running timer. It fires in the 30th step, after that step's
    // updates, which leaves 30 frames of the second.
    node->timers().every("tick", 0.5f, [this](float) { node->timers().everyFrame("tick", tick); });
    stage.runFor(1s);
    EXPECT_EQ(ticks, 30);
}

TEST_F(Time, ATimerMayDestroyItsOwnSet) {
    auto timers = std::make_unique<Timers>();
    // Both periods are shorter than a step, so "second" is already due when the set disappears.
    timers->every("first", 0.001f, [&](float) { timers.reset(); });
    timers->every("second", 0.001f, tick);
    stage.step(2);
    EXPECT_EQ(ticks, 0);
}

TEST_F(Time, BothScenesRunDuringAFadeAndThenTheOldOneGoes) {
    const Weak<Scene> old = scene;
    node->timers().everyFrame("tick", tick);
    Scene* next = Scene::create();
    next->run(note("next"));
    director().replaceScene(next, 1);
    EXPECT_EQ(director().runningScene(), next);

    stage.runFor(2s);
    EXPECT_EQ(ticks, 60);
    EXPECT_THAT(notes, ElementsAre("next"));
    EXPECT_EQ(old, nullptr);
}

TEST_F(Time, CatchUpIsCappedAndThereIsNoneAfterStandingStill) {
    Runtime& runtime = stage.runtime();
    int steps = 0;
    for (int frame = 0; frame < 144; ++frame) steps += runtime.advance(1.0 / 144);
    EXPECT_EQ(steps, 60);
    // A long frame yields four steps at most. The later single step shows that neither the dropped
    // time nor the negative frame is carried on.
    EXPECT_EQ(runtime.advance(5), 4);
    EXPECT_EQ(runtime.advance(-60), 0);
    EXPECT_EQ(runtime.advance(1.0 / 60), 1);

    director().stopAnimation();
    EXPECT_EQ(runtime.advance(1), 0);
    director().startAnimation();
    EXPECT_EQ(runtime.advance(600), 1);
}

}  // namespace
