/*
 * Drives the popup that starts a level by taps alone, from the choice of boosts to the payment and
 * the entry into the level. open() launches the game at a map level with a given save and brings
 * the popup up; the tests then tap slots and buttons and read back with game.saved() what was
 * paid. A start costs one "Tili", out of 20 when the save gives no number. The tutorial tests also
 * compare captured frames: the helpers in the middle pick the nodes that must stay in sight and
 * count the pixels of them that the hand covers.
 */
#include "core/TopLayout.h"
#include "engine/gfx/Renderer.h"
#include "level/NewbieGuide.h"
#include "menu/LeftBottomBtn.h"
#include "shop/StoreLayer.h"
#include "tests/engine/Pixels.h"
#include "tests/level/LevelTest.h"
#include "tests/support/FaultyDisk.h"

using namespace engine;
using harness::Game;
using harness::Save;
using harness::tip;
using testing::IsEmpty;

namespace {

enum Slot { kFireBall = 10140, kBullets = 11913, kLongBar = 11610, kGoldBonus = 10144 };

class LevelStart : public LevelTest {
protected:
    // Can be called again within a test, as the loops below do: each call is a fresh launch with
    // its own save. The stage is set before the launch, and its one corner brick keeps the level
    // from being won.
    void open(int number, const Save& save = {}) {
        game.useStage(kCornerBrick);
        game.launch(Game::atLevel(number, save));
        game.goToLevelStart();
    }

    void pressStart() {
        // Only two frames follow the tap, so a test sees the state right after the press, with an
        // alert up or the payment made, and not yet the level. startLevel() is the call for tests
        // that want to play.
        tapButton(TaskLayer::kStartButtonTag);
        game.step(2);
    }

    bool isSelected(int slot) { return game.shown(slot)->child("xuanzhong")->isVisible(); }
    Vec2 hand() {
        // Without the animation the result is the zero vector, so a missing hand shows up as a
        // wrong position in the comparisons and not as a crash.
        const Armature* animation = game.shownAnimation("shoudianjiTX");
        return animation ? animation->worldPosition() : Vec2{};
    }
};

TEST_F(LevelStart, ShowsTheLevelAndItsStarsAndClosesForNothing) {
    open(3, {{"bestStars_3", 2}});
    EXPECT_EQ(game.textOf(TaskLayer::kLevelLabelTag), "3");
    EXPECT_TRUE(game.shown(9866));
    EXPECT_FALSE(game.shown(9867));

    tapButton(TaskLayer::kCloseButtonTag);
    game.runFor(500ms);
    EXPECT_FALSE(hub()->getTaskLayer());
    EXPECT_FALSE(game.shown<TaskLayer>());
    EXPECT_EQ(game.saved("Tili"), 20);
}

TEST_F(LevelStart, BoostsArePaidForAndTakenIntoTheLevel) {
    open(8, {{"MyGameDiamonds", 65}, {"MyGameGolds", 900}, {"jinbi", 1}});
    // Taps on a slot toggle it: the first and third select the fire ball and the second drops it,
    // so it ends up selected, with two clicks reported but one purchase.
    for (int slot : {kFireBall, kFireBall, kFireBall, kBullets, kLongBar, kGoldBonus}) tapButton(slot);
    game.startLevel();
    const Save reported = {{"clickhuoqiu", 2}, {"clickzidan", 1}, {"clickjiachang", 1},
                           {"clickjinbi", 1},  {"Buyhuoqiu", 1},  {"BuyZiDan", 1},
                           {"BuyJiaChang", 1}, {"BuyJinBi", 1},   {"MaoXianGame", 1}};
    for (const auto& [event, times] : reported) EXPECT_EQ(game.saved(event), times) << event;

    // The four boosts cost 60 diamonds and 800 gold together: 65 - 60 = 5 and 900 - 800 = 100.
    EXPECT_EQ(game.saved("MyGameDiamonds"), 5);
    EXPECT_EQ(game.saved("MyGameGolds"), 100);
    EXPECT_EQ(game.saved("Tili"), 19);
    EXPECT_EQ(game.saved("huoqiu"), 0);
    // One was in the save and one is bought, then the level uses one up: 1 + 1 - 1 = 1. The fire
    // ball starts from none, so it ends at 0.
    EXPECT_EQ(game.saved("jinbi"), 1) << "a level takes one of each";
    EXPECT_TRUE(level().getBoosts().goldBonus && level().getBoosts().bullets);
    launchBall();
    EXPECT_TRUE(model().isFireBallOn());

    // The long paddle lasts the whole level.
    catchProp(kPropShortBar);
    catchProp(kPropMagnet);
    EXPECT_EQ(model().getBar().getBarSize().width, 195);
    // Losing the only ball costs a life, and the paddle that comes with the next one must still be
    // long.
    balls().front()->markDead();
    game.step(2);
    EXPECT_EQ(level().getLives(), 2);
    EXPECT_EQ(model().getBar().getBarSize().width, 195);
}

TEST_F(LevelStart, ThePaymentIsOnTheDiskBeforeTheLevelShows) {
    harness::FaultyDisk disk;
    // The store has to be opened again once the faulty disk exists, so that the writes of this
    // test pass through it.
    game.reopenStore();
    open(8, {{"MyGameDiamonds", 65}, {"MyGameGolds", 900}});
    tapButton(kFireBall);
    tapButton(kGoldBonus);
    pressStart();
    // Shows that the payment has been made by now; without it, an empty list of unsynced writes
    // would prove nothing.
    EXPECT_EQ(game.saved("Tili"), 19);
    EXPECT_THAT(disk.unsynced(), testing::IsEmpty());
}

TEST_F(LevelStart, AShortageTakesNothingAndOffersTheStore) {
    struct Case {
        int diamonds, gold, stamina, tipId;
    };
    // The two boosts cost 30 diamonds and 800 gold, and each case falls short at a later check.
    // With 29 diamonds everything is lacking, yet the tip is the one for diamonds; 30 and 799 gets
    // as far as the gold; 30 and 800 pays for both boosts and fails on the stamina, and even then
    // nothing may be taken.
    for (const Case& lack : {Case{29, 0, 0, 1104}, Case{30, 799, 0, 1103}, Case{30, 800, 0, 1701}}) {
        SCOPED_TRACE(lack.tipId);
        open(8, {{"MyGameDiamonds", lack.diamonds}, {"MyGameGolds", lack.gold}, {"Tili", lack.stamina}});
        tapButton(kFireBall);
        tapButton(kGoldBonus);
        // Refusing the offer must leave the popup usable, so the second press brings the same
        // question again, and accepting that one leads to the store.
        for (bool yes : {false, true}) {
            pressStart();
            EXPECT_EQ(game.alertText(), tip(lack.tipId));
            game.answerAlert(yes);
            game.runFor(1s);
        }
        EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::Store);
        EXPECT_EQ(game.saved("MyGameDiamonds"), lack.diamonds);
        EXPECT_EQ(game.saved("MyGameGolds"), lack.gold);
        EXPECT_EQ(game.saved("huoqiu"), 0);
    }
}

