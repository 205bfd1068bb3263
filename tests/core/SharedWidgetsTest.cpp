/*
 * Checks the widgets that several screens share: the top bar, alerts, toasts and the sparkles
 * under a touch. Tests open a real screen, usually the map by way of level 1, touch it through the
 * harness and read the hub's current layer, the texts shown and the sounds played. The fixture
 * doubles as the delegate of the alerts and notes each answer as a letter, so one string shows
 * which answers came and in what order.
 */
#include <algorithm>

#include "core/MouseJointLayer.h"
#include "core/Screens.h"
#include "core/TopLayout.h"
#include "level/FuhuoLayer.h"
#include "level/GameScene.h"
#include "menu/ChooseLevel.h"
#include "menu/MenuScene.h"
#include "shop/StoreLayer.h"
#include "tests/support/Fixtures.h"
#include "tests/support/MyGameSeam.h"

using namespace engine;
using harness::Game;

namespace {

constexpr int kGoldLabel = 230;
constexpr int kDiamondLabel = 229;
constexpr int kStaminaLabel = 4886;
constexpr int kCountdown = 4896;

class SharedWidgets : public harness::GameTest, public MyAlertDelegate {
protected:
    void openMap(const harness::Save& save = {}) {
        game.launch(Game::atLevel(1, save));
        game.goToMap();
    }
    // Looks the bar up anew on each call, because another screen has another bar and an old
    // pointer would not outlive its screen.
    Button* barButton(int tag) { return game.shown<TopLayout>()->child<Button>(tag); }

    void yesBtn(MyAlertLayout*) override { answers += 'y'; }
    void noBtn(MyAlertLayout*) override { answers += 'n'; }

    std::string answers;
};

TEST_F(SharedWidgets, TopBarFollowsTheHub) {
    openMap({{"Tili", 4}, {"MyGameGolds", 2450}, {"MyGameDiamonds", 35}});
    hub()->changePlayerGold(50, false);
    // Starts a second higher than the text checked below, and the game then runs until the hub
    // itself has counted down to 61.
    MyGameSeam::nextStaminaPointIn(62);
    game.runUntil([] { return hub()->getStaminaCountdown() == 61; });
    // The bar takes its texts from the hub as frames go by, so a change shows only after a step.
    game.step();
    EXPECT_EQ(game.textOf(kGoldLabel), "2500");
    EXPECT_EQ(game.textOf(kDiamondLabel), "35");
    EXPECT_EQ(game.textOf(kCountdown), "01:01");

    // From 4 to 5, where stamina is full, so no countdown is left to show.
    hub()->changePlayerTili(1, false);
    game.step();
    EXPECT_EQ(game.textOf(kStaminaLabel), "5");
    EXPECT_EQ(game.textOf(kCountdown), "00:00");
}

// The store sells gold and energy, and no diamonds.
TEST_F(SharedWidgets, OnlyTheCountersOfWhatTheStoreSellsWearAPlus) {
    openMap();
    // The plus is not a direct child of the button but sits one level deeper, inside one of its
    // parts.
    const auto wearsAPlus = [](const Node& counter) {
        return std::ranges::any_of(counter.children(), [](const Ptr<Node>& part) {
            return std::ranges::any_of(part->children(), [](const Ptr<Node>& inner) {
                const auto* sprite = dynamic_cast<const Sprite*>(inner.get());
                return sprite && sprite->picture().name == "kit/iconPlus.png";
            });
        });
    };
    EXPECT_TRUE(wearsAPlus(*barButton(TopLayout::kGoldButtonTag)));
    EXPECT_TRUE(wearsAPlus(*barButton(TopLayout::kStaminaButtonTag)));
    EXPECT_FALSE(wearsAPlus(*barButton(TopLayout::kDiamondButtonTag)));
}

TEST_F(SharedWidgets, TopBarOpensTheStoreFromTheEdgesOfAWideScreen) {
    game.framePixels = {1200, 1600};
    openMap();
    Button* stamina = barButton(TopLayout::kStaminaButtonTag);
    // This screen shows 600 units across, with the design box from 60 to 540. Being within 90 of
    // either side means that the buttons follow the screen's edges and not those of the box.
    EXPECT_LT(stamina->worldPosition().x, 90);
    EXPECT_GT(barButton(TopLayout::kDiamondButtonTag)->worldPosition().x, 510);

    game.shown<TopLayout>()->setBtnEnable(false);
    game.tap(stamina);
    EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::LevelMap);
    game.shown<TopLayout>()->setBtnEnable(true);
    game.tap(stamina);
    EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::Store);
    EXPECT_EQ(game.saved("GoTilisStore"), 1);
    EXPECT_EQ(game.audio.effects.back(), ManageMusic::soundTiliAnNiu);
}

TEST_F(SharedWidgets, TopBarOpensTheLevelsOwnStoreInsideALevel) {
    game.launchIntoLevel(1);
    // The bar is shown with this layer, so it has to be open before a button can be tapped.
    hub()->getGameScene()->changeToFuhuoLayer();
    game.tap(barButton(TopLayout::kDiamondButtonTag));
    EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::LevelStore);
    EXPECT_TRUE(hub()->getGameScene()->getStoreLayer()->isVisible());
    EXPECT_EQ(game.audio.effects.back(), ManageMusic::soundJinbiWav);
}

