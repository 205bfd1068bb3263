// The finger, the HUD, and the two ways a level ends.

#include "core/TopLayout.h"
#include "playfield/PlayerRole.h"
#include "tests/playfield/FieldTest.h"
#include "tests/support/GameSceneSeam.h"
#include "tests/support/MyGameSeam.h"

using namespace engine;
using namespace testing;

namespace {

using Control = FieldTest;

// Drags work by offsets from this point, so the paddle does not have to be under it.
constexpr Vec2 kFinger{200, 400};

TEST_F(Control, ThePaddleAndTheWaitingBallFollowADragAtOnce) {
    play();
    game.press(kFinger);
    // The paddle moves 1.4 times as far as the finger: 20 gives 240 + 28 = 268, and 25 gives 240 +
    // 35 = 275. The first 9 units and the lone half unit move nothing by themselves, yet they are
    // not lost, as the next step makes up for them. 45 and 435 are the ends of its range. Each row
    // starts from where the one before left the finger and the paddle, so their order matters.
    const struct {
        Vec2 offset;
        float barX;
    } steps[] = {{{9, 50}, 240}, {{20, 0}, 268},  {{20.5f, 0}, 268},
                 {{25, 0}, 275}, {{270, 0}, 435}, {{-190, 0}, 45}};
    for (const auto& step : steps) {
        game.moveTo(kFinger + step.offset);
        // Read before the frame is stepped, because the paddle has to follow within the touch
        // event itself.
        EXPECT_FLOAT_EQ(GameLayerSeam::barBodySprite(view())->worldPosition().x, step.barX);
        EXPECT_NEAR(ball().getNode()->x(), step.barX, 1);
        game.step();
    }
    EXPECT_LT(GameLayerSeam::roleArmature(view())->scaleX(), 0);
    game.release();
    game.runFor(1s);
    // Letting go after a drag does not launch the ball; the tap below does.
    EXPECT_TRUE(model().isBallWaiting());
    EXPECT_EQ(view().getPetArmature()->x(), 45 + 70);

    game.tap(kFinger);
    EXPECT_GT(velocityOf(ball()).y, 0);
}

// A host may report a finger far beyond its screen, or at no place at all.
TEST_F(Control, ThePaddleStaysOnTheFieldWhenAFingerIsReportedOffTheScreen) {
    play();
    const auto paddleX = [] { return GameLayerSeam::barBodySprite(view())->worldPosition().x; };
    // The lambda checks the field while the finger is being reported in odd places. The model's
    // paddle and the ball are tested for finite numbers as well, since a bad value could reach
    // them even if the sprite stays in range.
    harness::dragOffTheScreen(game, kFinger, {20, 0}, [&] {
        game.step();
        EXPECT_THAT(paddleX(), AllOf(Ge(45), Le(435)));
        EXPECT_TRUE(model().getBar().getPosition().isFinite());
        EXPECT_TRUE(ball().getNode()->worldPosition().isFinite());
    });
    // An ordinary drag from the middle must give 240 + 1.4 * 25 = 275 again, which shows that the
    // wild positions left nothing behind in the touch state.
    moveBarTo(240);
    game.drag(kFinger, kFinger + Vec2{25, 0});
    EXPECT_FLOAT_EQ(paddleX(), 275);
}

TEST_F(Control, ASecondFingerLaunchesWithoutJerkingThePaddle) {
    play();
    game.press(kFinger);
    game.moveTo(kFinger + Vec2{20, 0});
    game.press({400, 300}, 1);
    game.release(1);
    // The first finger has gone 30 in all, so the paddle belongs at 240 + 42 = 282. Measuring this
    // move from the second finger's place would make it jump.
    game.moveTo(kFinger + Vec2{30, 0});
    EXPECT_FALSE(model().isBallWaiting());
    EXPECT_FLOAT_EQ(model().getBar().getPosition().x, 282);
    // Slow motion starts two seconds after letting go. The first finger is still down, so it must
    // not start here.
    game.runFor(2200ms);
    EXPECT_EQ(scene().getTimeScale(), 1);
}

TEST_F(Control, LettingGoSlowsTheLevelUntilTheNextTouch) {
    play();
    game.drag(kFinger, kFinger + Vec2{30, 0});
    // If the scale never drops, timeUntil gives up after 6000 frames and returns 100, which fails
    // the comparison.
    EXPECT_NEAR(timeUntil([] { return scene().getTimeScale() < 1; }), 2, 0.05f);
    const Node* hint = game.shownAnimation("tishidianji");
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->worldPosition(), (Vec2{240, 160}));
    game.press(kFinger);
    EXPECT_EQ(scene().getTimeScale(), 1);
    EXPECT_FALSE(GameLayerSeam::slowMotionLayer(view())->isShown());
}