// A second finger on the bar's "+" while the start is tapped: the question comes up during its press.
TEST_F(LevelStart, APressUnderAQuestionThatCameUpMeanwhileDoesNothing) {
    // Without stamina the start button raises a question instead of starting the level, which is
    // what this test needs to come up between two touches.
    open(1, {{"Tili", 0}});
    const Vec2 start = game.shown<Button>(TaskLayer::kStartButtonTag)->worldPosition();
    const Vec2 plus = game.shown<Button>(TopLayout::kGoldButtonTag)->worldPosition();
    game.press(start);
    game.step();
    game.release();
    // The second finger goes down before the next frame, and by its release two frames later the
    // question covers the button. That release must not open the store.
    game.press(plus, 1);
    game.step(2);
    game.release(1);
    game.runFor(1s);
    EXPECT_NE(hub()->getCurrentLayer(), CurrentLayerTag::Store);

    EXPECT_EQ(game.alertText(), tip(1701));
    game.answerAlert(false);
    game.runFor(1s);
    EXPECT_FALSE(game.shown<MyAlertLayout>());
    // The press that came to nothing must not leave the button dead: once the question is gone,
    // the same button works.
    tapButton(TopLayout::kGoldButtonTag);
    ASSERT_TRUE(game.runUntil([] { return hub()->getCurrentLayer() == CurrentLayerTag::Store; }));
    game.runFor(1s);
    tapButton(StoreLayer::kCloseTag);
    EXPECT_TRUE(reachesMap());
}

