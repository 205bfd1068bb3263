/*
 * Checks the engine's loaders and drawing from end to end: layouts, armatures, particles and
 * picture sheets are read from texts set by the test, put into the scene and judged by the quads
 * that a frame draws. The fixture's helpers replace a file, purge the cache that may hold its
 * former contents and return the node made from it. Movement takes steps of the stage, while
 * drawn() renders a frame at the present state. Broken or absent files must leave lines in the log
 * and a scene that can still be stepped and drawn.
 */
#include "engine/gfx/DrawList.h"
#include "tests/support/Fixtures.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A sheet with two pictures, so that these tests do not depend on the game's art.
class Assets : public harness::EngineTest {
protected:
    // The first four numbers of a frame are its place and size in the texture, and the next two
    // the size at which it is shown: dot.png covers 20 by 20 pixels and measures 10 by 10,
    // frame.png 60 by 40 and 30 by 20.
    Assets() {
        stage.overrideAsset("pictures.json", R"({"sheets": ["sheet.plist"]})");
        stage.overrideAsset("sheet.png", "never decoded");
        stage.overrideAsset("sheet.plist", R"(<plist><dict>
            <key>texture</key><string>sheet.png</string><key>pixels</key><string>100 100</string>
            <key>frames</key><dict>
                <key>dot.png</key><string>0 0 20 20 10 10</string>
                <key>frame.png</key><string>20 0 60 40 30 20 5 5 5 5</string>
            </dict></dict></plist>)");
    }

    // The purge lets one test load the same path repeatedly with different contents. Without it
    // the cache could answer with the layout read before.
    Panel* layout(const std::string& json) {
        stage.overrideAsset("Big/test.json", json);
        layouts().purge();
        return scene->addChild(layouts().load("Big/test.json"));
    }

    // Loads the file under a fixed name and places the armature at 100, 100, the origin for the
    // positions expected below. The listener writes to the fixture's events, so a test can check
    // order and number.
    Armature* armature(const std::string& json) {
        stage.overrideAsset("Animation/test.json", json);
        animations().purge();
        animations().load("Animation/test.json");
        Armature* made = scene->addChild(Armature::create("test"));
        made->setPosition({100, 100});
        made->setListener([this](Armature*, MovementEvent event, const std::string& movement) {
            // Indexed by the value of MovementEvent, so the words have to stay in the order of
            // that enum.
            constexpr const char* kNames[] = {"start ", "complete ", "loop "};
            events.push_back(kNames[static_cast<int>(event)] + movement);
        });
        return made;
    }

    Particles* particles(const std::string& pairs) {
        stage.overrideAsset("test.plist", "<plist><dict><key>picture</key><string>dot.png</string>" + pairs +
                                              "</dict></plist>");
        return scene->addChild(Particles::create("test.plist"));
    }

    /// The middle of every quad on screen, rounded.
    std::vector<Vec2> drawn() {
        // Renders a new frame at each call, so the result shows the scene as it is now and follows
        // drawing order. A quad has four vertices, and its first and last are opposite corners
        // whose mean is the middle. Rounding removes the small errors that rotation leaves.
        const auto& vertices = stage.runtime().draw().vertices();
        std::vector<Vec2> centers;
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
            const Vec2 center = (vertices[i].position + vertices[i + 3].position) / 2;
            centers.push_back({std::round(center.x), std::round(center.y)});
        }
        return centers;
    }

    std::vector<std::string> events;
};

// The hand is listed before the arm it hangs on, so parents have to be resolved after all bones
// are read. It sits 20 above the arm and is carried round when the arm turns. The movements can be
// played by name or by index: wave is 0 and bob is 1.
constexpr const char* kWaver = R"({
    "bones": [{"name": "hand", "parent": "arm", "picture": "dot.png", "at": [0, 20]}, {"name": "arm"}],
    "movements": [
        {"name": "wave", "length": 1, "keys": {"arm": {"rotation": "0:0 1:180:linear"}}},
        {"name": "bob", "length": 0.5, "loop": true, "keys": {"hand": {"y": "0:0 0.5:10"}}}
    ]})";