TEST_F(Control, SlowMotionNeverStartsBehindAPopup) {
    play();
    // The second finger is lifted while the shop is open, which would start the two-second wait
    // for slow motion if the popup did not prevent it. Three seconds are enough to see it.
    game.press(kFinger, 1);
    game.tap(view().getBuyPropToggle());
    game.release(1);
    game.runFor(3s);
    EXPECT_EQ(director().timeScale(), 1);

    game.tap(view().getBuyPropToggle());
    game.drag(kFinger, kFinger + Vec2{30, 0});
    scene().gameDefeat();
    game.runFor(3s);
    EXPECT_EQ(director().timeScale(), 1);
}

TEST_F(Control, ChocolateHoldsThePaddleForASecond) {
    play();
    scene().getTouchLayer()->setQiaoKeLi();
    // The first drag takes 900 ms and falls within the second of being held, so the paddle stays
    // at 240. With the 200 ms that follow the hold is over, and the same drag then gives 240 + 42
    // = 282.
    for (float barX : {240.0f, 282.0f}) {
        game.drag(kFinger, kFinger + Vec2{30, 0}, 900ms);
        EXPECT_NEAR(model().getBar().getPosition().x, barX, 1.5f);
        game.runFor(200ms);
    }
}

TEST_F(Control, ADragDuringTheDipLeavesThePaddleAtItsHeight) {
    play();
    view().addBarEffect(false, -1);
    // The dip takes six frames. The finger moves in all but the last, so that no drag comes after it.
    for (int frame = 0; frame < 5; ++frame) {
        game.step();
        // The move is purely sideways. If it stored the lowered height as the paddle's own, the
        // paddle would end up below 140.
        scene().controlBarMoveBy({3, 0});
        // The third frame is the lowest point looked at, 15 below the resting height.
        if (frame == 2) {
            EXPECT_NEAR(GameLayerSeam::barBodySprite(view())->worldPosition().y, 125, 0.1f);
        }
    }
    // The sixth frame ends the dip, and two more show that the paddle stays at its height.
    game.step(3);
    EXPECT_NEAR(GameLayerSeam::barBodySprite(view())->worldPosition().y, 140, 0.01f);
    EXPECT_NEAR(GameLayerSeam::barNode(view())->findChild(PlayerRole::kBarMiddle)->worldPosition().y, 140,
                0.01f);
}

TEST_F(Control, ThePetHurriesAfterThePaddleAndLandsBesideIt) {
    play();
    const Armature* pet = view().getPetArmature();
    const float start = pet->x();
    GameLayerSeam::sendPetTo(view(), start - 100);
    std::vector<float> strides;
    // The limit of 30 strides ends the loop for a pet that never arrives. Strides are taken as
    // last minus current, so walking left counts as positive.
    for (float last = start; strides.size() < 30 && pet->x() != GameLayerSeam::petTargetX(view());
         last = pet->x()) {
        game.step();
        strides.push_back(last - pet->x());
        EXPECT_EQ(pet->scaleX(), -1);
    }
    // One unit a frame, half a unit faster each frame, and the last stride lands it on its place.
    ASSERT_EQ(strides.size(), 18u);
    // These 17 strides add up to 17 + 68 = 85, and the eighteenth covers what is left of the way.
    for (std::size_t frame = 0; frame < 17; ++frame) EXPECT_FLOAT_EQ(strides[frame], 1 + 0.5f * frame);
    game.step();
    EXPECT_EQ(pet->scaleX(), 1) << "it turns the way the role faces";

    GameLayerSeam::sendPetTo(view(), pet->x() + 2);
    game.step();
    EXPECT_EQ(pet->x(), GameLayerSeam::petTargetX(view()));
    // One stride has been made, so 1.5 means that the walk began at 1 again and did not keep the
    // speed of the last one.
    EXPECT_EQ(GameLayerSeam::petStep(view()), 1.5f);
}

class Hud : public FieldTest {
protected:
    BitmapLabel* clockDigit(int place) { return game.shown<BitmapLabel>(format("time_%d", place)); }
    // All four digits must be on screen, since they are used without a null check.
    std::string clock() {
        return clockDigit(1)->text() + clockDigit(2)->text() + clockDigit(3)->text() + clockDigit(4)->text();
    }
    // Counts from life_1 up to the first icon that is not shown, so an icon beyond a gap would be
    // missed.
    int lifeIcons() {
        int count = 0;
        while (game.shown(format("life_%d", count + 1))) ++count;
        return count;
    }
};

