#include "core/TopLayout.h"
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

namespace {

enum Slot { kFireBall = 10140, kBullets = 11913, kLongBar = 11610, kGoldBonus = 10144 };

class LevelStart : public LevelTest {
protected:
    void open(int number, const Save& save = {}) {
        game.useStage(kCornerBrick);
        game.launch(Game::atLevel(number, save));
        game.goToLevelStart();
    }

    void pressStart() {
        tapButton(TaskLayer::kStartButtonTag);
        game.step(2);
    }

    bool isSelected(int slot) { return game.shown(slot)->child("xuanzhong")->isVisible(); }
    Vec2 hand() {
        const Armature* animation = game.shownAnimation("shoudianjiTX");
        return animation ? animation->worldPosition() : Vec2{};
    }
    /// Of the newest hand, which lies in front.
    std::string handMovement() {
        const Armature* animation = game.shownAnimation("shoudianjiTX");
        return animation ? std::string(animation->movementName()) : "";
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
    for (int slot : {kFireBall, kFireBall, kFireBall, kBullets, kLongBar, kGoldBonus}) tapButton(slot);
    game.startLevel();
    const Save reported = {{"clickhuoqiu", 2}, {"clickzidan", 1}, {"clickjiachang", 1},
                           {"clickjinbi", 1},  {"Buyhuoqiu", 1},  {"BuyZiDan", 1},
                           {"BuyJiaChang", 1}, {"BuyJinBi", 1},   {"MaoXianGame", 1}};
    for (const auto& [event, times] : reported) EXPECT_EQ(game.saved(event), times) << event;

    EXPECT_EQ(game.saved("MyGameDiamonds"), 5);
    EXPECT_EQ(game.saved("MyGameGolds"), 100);
    EXPECT_EQ(game.saved("Tili"), 19);
    EXPECT_EQ(game.saved("huoqiu"), 0);
    EXPECT_EQ(game.saved("jinbi"), 1) << "a level takes one of each";
    EXPECT_TRUE(level().getBoosts().goldBonus && level().getBoosts().bullets);
    launchBall();
    EXPECT_TRUE(model().isFireBallOn());

    // The long paddle lasts the whole level.
    catchProp(kPropShortBar);
    catchProp(kPropMagnet);
    EXPECT_EQ(model().getBar().getBarSize().width, 195);
    balls().front()->markDead();
    game.step(2);
    EXPECT_EQ(level().getLives(), 2);
    EXPECT_EQ(model().getBar().getBarSize().width, 195);
}

TEST_F(LevelStart, ThePaymentIsOnTheDiskBeforeTheLevelShows) {
    harness::FaultyDisk disk;
    game.reopenStore();
    open(8, {{"MyGameDiamonds", 65}, {"MyGameGolds", 900}});
    tapButton(kFireBall);
    tapButton(kGoldBonus);
    pressStart();
    EXPECT_EQ(game.saved("Tili"), 19);
    EXPECT_THAT(disk.unsynced(), testing::IsEmpty());
}

TEST_F(LevelStart, AShortageTakesNothingAndOffersTheStore) {
    struct Case {
        int diamonds, gold, stamina, tipId;
    };
    for (const Case& lack : {Case{29, 0, 0, 1104}, Case{30, 799, 0, 1103}, Case{30, 800, 0, 1701}}) {
        SCOPED_TRACE(lack.tipId);
        open(8, {{"MyGameDiamonds", lack.diamonds}, {"MyGameGolds", lack.gold}, {"Tili", lack.stamina}});
        tapButton(kFireBall);
        tapButton(kGoldBonus);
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
    open(1, {{"Tili", 0}});
    const Vec2 start = game.shown<Button>(TaskLayer::kStartButtonTag)->worldPosition();
    const Vec2 plus = game.shown<Button>(TopLayout::kGoldButtonTag)->worldPosition();
    game.press(start);
    game.step();
    game.release();
    game.press(plus, 1);
    game.step(2);
    game.release(1);
    game.runFor(1s);
    EXPECT_NE(hub()->getCurrentLayer(), CurrentLayerTag::Store);

    EXPECT_EQ(game.alertText(), tip(1701));
    game.answerAlert(false);
    game.runFor(1s);
    EXPECT_FALSE(game.shown<MyAlertLayout>());
    tapButton(TopLayout::kGoldButtonTag);
    ASSERT_TRUE(game.runUntil([] { return hub()->getCurrentLayer() == CurrentLayerTag::Store; }));
    game.runFor(1s);
    tapButton(StoreLayer::kCloseTag);
    EXPECT_TRUE(reachesMap());
}

TEST_F(LevelStart, SlotsOpenByLevelForGoodAndStayLockedAfterAnAlert) {
    open(5);
    open(1, {{"Tili", 0}});
    pressStart();
    game.answerAlert(false);
    game.runFor(1s);
    for (int slot : {kFireBall, kBullets, kLongBar, kGoldBonus}) {
        tapButton(slot);
        EXPECT_EQ(isSelected(slot), slot == kFireBall || slot == kBullets) << slot;
    }
}

TEST_F(LevelStart, APaidLevelStartsWhateverClosesThePopup) {
    open(1);
    pressStart();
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
        if (closeFirst) hub()->removeTaskLayer();
        game.release();
        hub()->removeTaskLayer();
        game.runFor(5s);
        EXPECT_EQ(game.saved("Tili"), 20);
        EXPECT_FALSE(hub()->getGameScene());
    }
}

TEST_F(LevelStart, ALevelWithoutAStageIsRefusedBeforePayment) {
    game.overrideAsset("xml/stage000.xml", "<stages/>");
    game.launch(Game::atLevel(1));
    game.goToLevelStart();
    pressStart();
    EXPECT_TRUE(game.logged("Level 1 has no stage"));
    EXPECT_EQ(game.saved("Tili"), 20);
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
        open(number, {{"CurGuideType", step}, {"MyGameDiamonds", 0}, {"MyGameGolds", 0}});
        const int first = game.saved("CurGuideType");
        EXPECT_THAT(handMovement(), testing::StartsWith("tap")) << "its tag says that the boost is free";
        game.tap(hand() + Vec2{0, 150});
        EXPECT_EQ(game.saved("CurGuideType"), first) << "a tap elsewhere";

        // The hand points at the icon, but the foot of the card counts as well.
        game.tap(hand() - Vec2{0, 85});
        EXPECT_TRUE(isSelected(slot));
        EXPECT_EQ(game.saved("CurGuideType"), first + 1);
        EXPECT_EQ(handMovement(), "point")
            << "on the start button, which costs as ever, the tag would hide a caption";
        game.tap(hand());
        EXPECT_TRUE(game.runUntil([] { return hub()->readyGameScene() != nullptr; }));
        step = game.saved("CurGuideType");
        EXPECT_EQ(step, first + 2);
    }
    EXPECT_EQ(step, 13);
    EXPECT_TRUE(level().getBoosts().goldBonus);
}

using Pixel = std::pair<int, int>;

bool differ(const Bitmap& one, const Bitmap& other, Pixel at) {
    const Color mine = pixelAt(one, at.first, at.second);
    const Color theirs = pixelAt(other, at.first, at.second);
    return mine.r != theirs.r || mine.g != theirs.g || mine.b != theirs.b;
}

/// Counts the pixels of a band of a node's box, from `from` to `to` of its height (0 its foot, 1 its top),
/// that `counts`, given a pixel's column and row in a frame, counts.
int countOver(const Node& node, float from, float to, const Bitmap& frame,
              const std::function<bool(Pixel)>& counts) {
    const Rect box = node.boundingBox();
    const Vec2 low = node.parent()->toWorld({box.x, box.y + box.height * from});
    const Vec2 high = node.parent()->toWorld({box.x + box.width, box.y + box.height * to});
    int counted = 0;
    for (int row = frame.height - static_cast<int>(high.y); row < frame.height - static_cast<int>(low.y);
         ++row) {
        for (int column = static_cast<int>(low.x); column < static_cast<int>(high.x); ++column) {
            if (counts({column, row})) ++counted;
        }
    }
    return counted;
}

TEST_F(LevelStart, TheTutorialsHandAndTagLeaveTheHerosHeadEveryCaptionAndThePriceInSight) {
    const std::pair<int, int> lessons[] = {{2, 0}, {4, 4}, {6, 7}, {8, 10}};
    for (const auto& [number, step] : lessons) {
        SCOPED_TRACE(number);
        open(number, {{"CurGuideType", step}});
        game.runFor(1s);
        auto* guide = game.shown<NewbieGuide>();
        ASSERT_NE(guide, nullptr);
        const Bitmap hinted = game.capture();
        guide->setVisible(false);
        const Bitmap plain = game.capture();
        Node* hero = game.findShown([](Node& node) {
            const auto* animation = dynamic_cast<const Armature*>(&node);
            return animation && animation->animationName() != "daojudonghua" && node.parent() &&
                   node.parent()->parent() == hub()->getTaskLayer();
        });
        ASSERT_NE(hero, nullptr);
        hero->setVisible(false);
        const Bitmap noHero = game.capture();
        hero->setVisible(true);
        const auto covered = [&](Pixel at) { return differ(hinted, plain, at); };
        const int heroShows =
            countOver(*hero, 0.6f, 1, plain, [&](Pixel at) { return differ(plain, noHero, at); });
        EXPECT_GT(heroShows, 1000);
        const int heroCovered = countOver(*hero, 0.6f, 1, plain,
                                          [&](Pixel at) { return differ(plain, noHero, at) && covered(at); });
        EXPECT_EQ(heroCovered, 0) << "of the hero's head, which shows " << heroShows << " pixels";
        for (int slot : {kFireBall, kBullets, kLongBar, kGoldBonus}) {
            // The name and the price fill the lower half of a boost's card.
            EXPECT_EQ(countOver(*game.shown(slot), 0, 0.5f, plain, covered), 0) << "the caption of " << slot;
        }

        // Then the hand moves on to the start button, which costs its heart as ever.
        guide->setVisible(true);
        game.tap(hand() - Vec2{0, 85});
        game.runFor(1s);
        ASSERT_EQ(handMovement(), "point");
        const Bitmap pointed = game.capture();
        game.shown<NewbieGuide>()->setVisible(false);
        const Bitmap bare = game.capture();
        const Node* start = game.shown(TaskLayer::kStartButtonTag);
        const auto hidden = [&](Pixel at) { return differ(pointed, bare, at); };
        int priceParts = 0;
        for (const Node* part : start->children()) {
            if (!dynamic_cast<const Sprite*>(part) && !dynamic_cast<const BitmapLabel*>(part)) continue;
            ++priceParts;
            EXPECT_EQ(countOver(*part, 0, 1, bare, hidden), 0)
                << "of the price's " << (dynamic_cast<const Sprite*>(part) ? "heart" : "count");
        }
        EXPECT_EQ(priceParts, 2) << "a heart and its count";
    }
}

TEST_F(LevelStart, TheTutorialGivesOneGiftAStartEvenWhenThatIsRefused) {
    open(8, {{"CurGuideType", 4}, {"MyGameDiamonds", 19}});
    EXPECT_FALSE(game.shown<NewbieGuide>()) << "the lesson of level 8 is not the next";
    tapButton(kBullets);
    tapButton(kLongBar);
    pressStart();
    EXPECT_EQ(game.alertText(), tip(1104));
    EXPECT_EQ(game.saved("CurGuideType"), 7);
}

}  // namespace