TEST_F(SharedWidgets, TopBarAnswersAnAlertWithTheStorePageThatItWasGiven) {
    openMap();
    TopLayout* bar = game.shown<TopLayout>();
    // The bar is both the parent of the alert and its delegate, so alertStorePage has to be set
    // before the question is answered. Either answer enables the buttons again, but only a yes
    // with the Gold page leads to the store here; a yes with Free stays on the map.
    const auto answer = [&](STORELAYER_TYPE page, bool yes) {
        bar->alertStorePage = page;
        bar->setBtnEnable(false);
        askQuestion(bar, bar, "Go to the store?");
        game.answerAlert(yes);
        EXPECT_EQ(game.alertText(), "");
        EXPECT_TRUE(barButton(TopLayout::kGoldButtonTag)->isTouchEnabled());
        return hub()->getCurrentLayer();
    };
    EXPECT_EQ(answer(STORELAYER_TYPE::Gold, false), CurrentLayerTag::LevelMap);
    EXPECT_EQ(answer(STORELAYER_TYPE::Free, true), CurrentLayerTag::LevelMap);
    EXPECT_EQ(answer(STORELAYER_TYPE::Gold, true), CurrentLayerTag::Store);
}

TEST_F(SharedWidgets, SpentStaminaFliesToItsTargetAndLeavesNothing) {
    openMap();
    TopLayout* bar = game.shown<TopLayout>();
    // Counted before the flight, because the flying part is a child of the bar for a time and must
    // be gone in the end.
    const std::size_t children = bar->children().size();
    bar->xiaohaoTILI({240, 208});
    game.runFor(0.9s);
    EXPECT_EQ(bar->children().back()->position(), (Vec2{240, 208}));
    game.runFor(4s);
    EXPECT_EQ(bar->children().size(), children);
}

TEST_F(SharedWidgets, AlertBlocksTheScreenAndLeavesItsRemovalToItsOwner) {
    game.framePixels = {1200, 1600};
    openMap();
    MyAlertLayout* alert = showNotice(director().runningScene(), this, "Full");
    // Lifts the alert over everything else in the scene, the top bar included.
    alert->setZ(kCoverZ);
    EXPECT_EQ(game.alertText(), "Full");
    alert->setLabel("Really?");
    EXPECT_EQ(game.alertText(), "Really?");
    EXPECT_FALSE(game.showsText("Full"));

    game.runFor(2s);
    game.audio.effects.clear();
    game.tap(Vec2{30, 770});  // The stamina counter, outside the design box.
    // Begins on the yes button but lets go elsewhere, which must not count as an answer.
    game.drag(game.shown(MyAlertLayout::kYesTag)->worldPosition(), {300, 700});
    // Both answers go to the same alert, which is possible only because answering does not remove
    // it. The string "ny" also shows that the tap and the drag before gave no answer.
    game.answerAlert(false);
    game.answerAlert(true);
    EXPECT_EQ(answers, "ny");
    EXPECT_THAT(game.audio.effects, testing::ElementsAre(ManageMusic::soundClose, ManageMusic::soundAnniu));
    EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::LevelMap);
}

TEST_F(SharedWidgets, NothingButAnOpenAlertTakesATouchWhileItIsThere) {
    // Functions and not nodes, because each screen can be opened only when its turn comes: opening
    // the next one launches the game again.
    const std::function<Node*()> screens[] = {
        [this]() -> Node* { return openMap(), hub()->getMenuScene()->chooseLevel.get(); },
        [this]() -> Node* {
            game.launchIntoLevel(1);
            hub()->getGameScene()->changeToFuhuoLayer();
            return hub()->getGameScene()->getFuhuoLayer();
        },
    };
    for (const auto& open : screens) {
        Node* screen = open();
        const CurrentLayerTag shown = hub()->getCurrentLayer();
        MyAlertLayout* alert = showNotice(screen, this, "Full");
        game.runFor(2s);
        for (int tag :
             {TopLayout::kGoldButtonTag, TopLayout::kDiamondButtonTag, TopLayout::kStaminaButtonTag}) {
            game.tap(barButton(tag));
        }
        EXPECT_EQ(hub()->getCurrentLayer(), shown);
        game.answerAlert(false);
        // An answered alert still blocks the bar, so it has to be taken away before the last tap
        // can work.
        alert->removeFromParent();
        game.tap(barButton(TopLayout::kGoldButtonTag));
        EXPECT_NE(hub()->getCurrentLayer(), shown) << "the bar works once the alert has gone";
    }
    EXPECT_EQ(answers, "nn");
}

TEST_F(SharedWidgets, ANewToastReplacesTheOldAndHasItsOwnTwoSeconds) {
    game.launch();
    showToast("first");
    game.runFor(1.5s);
    showToast("second");
    EXPECT_FALSE(game.showsText("first"));
    // That is 3.4 seconds after the first toast, so a timer left over from it would have removed
    // the second one by now.
    game.runFor(1.9s);
    EXPECT_EQ(game.toastText(), "second");
    // Brings the second toast to 2.1 seconds, just past its time.
    game.runFor(0.2s);
    EXPECT_EQ(game.toastText(), "");
}

TEST_F(SharedWidgets, EveryTouchOfTheMenusSparklesForThreeSeconds) {
    game.launch();
    const Node* sparkles = game.shown<MouseJointLayer>();
    for (int i = 0; i < 5; ++i) game.tap(Vec2{30, 400});
    // One child for each tap, so quick touches do not replace each other's sparkles.
    EXPECT_EQ(sparkles->children().size(), 5u);
    game.runFor(3s);
    EXPECT_THAT(sparkles->children(), testing::IsEmpty());
}

}  // namespace