TEST_F(Hud, ShowsTheClockAndWarnsOfTheLastSeconds) {
    play();
    // 725 seconds are 12 minutes and 5 seconds. 10 and 9 stand on either side of the warning, and
    // 60 comes last to show that the digit gets its usual font back.
    for (const auto& [seconds, digits] : {std::pair{725, "1205"}, {10, "0010"}, {9, "0009"}, {60, "0100"}}) {
        view().setgameTime(seconds);
        EXPECT_EQ(clock(), digits);
        // The warning is a different font on the last digit, so it is compared with its neighbour.
        EXPECT_EQ(clockDigit(4)->font() != clockDigit(3)->font(), seconds == 9);
    }
}

TEST_F(Hud, CountsLivesInIconsUpToFive) {
    play();
    // The label shows the number as it is, even 7 or -1, while the icons stop at five. The closing
    // 1 shows that icons go away again after that.
    for (const auto& [lives, icons] : {std::pair{3, 3}, {0, 0}, {5, 5}, {7, 5}, {-1, 5}, {1, 1}}) {
        view().refreshplayerLife(lives);
        EXPECT_EQ(game.textOf(13882), std::to_string(lives));
        EXPECT_EQ(lifeIcons(), icons) << lives;
    }
}

TEST_F(Hud, ThePauseButtonPausesOnReleaseAndIsLockedOnlyWhileHeld) {
    play();
    const Button* pause = GameLayerSeam::pauseBtn(view());
    const Vec2 button = pause->toWorld(pause->box().center());
    const int clicks = timesPlayed(ManageMusic::soundAnniu);
    game.press(button);
    EXPECT_TRUE(hub()->getClickBtn());
    // Slid off, the press is cancelled and the lock stays until a press ends on the button.
    game.moveTo(button + Vec2{150, -300});
    game.release();
    EXPECT_TRUE(hub()->getClickBtn());
    EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::Playing);
    game.tap(button);
    EXPECT_FALSE(hub()->getClickBtn());
    EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::Pause);
    // Two presses were made but one click is heard, so the cancelled press is silent.
    EXPECT_EQ(timesPlayed(ManageMusic::soundAnniu), clicks + 1);
}

class OnAScreen : public Hud, public testing::WithParamInterface<Size> {};

TEST_P(OnAScreen, TheHudKeepsToItsEdgesAndTheWallsToTheField) {
    // The size has to be set before play(), which launches the game and lays out the level for it.
    game.framePixels = GetParam();
    play();
    const Vec2 topLeft{field::left(), hub()->getVisibleSize().height};
    EXPECT_THAT(GameLayerSeam::starBar(view())->worldPosition() - topLeft, IsNear(Vec2{76, -62}, 0.01f));
    EXPECT_THAT(view().getHudRoot()->child("lifeNum")->worldPosition(),
                IsNear(Vec2{field::left(), 0}, 0.01f));

    // The borders stand just outside the field, where the walls turn the ball.
    std::vector<float> borders;
    for (const auto& child : view().children()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        // The borders have no accessor, so they are found by their picture among the direct
        // children of the view.
        if (sprite && sprite->picture().name == "ui/game/biank00.png")
            borders.push_back(sprite->boundingBox().x);
    }
    // On a screen no wider than the field they would be out of sight.
    const std::vector<float> expected =
        field::left() >= 1 ? std::vector{field::left() - 8, field::right()} : std::vector<float>{};
    EXPECT_EQ(borders, expected);
    for (const float side : {-1.0f, 1.0f}) {
        throwBall({field::centerX(), 500 + hub()->getDesignOffset().y}, {side, 0.2f}, Ball::kTopSpeed);
        // Multiplying by the side makes one condition serve both walls: the product turns negative
        // once the ball heads away from the wall it was thrown at.
        ASSERT_TRUE(game.runUntil([side] { return velocityOf(ball()).x * side < 0; }, 2s));
        const float reach = field::kBallRadius + field::kWallInset;
        EXPECT_NEAR(ball().getNode()->x(), side < 0 ? field::left() + reach : field::right() - reach, 6);
    }
}