TEST_F(Assets, ALayoutFillsInItsTemplates) {
    // A template's own "with" gives defaults that the user of the template can replace. The first
    // card keeps width 60, while "wide" passes 200 on and fills count from the stars it was given
    // itself.
    stage.overrideAsset("Big/kit.json", R"({"templates": {
        "card": {"image": "frame.png", "size": ["$width", 40], "with": {"width": 60},
                 "children": [{"text": "$count stars", "name": "caption"}]},
        "wide": {"use": "card", "with": {"width": 200, "count": "$stars"}}}})");
    Panel* root = layout(R"({"import": ["Big/kit.json"], "panel": [480, 800], "children": [
        {"use": "card", "tag": 1, "with": {"count": 2}}, // Comments are fine.
        {"use": "wide", "tag": 2, "with": {"stars": 3}, "at": [10, 20], "children": [{"button": "dot.png", "tag": 3}]}]})");

    // Without "at" a child is centred in its parent: the middle of 480 by 800 is 240, 400, so a
    // box of 60 by 40 starts at 210, 380. With "at" 10, 20 the box of 200 by 40 starts at -90, 0.
    EXPECT_EQ(root->child(1)->boundingBox(), (Rect{210, 380, 60, 40}));
    EXPECT_EQ(root->child(1)->child<Label>("caption")->text(), "2 stars");
    EXPECT_EQ(root->child(2)->boundingBox(), (Rect{-90, 0, 200, 40}));
    EXPECT_EQ(root->child(2)->child<Label>("caption")->text(), "3 stars");
    // The button is added beside the caption from the template and does not replace it. Centred in
    // a box whose own middle is 10, 20, it lies at that same point.
    EXPECT_EQ(root->child<Button>(3)->worldPosition(), (Vec2{10, 20}));
}

TEST_F(Assets, AValueIsWrittenIntoATextAsItStands) {
    // An inserted value is not searched for names again, or "2 $price" would refer to itself
    // without end. $5 matches no name and stays as written.
    Panel* root = layout(R"({"panel": 0, "children": [
        {"text": "$none$price, or $5", "with": {"none": "", "price": "2 $price"}, "tag": 1}]})");
    EXPECT_EQ(root->child<Label>(1)->text(), "2 $price, or $5");
}

TEST_F(Assets, ADrawCommandRunsOnceAllNodesHaveBeenVisited) {
    struct Counter : Node {
        std::vector<std::size_t> seen;
        // The command is only queued here. Run at once it would see 0 vertices, as the sprite is
        // added to the scene after this node.
        void draw(DrawList& list, const Affine&, float) override {
            list.addCommand([this, &list] { seen.push_back(list.vertices().size()); });
        }
    };
    const Counter* counter = scene->addChild(create<Counter>());
    scene->addChild(Sprite::create("dot.png"));
    drawn();
    drawn();
    // One sprite makes 4 vertices. The second frame sees 4 again and not 8, so the list starts
    // empty for every frame.
    EXPECT_THAT(counter->seen, ElementsAre(4, 4));
}

TEST_F(Assets, ACopyHasItsChildrenAndAnImageTakesTheSizeOfEachPicture) {
    Panel* root = layout(R"({"panel": 0, "children": [
        {"image": "dot.png", "tag": 1, "scale": 2, "children": [{"text": "a", "tag": 2}]}]})");
    Sprite* copy = root->child<Sprite>(1)->clone();
    copy->setPicture("frame.png");
    // The copy keeps scale 2 and takes the size of its new picture: 30 by 20 becomes 60 by 40. The
    // original keeps its own 10 by 10.
    EXPECT_EQ(copy->boundingBox().size(), (Size{60, 40}));
    EXPECT_EQ(copy->child<Label>(2)->text(), "a");
    EXPECT_EQ(root->child(1)->size(), (Size{10, 10}));
}