TEST_F(LevelStart, SlotsOpenByLevelForGoodAndStayLockedAfterAnAlert) {
    // This first visit is what opens the two slots. The next launch is at level 1, where they
    // would otherwise be locked, and they must still be open.
    open(5);
    open(1, {{"Tili", 0}});
    pressStart();
    game.answerAlert(false);
    game.runFor(1s);
    for (int slot : {kFireBall, kBullets, kLongBar, kGoldBonus}) {
        tapButton(slot);
        // A tap selects an open slot and does nothing to a locked one. The alert closed just
        // before must not have unlocked the last two.
        EXPECT_EQ(isSelected(slot), slot == kFireBall || slot == kBullets) << slot;
    }
}

TEST_F(LevelStart, APaidLevelStartsWhateverClosesThePopup) {
    open(1);
    pressStart();
    // From here on, everything that could close the popup is tried in turn. The level is already
    // paid for, so it has to come up all the same, and for one payment only.
    tapButton(LeftBottomBtn::kMainButtonTag);
    game.runFor(500ms);
    tapButton(LeftBottomBtn::kBackButtonTag);
    hub()->removeLayer();
    game.runFor(500ms);
    native::nativeBack();

    EXPECT_TRUE(game.runUntil([] { return hub()->readyGameScene() != nullptr; }));
    EXPECT_EQ(game.saved("Tili"), 19);
}

TEST_F(LevelStart, AClosingPopupTakesNoPayment) {
    for (bool closeFirst : {true, false}) {
        open(1);
        game.press(game.shown(TaskLayer::kStartButtonTag)->worldPosition());
        // Covers both orders: the popup goes while the finger is still down, or right after the
        // release with no frame in between. In the first case the call below runs a second time,
        // on a popup that is already closing.
        if (closeFirst) hub()->removeTaskLayer();
        game.release();
        hub()->removeTaskLayer();
        // Long enough for a start that was wrongly set going to take its payment and bring up a
        // scene.
        game.runFor(5s);
        EXPECT_EQ(game.saved("Tili"), 20);
        EXPECT_FALSE(hub()->getGameScene());
    }
}

TEST_F(LevelStart, ALevelWithoutAStageIsRefusedBeforePayment) {
    // Replaces the stage list before the launch. open() is not used here, since it would put a
    // stage in place.
    game.overrideAsset("xml/stage000.xml", "<stages/>");
    game.launch(Game::atLevel(1));
    game.goToLevelStart();
    pressStart();
    EXPECT_TRUE(game.logged("Level 1 has no stage"));
    EXPECT_EQ(game.saved("Tili"), 20);
    // The refused start must not leave the popup stuck: its close button still works.
    tapButton(TaskLayer::kCloseButtonTag);
    EXPECT_TRUE(game.runUntil([] { return !hub()->getTaskLayer(); }));
}

TEST_F(LevelStart, TheTutorialGivesEachBoostOnceFromItsFirstStepToItsLast) {
    const std::pair<int, Slot> lessons[] = {{2, kFireBall}, {4, kBullets}, {6, kLongBar}, {8, kGoldBonus}};
    game.framePixels = {1080, 2400};
    game.useStage(kCornerBrick);
    game.launch(Game::atLevel(2, {{"CurGuideType", 0}}));
    EXPECT_EQ(game.saved("CurGuideType"), 1) << "a new player is given the first step";
    int step = 0;
    for (const auto& [number, slot] : lessons) {
        SCOPED_TRACE(number);
        // Diamonds and gold are at zero, so the level can start only if the tutorial gives the
        // boost away.
        open(number, {{"CurGuideType", step}, {"MyGameDiamonds", 0}, {"MyGameGolds", 0}});
        // Read after open(), because opening can itself move the step on. The lesson then adds
        // two, one for the icon and one for the start button: the last one begins at 11 and ends
        // at 13.
        const int first = game.saved("CurGuideType");
        game.tap(hand() + Vec2{0, 150});
        EXPECT_EQ(game.saved("CurGuideType"), first) << "a tap elsewhere";

        // The hand points at the icon, but the foot of the card counts as well.
        game.tap(hand() - Vec2{0, 85});
        EXPECT_TRUE(isSelected(slot));
        EXPECT_EQ(game.saved("CurGuideType"), first + 1);
        // The hand has moved on to the start button by now, so the same call taps another place.
        game.tap(hand());
        EXPECT_TRUE(game.runUntil([] { return hub()->readyGameScene() != nullptr; }));
        step = game.saved("CurGuideType");
        EXPECT_EQ(step, first + 2);
    }
    EXPECT_EQ(step, 13);
    EXPECT_TRUE(level().getBoosts().goldBonus);
}