/// Where a node and whatever it shows lie on the screen; nothing for a node that shows nothing.
std::optional<Rect> shownArea(const Node& node) {
    std::optional<Rect> area;
    // A node without a size, such as a plain container, adds nothing itself, but its children
    // still count.
    if (node.box().width > 0 && node.box().height > 0) area = node.worldTransform().apply(node.box());
    for (const auto& child : node.children()) {
        // A hidden child is left out with everything below it. The node the search starts from is
        // measured even if it is hidden itself.
        const std::optional<Rect> part = child->isVisible() ? shownArea(*child) : std::nullopt;
        if (part) area = area ? area->united(*part) : *part;
    }
    return area;
}
Rect areaOf(const Node& node) {
    // value() throws when nothing is shown, so a missing picture fails the test and is not taken
    // for an empty area that overlaps nothing.
    return shownArea(node).value();
}

TEST_P(OnAScreen, TheShotsButtonAndTheShopTabStayOutOfTheHerosWay) {
    game.framePixels = GetParam();
    play();
    // The shots button has to be made visible before it is looked up by its tag below.
    view().setZiDanVisable(true);
    const Rect screen = Rect::around(hub()->getVisibleCenter(), hub()->getVisibleSize());
    const std::pair<const char*, const Node*> buttons[] = {{"the shots button", game.shown(11898)},
                                                           {"the shop's tab", view().getBuyPropToggle()}};

    // The paddle, with the ball waiting on it, anywhere across the screen.
    Rect lane = areaOf(*ball().getNode()).united(areaOf(*GameLayerSeam::barNode(view())));
    // The height comes from the ball and the paddle, and the width from the whole screen, so no
    // paddle position needs to be tried here.
    lane = {screen.x, lane.y, screen.width, lane.height};
    const Rect topBar = areaOf(*GameLayerSeam::starBar(view()));

    // The role and the pet walk after the paddle to either edge, the pet bobbing as it goes.
    Rect row = areaOf(*GameLayerSeam::roleArmature(view()));
    // Going left, right and left again covers the walk in both directions. The area grows with
    // each of the 90 frames, so places passed on the way count as well as the ends.
    for (const float edge : {screen.x, screen.right(), screen.x}) {
        moveBarTo(edge);
        for (int frame = 0; frame < 90; ++frame) {
            game.step();
            row = row.united(areaOf(*GameLayerSeam::roleArmature(view())))
                      .united(areaOf(*view().getPetArmature()));
        }
    }
    for (const auto& [name, button] : buttons) {
        const Rect area = areaOf(*button);
        EXPECT_TRUE(area.intersects(screen)) << name << " is off the screen";
        EXPECT_FALSE(area.intersects(row)) << name << " stands in the hero's way";
        EXPECT_FALSE(area.intersects(lane)) << name << " lies over the paddle";
        EXPECT_FALSE(area.intersects(topBar)) << name << " lies under the top bar";
        EXPECT_LT(area.top(), model().getGridBeginY()) << name << " reaches where bricks are";
    }

    // Open, the panel lies clear of the screen's edges and of the counters shown above it; shut, it is gone.
    const Button* panel = GameLayerSeam::buyPropPanel(view());
    game.tap(view().getBuyPropToggle());
    // The panel swings between 0 degrees, open, and 90 degrees, shut. It is measured once the
    // swing is over.
    ASSERT_TRUE(game.runUntil([panel] { return panel->rotation() == 0; }, 1s));
    const Rect open = areaOf(*panel);
    // The overlap equals the panel itself just when no part of it sticks out of the screen.
    EXPECT_EQ(open.overlap(screen), open);
    EXPECT_GE(std::min({open.x - screen.x, screen.right() - open.right(), open.y - screen.y}), 8);
    for (const int counter :
         {TopLayout::kStaminaButtonTag, TopLayout::kGoldButtonTag, TopLayout::kDiamondButtonTag})
        EXPECT_FALSE(open.intersects(areaOf(*game.shown(counter)))) << "the panel hides a counter";
    game.tap(view().getBuyPropToggle());
    ASSERT_TRUE(game.runUntil([panel] { return panel->rotation() == 90; }, 1s));
    EXPECT_FALSE(areaOf(*panel).intersects(screen));
}

INSTANTIATE_TEST_SUITE_P(, OnAScreen, testing::ValuesIn(harness::kScreens), harness::screenName);

TEST_F(Hud, TheStarBarCreepsAndLightsItsMarks) {
    play();
    view().addStars(0.55f);
    // After 39 frames the bar has not yet come far enough to light the first mark. By frame 99 it
    // stands near 55 percent, past the first mark and short of the second.
    game.step(39);
    EXPECT_FALSE(GameLayerSeam::starImage1(view())->isShown());
    game.step(60);
    EXPECT_NEAR(GameLayerSeam::starBar(view())->percent(), 55, 1);
    EXPECT_TRUE(GameLayerSeam::starImage1(view())->isShown());
    EXPECT_FALSE(GameLayerSeam::starImage2(view())->isShown());
}