TEST_F(Assets, NodesAreDrawnByZThenArrivalInOneBatchAndOpacityCascadesOnlyOnRequest) {
    Panel* root = layout(R"({"panel": 0, "children": [
        {"image": "dot.png", "at": [30, 5], "z": 1},
        {"image": "dot.png", "at": [20, 5], "children": [{"image": "dot.png", "at": [0, 5], "z": -1}]},
        {"image": "dot.png", "at": [25, 5]},
        {"image": "dot.png", "at": [-50, 5]}]})");
    root->setOpacity(0);
    // The child with z -1 comes before its own parent, at 15 from the parent's corner at 15 + 0.
    // Equal z keeps the order of the file, z 1 goes last, and the picture at -50 lies wholly off
    // screen and is left out. The root's opacity of 0 does not reach its children yet.
    EXPECT_THAT(drawn(), ElementsAre(Vec2{15, 5}, Vec2{20, 5}, Vec2{25, 5}, Vec2{30, 5}));
    // All four quads use one texture, so they need no second batch.
    EXPECT_EQ(stage.runtime().draw().batches().size(), 1U);
    root->setCascadeOpacity(true);
    // Cascading goes down one level only. The root's children vanish, but the sprite at 20 has not
    // been told to cascade, so its own child stays visible.
    EXPECT_THAT(drawn(), ElementsAre(Vec2{15, 5}));
}

TEST_F(Assets, AMovementPosesItsBonesAndReportsFromTheStep) {
    Armature* waver = armature(kWaver);
    EXPECT_THAT(drawn(), ElementsAre(Vec2{100, 120}));
    waver->play("wave");
    // Starting a movement reports nothing by itself; even the start event waits for the next step.
    // A listener is therefore not called from inside play.
    EXPECT_THAT(events, IsEmpty());
    stage.runFor(500ms);
    // Halfway through, the arm has turned 90 degrees clockwise, which takes the hand from above to
    // the right. When the movement is over the last pose is held: 180 degrees, 20 below.
    EXPECT_THAT(drawn(), ElementsAre(Vec2{120, 100}));
    stage.runFor(2s);
    EXPECT_THAT(drawn(), ElementsAre(Vec2{100, 80}));

    waver->play(1);
    stage.runFor(1s);
    // bob lasts half a second, so one second holds two loops. A looping movement reports "loop" at
    // its end and not "complete".
    EXPECT_THAT(events, ElementsAre("start wave", "complete wave", "start bob", "loop bob", "loop bob"));
}

TEST_F(Assets, AnArmaturePlaysOnAfterAMoveAndAPurge) {
    Armature* waver = armature(kWaver);
    waver->play(0);
    stage.runFor(500ms);
    waver->removeFromParent();
    scene->addChild(Node::create())->addChild(waver);
    // Emptying both caches in mid-movement must not disturb an armature that is already made. It
    // goes on from 90 to 180 degrees, and a single start event shows that the move to another
    // parent did not restart it.
    animations().purge();
    pictures().purge();
    stage.runFor(500ms);
    EXPECT_THAT(events, ElementsAre("start wave", "complete wave"));
    EXPECT_THAT(drawn(), ElementsAre(Vec2{100, 80}));
}

TEST_F(Assets, CopiesOfABoneAreTurnedAndDelayed) {
    armature(
        R"({"bones": [{"name": "spark", "picture": "dot.png", "copies": {"count": 2, "turn": 90, "delay": 0.5}}],
        "movements": [{"length": 2, "keys": {"spark": {"y": "0:0 1:40:linear"}}}]})")
        ->play(0);
    stage.runFor(1s);
    // The first copy has finished its rise of 40. The second runs half a second late, so it is at
    // 20, and its turn of 90 degrees points that rise to the right.
    EXPECT_THAT(drawn(), ElementsAre(Vec2{100, 140}, Vec2{120, 100}));
}

