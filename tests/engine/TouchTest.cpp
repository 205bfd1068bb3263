/*
 * Sends fingers through the stage and checks which layers and buttons hear of them, in what order,
 * and when a press is cancelled or counts as a tap. Listeners and buttons write into the fixture's
 * one shared `notes`, so its order is the order of delivery across nodes. Listeners let touches
 * through unless a test says otherwise, while buttons lie above them at z 5 and swallow what they
 * take.
 */
#include "engine/ui/ScrollView.h"
#include "tests/support/Fixtures.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Notes = std::vector<std::string>;

/// Notes "<name> began" and so on, in either mode.
struct Listener : Layer {
    // Has to be set before the first touch, as `note` uses it unchecked; `addListener` does so
    // before it enables touches.
    Notes* notes = nullptr;

    void note(const char* what) { notes->push_back(name() + what); }
    bool onTouchBegan(const Touch&) override {
        note(" began");
        // Claims the touch, which is what entitles this listener to its end or its cancellation.
        return true;
    }
    void onTouchEnded(const Touch&) override { note(" ended"); }
    void onTouchCancelled(const Touch&) override { note(" cancelled"); }
    void onTouchesBegan(std::span<const Touch>) override { note(" began"); }
    void onTouchesEnded(std::span<const Touch>) override { note(" ended"); }
};

class Touches : public harness::EngineTest {
protected:
    Listener* addListener(Node* parent, const char* name, int z, TouchMode mode = TouchMode::OneByOne) {
        auto* listener = parent->addChild(create<Listener>(), z);
        listener->notes = &notes;
        listener->setName(name);
        listener->setTouchMode(mode);
        listener->setTouchEnabled(true);
        listener->setSwallowsTouches(false);
        return listener;
    }

    // The button is centred on `position`: at (200, 200) it covers 150 to 250 across and 175 to
    // 225 upwards.
    Button* addButton(const char* name, Vec2 position) {
        Button* button = scene->addChild(Button::create(""), 5);
        button->setSize({100, 50});
        button->setPosition(position);
        onTap(button, [this, name] { notes.emplace_back(name); });
        return button;
    }

    Notes notes;
};

// Children at z 0 or above come before their parent and those below 0 after it. Full transparency
// does not take a node out of reach, but hiding it does, together with its children.
TEST_F(Touches, GoFrontToBackUntilOneIsSwallowed) {
    addListener(scene, "unreached", -2);
    addListener(scene, "wall", -1, TouchMode::AllAtOnce)->setSwallowsTouches(true);
    Listener* parent = addListener(scene, "parent", 0);
    addListener(parent, "front", 0)->setOpacity(0);
    addListener(parent, "behind", -1);
    Listener* hidden = addListener(scene, "hidden", 1);
    addListener(hidden, "inside hidden", 0);
    hidden->setVisible(false);

    stage.press({10, 10});
    EXPECT_THAT(notes, ElementsAre("front began", "parent began", "behind began", "wall began"));
    stage.release();
}

// Who gets a touch is settled when it begins. The latecomer lies in front and swallows, yet hears
// nothing of the finger that is already down.
TEST_F(Touches, StayWithTheirClaimersUntilTheyAreOutOfReach) {
    addListener(scene, "kept", 0);
    Listener* removed = addListener(scene, "removed", 1);
    stage.press({10, 10});
    notes.clear();

    addListener(scene, "latecomer", 2)->setSwallowsTouches(true);
    removed->removeFromParent();
    stage.step();
    stage.release();
    EXPECT_THAT(notes, ElementsAre("removed cancelled", "kept ended"));
}

TEST_F(Touches, ReachNobodyDuringAFade) {
    Scene* next = Scene::create();
    addListener(scene, "old", 0);
    addListener(next, "new", 0);
    director().replaceScene(next, 1);
    stage.tap({10, 10});
    EXPECT_THAT(notes, IsEmpty());
    stage.runFor(1s);
    stage.tap({10, 10});
    EXPECT_THAT(notes, ElementsAre("new began", "new ended"));
}

TEST_F(Touches, AButtonSwallowsItsTapAndFollowsItsTransform) {
    addListener(scene, "below", 0);
    addButton("tapped", {200, 200})->setRotation(90);
    // Turned by 90 degrees, the button covers 175 to 225 across and 150 to 250 upwards. This tap
    // hits only because of the turn, and the next one would have hit only without it.
    stage.tap({200, 245});
    stage.tap({245, 200});
    EXPECT_THAT(notes, ElementsAre("tapped", "below began", "below ended"));
}

TEST_F(Touches, APressThatSlidesOffGoesDarkAndCountsOnlyIfItComesBack) {
    Button* button = addButton("tapped", {200, 200});
    std::vector<bool> lit;
    const auto note = [&] { lit.push_back(button->isLit()); };
    // Both rounds press, slide off and come back, and differ only in where the finger lifts. Each
    // adds true, false, true, false to `lit`, but only the release on the button adds a note.
    for (const Vec2 release : {Vec2{200, 200}, Vec2{400, 400}}) {
        stage.press({200, 200});
        note();
        stage.moveTo({400, 400});
        note();
        stage.moveTo({210, 190});
        note();
        stage.moveTo(release);
        stage.release();
        note();
    }
    EXPECT_THAT(lit, ElementsAre(true, false, true, false, true, false, true, false));
    EXPECT_THAT(notes, ElementsAre("tapped"));
}