TEST_F(Hud, TheBulletButtonLaunchesAndFiresOnce) {
    play();
    view().setZiDanVisable(true);
    game.tap(game.shown(11898));
    EXPECT_FALSE(model().isBallWaiting());
    EXPECT_TRUE(GameLayerSeam::isChongwuSheji(view()));
    EXPECT_FALSE(game.shown(11898));
}

using Finale = Hud;

TEST_F(Finale, TheFiguresOfAWinCarryTheirBonuses) {
    play();
    GameSceneSeam::aimForStars(scene(), {1000, 2000, 3000});
    GameSceneSeam::haveCollected(scene(), 500);
    // A score equal to a threshold earns its star: 1000 gives one and 3000 gives three. Gold stays
    // at 500 up to one star, then rises by 100 for two and by 150 for three.
    for (const auto& [score, stars, gold] :
         {std::tuple{999, 0, 500}, {1000, 1, 500}, {2999, 2, 600}, {3000, 3, 650}}) {
        GameSceneSeam::haveEarnedStars(scene(), GameData::getStars(score, scene().getStarThresholds()));
        EXPECT_EQ(scene().getStars(), stars);
        EXPECT_EQ(GameData::getGolds(scene().getLevelGold(), scene().getStars()), gold);
    }
    const auto scoreWithBonus = [] {
        return GameData::getScores(scene().getScore(), scene().getLives(), scene().getTimeRating());
    };
    GameSceneSeam::haveScored(scene(), 1000);
    EXPECT_EQ(scoreWithBonus(), 1600);
    // The same 1000 points came to 1600 above; with these two values the bonus is gone.
    GameSceneSeam::endWith(scene(), 1, 1);
    EXPECT_EQ(scoreWithBonus(), 1000);
}

TEST_F(Finale, VictoryCountsEverythingToItsEndAndOpensTheResults) {
    // playExactly adds no brick in the corner, so breaking this one wins the level.
    playExactly(brickAt(5, 5, kGridBig), 1, {}, 130);
    scene().addplayerGold(500);
    EXPECT_EQ(lifeIcons(), 2);
    brick(5, 5).gridIsHited(&ball(), true);
    ASSERT_TRUE(game.runUntil([] { return hub()->getCurrentLayer() == CurrentLayerTag::Results; }, 15s));
    // The clock and the life icons run down to nothing before the results open, and the results
    // must show the final score and gold.
    EXPECT_EQ(clock(), "0000");
    EXPECT_EQ(lifeIcons(), 0);
    EXPECT_GT(scene().getScore(), 1200);
    EXPECT_EQ(game.textOf(1171), std::to_string(scene().getScore()));
    EXPECT_EQ(game.textOf(1173), std::to_string(scene().getLevelGold()));
}

TEST_F(Finale, DefeatOffersTheReviveAfterTheRoleHasFallen) {
    play();
    scene().gameDefeat();
    game.tap(GameLayerSeam::pauseBtn(view()));
    // The pause button is tapped during the fall and must do nothing. Had it worked, the layer
    // would have changed at once and the time would be 0.
    EXPECT_NEAR(timeUntil([] { return hub()->getCurrentLayer() != CurrentLayerTag::Playing; }), 2.5f, 0.06f);
    EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::Revive);
}

TEST_F(Finale, AFieldThatOutlivesItsControllerCallsNobody) {
    play(brickAt(7, 3, kGridBomb) + brickAt(2, 2, kGridGray));
    // From here to the press, the test starts as much as it can that goes on by itself: props, a
    // bursting brick, flying gold, the victory and a finger held down.
    for (PropId prop : {kPropLongBar, kPropSafetyLine, kPropFireBall, kPropPetShooting, kPropMagnet}) {
        model().addProps(prop);
    }
    throwBall({80, 250}, {0, 1});
    brick(7, 3).setGridDead(kDeadOrdinary);
    view().addGoldEffect(view().addGold({240, 140}, kGold100), 100);
    view().playJiGuang();
    view().gameVictory();
    game.press(kFinger);

    MyGameSeam::dropLevelController();
    // Sounds made during the setup are dropped, so whatever is in the list at the end came after
    // the controller was gone.
    game.audio.effects.clear();
    // The finger pressed earlier now moves and lifts with no controller to answer it. From here on
    // the test goes through game and no longer through scene(), model() or view().
    game.moveTo(kFinger + Vec2{50, 0});
    game.release();
    game.runFor(60s);
    EXPECT_THAT(game.audio.effects, testing::IsEmpty());
}

}  // namespace