TEST_F(Assets, ABoneCarriesAnotherAnimationAndLoopsIt) {
    stage.overrideAsset("Animation/waver.json", kWaver);
    armature(R"({"bones": [{"name": "cart", "animation": "Animation/waver.json", "play": 0},
                           {"picture": "dot.png", "at": [-50, 0]}],
        "movements": [{"length": 2, "keys": {"cart": {"x": "0:0 1:40"}}}]})")
        ->play(0);
    // The cart reached 40 at one second and stays there. The carried wave lasts one second and has
    // no loop of its own, yet it is repeated: half a second into its second round the hand is 20
    // to the right, so 100 + 40 + 20 = 160.
    stage.runFor(1500ms);
    EXPECT_THAT(drawn(), ElementsAre(Vec2{160, 100}, Vec2{50, 100}));
}

TEST_F(Assets, ATrailStaysBehindItsEmitterAndLeavesTheGamesDiceAlone) {
    // Seeded before the particles exist, so that a single number they took from the game's
    // generator would shift the sequence and fail the comparison at the end.
    gameRandom() = Random(5);
    Particles* trail = particles("<key>burst</key><string>1</string><key>trail</key><string>yes</string>");
    trail->setPosition({50, 50});
    stage.step();
    trail->setPosition({200, 200});
    // The one particle was emitted by the step at 50, 50. With a trail it keeps that place in the
    // scene when the emitter moves away.
    EXPECT_THAT(drawn(), ElementsAre(Vec2{50, 50}));
    stage.runFor(1100ms);
    EXPECT_THAT(drawn(), IsEmpty());
    EXPECT_EQ(gameRandom().next(), Random(5).next());
}

TEST_F(Assets, WhatIsMissingIsLoggedOnceAndHarmless) {
    for (int twice = 0; twice < 2; ++twice) {
        scene->addChild(Sprite::create("gone.png"));
        scene->addChild(Particles::create("gone.plist"));
        scene->addChild(BitmapLabel::create("1", "gone.fnt"));
        scene->addChild(Armature::create("goneTX"))->play(0);
        // Loading a missing layout must still return a node, since the result is added to the
        // scene and asked for a child at once. A tap handler for a button that does not exist must
        // be accepted too.
        onTap(scene->addChild(layouts().load("Big/gone.json"))->child<Button>(7), [] {});
    }
    stage.step();
    EXPECT_THAT(drawn(), IsEmpty());
    // The second round asks for the same five names. Logged twice, those alone would make ten
    // lines.
    EXPECT_EQ(stage.problems().size(), 6U);
    for (const char* name : {"gone.png", "gone.plist", "gone.fnt", "goneTX", "Big/gone.json"})
        stage.expectProblem(name);
}

TEST_F(Assets, AFrameOutsideItsTextureOrWithoutAreaIsRefusedAloneAndTheRestOfTheSheetShows) {
    // On a texture of 100 by 100, edge.png ends exactly at 100 and is accepted, over.png ends at
    // 110 and before.png starts at -1. flat.png has no height in pixels; shrunk.png has pixels but
    // would be shown with no width.
    stage.overrideAsset("sheet.plist", R"(<plist><dict>
        <key>texture</key><string>sheet.png</string><key>pixels</key><string>100 100</string>
        <key>frames</key><dict>
            <key>dot.png</key><string>0 0 20 20 10 10</string>
            <key>edge.png</key><string>80 80 20 20 10 10</string>
            <key>over.png</key><string>90 0 20 20 10 10</string>
            <key>before.png</key><string>0 -1 20 20 10 10</string>
            <key>flat.png</key><string>0 0 20 0 10 10</string>
            <key>shrunk.png</key><string>0 0 20 20 0 10</string>
        </dict></dict></plist>)");
    scene->addChild(Sprite::create("dot.png"))->setPosition({50, 50});
    scene->addChild(Sprite::create("edge.png"))->setPosition({150, 50});
    EXPECT_THAT(drawn(), ElementsAre(Vec2{50, 50}, Vec2{150, 50}));
    for (const char* frame : {"over.png", "before.png"}) {
        EXPECT_TRUE(stage.logged(std::string("sheet.plist: frames/") + frame + " lies outside the texture"));
        // A refused frame is treated like an unknown name: find returns a picture without a
        // texture, which a caller can test for.
        EXPECT_EQ(pictures().find(frame).texture, nullptr) << frame;
    }
    for (const char* frame : {"flat.png", "shrunk.png"}) {
        EXPECT_TRUE(stage.logged(std::string("sheet.plist: frames/") + frame + " has no area"));
        EXPECT_EQ(pictures().find(frame).texture, nullptr) << frame;
    }
    stage.expectProblem("sheet.plist");
    stage.expectProblem("there is no such picture");
}