// A host may report a finger far beyond its screen, or at no place at all.
TEST_F(Touches, AFingerFarOffIsHeldAtTheEdgeAndOneWithoutAPlaceStaysWhereItWas) {
    Button* button = addButton("middle", {200, 200});
    const Vec2 nowhere{std::numeric_limits<float>::quiet_NaN(), 0};
    int placeless = 0;
    for (const Vec2 place : harness::kPlacesOffTheScreen) {
        stage.press({200, 200});
        stage.moveTo(place);
        // A finite place is held at the screen's edge, off the button, which goes dark. Any other
        // place leaves the finger at (200, 200), still on it.
        EXPECT_EQ(button->isLit(), !place.isFinite()) << place.x << ", " << place.y;
        // Having no place either, the release happens where the finger was last held, so it counts
        // as a tap only after a move without a place.
        stage.release(nowhere);
        EXPECT_FALSE(button->isLit());
        placeless += place.isFinite() ? 0 : 1;
    }
    EXPECT_EQ(notes, Notes(placeless, "middle"));

    notes.clear();
    // Centred on the screen's far corner, so a finger held at that edge is still on the button. A
    // finger dropped or left at (200, 200) would leave it dark.
    const Button* corner = addButton("corner", {480, 800});
    stage.press({470, 790});
    stage.moveTo({200, 200});
    stage.moveTo({3.4e38f, 3.4e38f});
    EXPECT_TRUE(corner->isLit());
    stage.release();
    EXPECT_THAT(notes, ElementsAre("corner"));
}

TEST_F(Touches, APressIsCancelledWhenItsButtonSlipsAway) {
    const std::function<void(Button*)> mishaps[] = {
        [this](Button*) {
            stage.moveTo({400, 400});
        },
        [](Button* button) { button->setTouchEnabled(false); },
        [](Button* button) { button->removeFromParent(); },
        [this](Button* button) {
            // The step in between is what notices the hidden button. Showing it again must not
            // bring the press back.
            button->setVisible(false);
            stage.step();
            button->setVisible(true);
        },
        // A question that comes up meanwhile takes the press, though it lies elsewhere.
        [this](Button*) {
            auto* question = scene->addChild(create<Layer>(), 10);
            question->setModal(true);
            stage.step();
            question->removeFromParent();
        },
    };
    for (const auto& mishap : mishaps) {
        // The strong pointer keeps the button alive through the mishap that removes it from the
        // scene.
        const Ptr<Button> button = addButton("", {200, 200});
        std::vector<TouchPhase> phases;
        button->setHandler([&](TouchPhase phase) { phases.push_back(phase); });
        stage.press({200, 200});
        mishap(button);
        stage.release();
        EXPECT_EQ(phases.back(), TouchPhase::Cancelled);
        button->removeFromParent();
    }
}

// The first finger holds the only press until it lifts, so the second goes unheard although it
// lands on another button and lifts first.
TEST_F(Touches, TwoFingersPressOnlyOneButton) {
    addButton("first", {100, 100});
    addButton("second", {300, 100});
    stage.press({100, 100}, 0);
    stage.press({300, 100}, 1);
    stage.release(1);
    stage.release(0);
    EXPECT_THAT(notes, ElementsAre("first"));
}

TEST_F(Touches, AScrollViewFollowsTheFingerWithinItsContentAndLetsTouchesThrough) {
    addListener(scene, "below", 0);
    auto* view = scene->addChild(create<ScrollView>(Size{200, 200}));
    view->setDirection(ScrollView::Direction::Horizontal);
    view->container()->setSize({300, 400});
    // The finger moves by (-60, -80), but only the horizontal part counts, even though the content
    // is also taller than the view.
    stage.drag({190, 100}, {130, 20});
    EXPECT_EQ(view->contentOffset(), (Vec2{-60, 0}));
    // Another -180 would make -240. The offset stops at -100, where the 300 wide content ends
    // flush with the 200 wide view.
    stage.drag({190, 100}, {10, 100});
    EXPECT_EQ(view->contentOffset(), (Vec2{-100, 0}));
    // Two drags, each heard as a beginning and an end by the listener below.
    EXPECT_EQ(notes.size(), 4U);
}

TEST_F(Touches, WhatAClippingNodeCutsOffIsOutOfReach) {
    auto* view = scene->addChild(create<ScrollView>(Size{200, 200}));
    view->setPosition({100, 100});
    // The view covers 100 to 300 across, so the second button, centred at 350, begins just where
    // the view ends. The tap at 340 hits it only once clipping is off.
    for (const float x : {50.0f, 250.0f}) {
        Button* button = view->container()->addChild(Button::create(""));
        button->setSize({100, 50});
        button->setPosition({x, 100});
        onTap(button, [this, x] { notes.push_back(format("%g", x)); });
    }
    stage.tap({150, 200});
    stage.tap({340, 200});
    view->setClipsChildren(false);
    stage.tap({340, 200});
    EXPECT_THAT(notes, ElementsAre("50", "250"));
}

}  // namespace