using Pixel = std::pair<int, int>;

// Any change of colour counts, even by a single unit in one channel.
bool differ(const Bitmap& one, const Bitmap& other, Pixel at) {
    const Color mine = pixelAt(one, at.first, at.second);
    const Color theirs = pixelAt(other, at.first, at.second);
    return mine.r != theirs.r || mine.g != theirs.g || mine.b != theirs.b;
}

/// The pixels of a frame that lie in a node's box, above a height in world units.
std::vector<Pixel> pixelsOf(const Node& node, const Bitmap& frame, float above = -1e9f) {
    const Letterbox view({static_cast<float>(frame.width), static_cast<float>(frame.height)},
                         director().visibleSize());
    const auto column = [&](float x) { return static_cast<int>(view.area.x + x * view.pixelsPerUnit); };
    const auto row = [&](float y) {
        // World y grows upwards while the rows of a bitmap grow downwards. In a frame 1600 pixels
        // high, at 2 pixels per unit and with no border, y = 100 falls on row 1600 - 200 = 1400.
        return frame.height - static_cast<int>(view.area.y + y * view.pixelsPerUnit);
    };
    const Rect box = node.boundingBox();
    // A bounding box is in the coordinates of the parent, so it is the parent that converts it.
    // The node must have one.
    Vec2 low = node.parent()->toWorld({box.x, box.y});
    const Vec2 high = node.parent()->toWorld({box.x + box.width, box.y + box.height});
    low.y = std::max(low.y, above);
    std::vector<Pixel> pixels;
    // The top of the box gives the smaller row, so the loop starts from high.y. Both ranges are
    // cut to the frame, since a box may reach beyond it.
    for (int y = std::max(row(high.y), 0); y < std::min(row(low.y), frame.height); ++y) {
        for (int x = std::max(column(low.x), 0); x < std::min(column(high.x), frame.width); ++x) {
            pixels.emplace_back(x, y);
        }
    }
    return pixels;
}

void eachShownBelow(Node& node, const std::function<void(Node&)>& visit) {
    for (const auto& child : node.children()) {
        // A hidden node takes its whole subtree with it, whatever the flags of its children say.
        if (!child->isVisible()) continue;
        visit(*child);
        eachShownBelow(*child, visit);
    }
}

struct Sight {
    std::string what;
    Node* node;
    /// The hero's jet dips its flame into the card below him, where the hand taps; he is the rest of him.
    float above = -1e9f;
};

/// What the tutorial's hand must leave in sight on the popup: the hero, the words and prices of the boosts,
/// and the start button's price, its heart and count.
std::vector<Sight> sightsOfThePopup(Game& game) {
    std::vector<Sight> sights;
    // The hero stands in the popup's layout, beside the boosts' icons in their slots and the hand.
    const Node* card = game.shown(kFireBall)->child("xuanzhong");
    const Rect cardBox = card->boundingBox();
    // The hand is an animation too and is told apart by its parent, the guide. If no hero is found
    // the node is null, which hiddenByTheHand() reports. Only what stands above the top edge of
    // the card is counted as him.
    sights.push_back({"the hero", game.findShown([](Node& node) {
                          return dynamic_cast<const Armature*>(&node) &&
                                 node.parent()->parent() == hub()->getTaskLayer() &&
                                 !dynamic_cast<const NewbieGuide*>(node.parent());
                      }),
                      card->parent()->toWorld({0, cardBox.y + cardBox.height}).y});
    const auto isNumber = [](const Node& node) { return dynamic_cast<const BitmapLabel*>(&node) != nullptr; };
    for (const int slot : {kFireBall, kBullets, kLongBar, kGoldBonus}) {
        eachShownBelow(*game.shown(slot), [&](Node& node) {
            // A price is a coin beside its number.
            const bool isCoin = dynamic_cast<const Sprite*>(&node) &&
                                std::ranges::any_of(node.parent()->children(),
                                                    [&](const auto& other) { return isNumber(*other); });
            if (dynamic_cast<const Label*>(&node) || isNumber(node) || isCoin) {
                // All parts of one slot share this name, so their pixels are added up under one
                // entry.
                sights.push_back({format("the caption of %d", slot), &node});
            }
        });
    }
    for (const auto& part : game.shown(TaskLayer::kStartButtonTag)->children()) {
        if (dynamic_cast<const Sprite*>(part.get())) sights.push_back({"the start's heart", part.get()});
        if (isNumber(*part)) sights.push_back({"the start's count", part.get()});
    }
    return sights;
}