TEST_F(Assets, MalformedFilesAreNamedInTheLog) {
    constexpr int kDeep = 100000;
    // The cases are a text that breaks off, a root without a panel, values of the wrong type, an
    // unknown key, a template that uses itself, a file that imports itself, and very deep nesting.
    // The template names itself six times, so a limit on depth alone would still allow growth by a
    // factor of 6 per level.
    const std::string layoutFiles[] = {
        R"({"panel": [480)",
        R"({"image": "dot.png"})",
        R"({"panel": 0, "children": [{"image": "dot.png", "at": "here"}, 4]})",
        R"({"panel": 0, "colour": "#fff"})",
        R"({"use": "a", "templates": {"a": {"panel": 0, "children": [
            {"use": "a"}, {"use": "a"}, {"use": "a"}, {"use": "a"}, {"use": "a"}, {"use": "a"}]}}})",
        R"({"import": ["Big/test.json", "Big/test.json"], "panel": 0})",
        R"({"panel": 0, "with": {}, "name": )" + std::string(kDeep, '[') + std::string(kDeep, ']') + "}",
    };
    // The cases are an array at the top, a parent that does not exist, two bones that are each
    // other's parent, key times that run backwards, and keys for an unknown bone.
    const char* animationFiles[] = {
        "[]",
        R"({"bones": [{"name": "a", "parent": "b"}]})",
        R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}], "movements": [{}]})",
        R"({"bones": [{"name": "a"}], "movements": [{"keys": {"a": {"x": "1:0 0:5"}}}]})",
        R"({"bones": [{"name": "a"}], "movements": [{"keys": {"b": {"x": "0:5"}}}]})",
    };
    std::vector<std::string> lines;
    // Takes over the log and empties the list, so that a line from the previous case cannot
    // satisfy the check for the next one.
    const auto listen = [&] {
        lines.clear();
        setLogSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    };
    for (const std::string& json : layoutFiles) {
        listen();
        layout(json);
        // The message is cut to 80 characters, because the deeply nested case is over 200000 long.
        EXPECT_THAT(lines, testing::Contains(testing::StartsWith("Big/test.json: "))) << json.substr(0, 80);
    }
    for (const char* json : animationFiles) {
        listen();
        // Playing is part of the check: an armature made from a bad file must accept the call.
        armature(json)->play(0);
        EXPECT_THAT(lines, testing::Contains(testing::StartsWith("Animation/test.json: "))) << json;
    }
    listen();
    particles("<key>speed</key><string>fast</string>");
    stage.step();
    drawn();
    // Exactly one line is allowed, so the bad number is reported on reading and not again by the
    // step or the frame.
    EXPECT_THAT(lines, ElementsAre(testing::StartsWith("test.plist: ")));
    // The sink refers to a local list and has to be removed before the test returns. The EXPECT
    // checks above do not leave the function on failure, so this line is still reached.
    setLogSink({});
}

}  // namespace
