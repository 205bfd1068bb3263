// How the view names, reuses and steers the sprites of the model's objects.

#include "tests/playfield/FieldTest.h"

using namespace engine;

namespace {

using Sprites = FieldTest;

// The cases run in order on one field, since each tag follows from the calls before it. Bullets
// share the counter of the balls, and a refused sprite returns -1.
TEST_F(Sprites, TakeTheirTagsFromACounterOfTheirKind) {
    play();
    // The waiting ball has the first ball tag.
    EXPECT_EQ(ball().getTag(), tagBase::kBall);
    const struct {
        const char* name;
        std::function<int()> add;
        int tag;
    } cases[] = {
        {"bullet after the ball",
         [] {
             return view().addBullet({200, 400});
         },
         tagBase::kBall + 1},
        {"turret bullet",
         [] {
             return view().addShootGridBullet({200, 400}, 30);
         },
         tagBase::kBall + 2},
        {"first prop",
         [] {
             return view().addProp(kPropMagnet, {200, 400});
         },
         tagBase::kProp + 1},
        {"no prop for a coin's id",
         [] {
             return view().addProp(kPropNone, {200, 400});
         },
         -1},
        {"first coin",
         [] {
             return view().addGold({200, 400}, kGold10);
         },
         tagBase::kCoin + 1},
        {"no monster of another kind",
         [] {
             return view().addMonster({200, 400}, kBallCcd);
         },
         -1},
        {"no node for an empty cell",
         [] {
             return view().initSingleGrid(kGridEmpty, 3, {200, 400});
         },
         -1},
        {"nor for a covered one",
         [] {
             return view().initSingleGrid(kGridCovered, 3, {200, 400});
         },
         -1},
        {"ball after a reset",
         [] {
             // The comma operator resets first and then returns the tag of the new ball, which
             // starts at the base again.
             return view().resetBall(), view().addBall({200, 400});
         },
         tagBase::kBall},
    };
    for (const auto& test : cases) EXPECT_EQ(test.add(), test.tag) << test.name;
    // The prop has a second node, tagged 5000 above its own.
    EXPECT_TRUE(view().findChild(tagBase::kProp + 1 + 5000));
}

TEST_F(Sprites, CoinsComeFromAPoolOfAHundredInTurn) {
    play();
    std::vector<int> tags;
    std::vector<Node*> nodes;
    for (int coin = 1; coin <= 101; ++coin) {
        // The first coin is the only one of 500, with a scale of 0.8 against 0.6 for the others,
        // so a reused node can be recognised by its size.
        const GoldType value = coin == 1 ? kGold500 : coin == 101 ? kGold50 : kGold100;
        tags.push_back(view().addGold({200, 400}, value));
        nodes.push_back(view().findChild(tags.back()));
    }
    EXPECT_EQ(tags.back(), tagBase::kCoin + 101);
    // The 101st takes over the first one's node, and keeps its size for a value without one of its own.
    EXPECT_EQ(nodes[100], nodes[0]);
    EXPECT_FLOAT_EQ(nodes[100]->scale(), 0.8f);
    // The node now answers to the tag of coin 101. A move sent to the old tag must do nothing, or
    // the new coin would jump.
    EXPECT_EQ(view().findChild(tags.front()), nullptr);
    EXPECT_FLOAT_EQ(nodes[1]->scale(), 0.6f);
    view().moveGold(tags.front(), {300, 300});
    EXPECT_NE(nodes[0]->position(), (Vec2{300, 300}));
}

// Rightward headings with a y of 0.09 or -0.05 are replaced by {0.95, 0.3122499}, which has length
// 1 and always points up. At 0.11 the heading is steep enough and stays.
TEST_F(Sprites, ABallFlyingFlatToTheRightIsTurnedUpButOneToTheLeftIsNot) {
    play();
    const struct {
        Vec2 heading;
        Vec2 after;
    } cases[] = {{{1, 0}, {0.95f, 0.3122499f}},
                 {Vec2{1, 0.09f}.normalized(), {0.95f, 0.3122499f}},
                 {Vec2{1, 0.11f}.normalized(), Vec2{1, 0.11f}.normalized()},
                 {{-1, 0}, {-1, 0}},
                 {Vec2{1, -0.05f}.normalized(), {0.95f, 0.3122499f}}};
    for (const auto& test : cases) {
        send(ball(), {240, 500}, test.heading * 300);
        view().moveBall(ball().getTag(), 400);
        // Divided by the 400 given to moveBall, the velocity is the bare heading. The 300 the ball
        // was sent with no longer counts.
        EXPECT_THAT(velocityOf(ball()) / 400, IsNear(test.after, 0.001f)) << test.heading.y;
    }
}

}  // namespace