/// Over a loop of the hand's tap, counts the pixels of each sight that it hides.
std::map<std::string, int> hiddenByTheHand(Game& game) {
    const std::vector<Sight> sights = sightsOfThePopup(game);
    std::map<std::string, int> hidden;
    std::map<std::string, int> shows;
    for (const auto& [what, node, above] : sights) {
        // Has to come before the captures, which use every node without a check.
        if (!node) return {{what + " not shown", 1}};
    }
    for (int frame = 0; frame < 4; ++frame) {
        // Four samples 275 ms apart cover 1.1 seconds of the animation.
        game.runFor(275ms);
        auto* guide = game.shown<NewbieGuide>();
        if (!guide) return {{"the hand not shown", 1}};
        // Three pictures of one moment, with no step between them so that nothing else moves: with
        // the hand, without it, and without the sights as well. A pixel belongs to a sight if the
        // last two differ there, and is hidden if the first two differ there too.
        const Bitmap hinted = game.capture();
        guide->setVisible(false);
        const Bitmap plain = game.capture();
        for (const Sight& sight : sights) sight.node->setVisible(false);
        const Bitmap bare = game.capture();
        // Everything is shown again before the next sample, which looks for the guide among the
        // shown nodes.
        for (const Sight& sight : sights) sight.node->setVisible(true);
        guide->setVisible(true);
        for (const auto& [what, node, above] : sights) {
            for (const Pixel& at : pixelsOf(*node, plain, above)) {
                const bool isShown = differ(plain, bare, at);
                shows[what] += isShown;
                hidden[what] += isShown && differ(hinted, plain, at);
            }
        }
    }
    // Adding zero still creates an entry, and the callers expect an empty map when nothing is
    // hidden.
    std::erase_if(hidden, [](const auto& counted) { return counted.second == 0; });
    for (const auto& [what, pixels] : shows) {
        // A sight that changes no pixel when it goes cannot be judged, so it is reported rather
        // than passed.
        if (pixels == 0) hidden[what + " shows nothing"] = 1;
    }
    return hidden;
}

// The popup is laid out in design units, so what the hand hides is the same on every screen; the others
// show that it points at the same places.
TEST_F(LevelStart, TheTutorialsHandLeavesTheHeroAndEveryPriceInSight) {
    struct Lesson {
        int level, stepBefore;
        Slot slot;
    };
    const Lesson lessons[] = {{2, 0, kFireBall}, {4, 4, kBullets}, {6, 7, kLongBar}, {8, 10, kGoldBonus}};
    for (const Size screen : harness::kScreens) {
        for (const auto& [number, step, slot] : lessons) {
            SCOPED_TRACE(format("level %d on %gx%g", number, screen.width, screen.height));
            game.framePixels = screen;
            open(number, {{"CurGuideType", step}});
            const bool looks = screen == harness::kScreens[0];
            EXPECT_EQ(hand().x, game.shown(slot)->worldPosition().x);
            if (looks) {
                EXPECT_THAT(hiddenByTheHand(game), IsEmpty()) << "on the boost";
            }
            game.tap(hand() - Vec2{0, 85});
            const Vec2 start = game.shown(TaskLayer::kStartButtonTag)->worldPosition();
            // Compared as text, since %g keeps six digits and drops the rounding noise of the
            // floats.
            EXPECT_EQ(format("%g, %g", hand().x, hand().y), format("%g, %g", start.x, start.y))
                << "its middle";
            if (looks) {
                EXPECT_THAT(hiddenByTheHand(game), IsEmpty()) << "on the start button";
            }
        }
    }
}

TEST_F(LevelStart, TheTutorialGivesOneGiftAStartEvenWhenThatIsRefused) {
    open(8, {{"CurGuideType", 4}, {"MyGameDiamonds", 19}});
    EXPECT_FALSE(game.shown<NewbieGuide>()) << "the lesson of level 8 is not the next";
    // At step 4 the gift of the bullets is due, though no hand points at it on level 8. The long
    // bar is not a gift here and 19 diamonds do not pay for it, so the start is refused. The step
    // still goes from 4 to 7, where the lesson of the long bar begins, so the first gift is not
    // offered twice.
    tapButton(kBullets);
    tapButton(kLongBar);
    pressStart();
    EXPECT_EQ(game.alertText(), tip(1104));
    EXPECT_EQ(game.saved("CurGuideType"), 7);
}

}  // namespace
