/*
 * Checks the switches between the menu scene and the game scene: what is on show afterwards, how
 * long the cover stays, and what is left of the old scene. A switch is asked of the hub with a
 * callback and is complete only when the matching ready call turns true, so the tests run the
 * clock between the two. Some go by taps and the native back key, others call the switch directly
 * to interrupt it at a chosen moment.
 */
#include "level/GameScene.h"
#include "level/TaskLayer.h"
#include "tests/menu/MenuTest.h"

using namespace engine;
using namespace testing;

namespace {

class SceneSwitch : public harness::MenuTest {
protected:
    // Needs a launched game and ends with the menu scene ready. In between there is no menu scene,
    // so menu(), map() and screen() are of use only after waitForMenu().
    void playAndLeave() {
        game.goToLevelStart();
        game.startLevel();
        EXPECT_EQ(game.audio.music, ManageMusic::soundGameBGM);
        EXPECT_EQ(hub()->getMenuScene(), nullptr);

        native::nativeBack();
        game.runFor(600ms);
        tapCornerBack();
        waitForMenu();
    }
};

TEST_F(SceneSwitch, AGuestGoesFromTheTitleToALevelAndBack) {
    game.launch(game.atLevel(12));
    playAndLeave();

    EXPECT_THAT(game.host.calls, Contains("loginGuest()"));
    EXPECT_EQ(screen(), CurrentLayerTag::LevelMap);
    EXPECT_EQ(map().mapNum, 2);
    EXPECT_EQ(hub()->getGameScene(), nullptr);
    EXPECT_EQ(game.audio.music, ManageMusic::soundMenuBGM);

    native::nativeBack();
    EXPECT_TRUE(game.shown<MenuLayer>());
}

TEST_F(SceneSwitch, APlayerLogsInPlaysAndIsNotShownTheTitleAgain) {
    game.launch(game.atLevel(1));
    EXPECT_FALSE(game.shown(MenuLayer::kStartButtonTag));
    game.runFor(1s);
    tapButton(MenuLayer::kStartButtonTag);
    EXPECT_THAT(game.host.calls, ElementsAre("loginFackBook()"));
    EXPECT_EQ(screen(), CurrentLayerTag::Title);

    // Must be set before goGame, which carries on from the login.
    game.host.answers["isLogin"] = 1;
    native::goGame();
    playAndLeave();
    native::nativeBack();
    EXPECT_EQ(screen(), CurrentLayerTag::ChapterSelect);

    game.restart();
    EXPECT_EQ(screen(), CurrentLayerTag::ChapterSelect);
}

TEST_F(SceneSwitch, BuildsInStepsBehindACoverThatTakesEveryTouch) {
    launchToMap(1);
    int callbacks = 0;
    hub()->changeGameSceneTest(false, [&] { ++callbacks; });

    tapButton(kGiftButton);
    EXPECT_FALSE(hub()->getGiftLayer());
    // Together with the next wait this pins the switch to between 2.5 and 2.6 seconds, and the way
    // back below to between 1.65 and 1.75.
    game.runFor(2500ms);
    EXPECT_TRUE(game.shownAnimation("LD_TX"));
    EXPECT_FALSE(hub()->readyGameScene());
    game.runFor(100ms);
    EXPECT_TRUE(hub()->readyGameScene());
    EXPECT_EQ(callbacks, 1);

    // Were it to last, the 1.75 seconds below would count as only 0.35 and the menu would not be
    // ready.
    director().setTimeScale(0.2f);  // Slow motion ends with its level.
    hub()->changeMenuSceneTest([&] { ++callbacks; });
    game.runFor(1650ms);
    EXPECT_FALSE(hub()->readyMenuScene());
    game.runFor(100ms);
    EXPECT_TRUE(hub()->readyMenuScene());
    EXPECT_EQ(callbacks, 2);
}

TEST_F(SceneSwitch, ALaterSwitchCallsOffTheOneUnderWay) {
    // Interrupts the switch to the level at its very start, midway and just before its end.
    for (const auto head : {0ms, 900ms, 2500ms}) {
        launchToMap(1);
        std::vector<std::string> finished;
        hub()->changeGameSceneTest(false, [&] { finished.emplace_back("level"); });
        game.runFor(head);
        hub()->changeMenuSceneTest([&] { finished.emplace_back("first menu"); });
        game.runFor(600ms);
        hub()->changeMenuSceneTest([&] { finished.emplace_back("second menu"); });
        game.runFor(5s);

        EXPECT_THAT(finished, ElementsAre("second menu"));
        EXPECT_EQ(hub()->getGameScene(), nullptr);
        EXPECT_TRUE(game.shown<MenuLayer>());
    }
}

TEST_F(SceneSwitch, WhatTheOldSceneHadStartedDoesNotReachTheNewOne) {
    // Each start stops in the middle of something that could still change the screen, the level or
    // the open layers.
    const std::function<void()> starts[] = {
        [this] { launchToChapters(1), tapButton(ChooseBigLevel::kStartButtonTag); },
        [this] { launchToMap(1), tapCornerBack(); },
        [this] { launchToMap(11), map().toLastMap({}); },
        [this] { returnFromWinning(3), game.runUntil([] { return map().ship->position() == placeOf(4); }); },
        [this] { returnFromWinning(10), game.runUntil([] { return map().ship->movementName() == "fang"; }); },
    };
    for (const auto& start : starts) {
        start();
        // Read after the start, because the starts launch saves at different levels.
        const int level = hub()->getCurrentLevel();
        hub()->changeMenuSceneTest({});
        game.runFor(5s);

        EXPECT_THAT(menu().layerStack, ElementsAre(CurrentLayerTag::Title));
        EXPECT_EQ(hub()->getCurrentLevel(), level);
        EXPECT_FALSE(hub()->getTaskLayer());
    }
}

TEST_F(SceneSwitch, TwentyTripsLeaveNoMoreBehindThanOne) {
    game.launch(game.atLevel(1, {{"Tili", 50}}));
    const auto countAfterTrip = [this] {
        playAndLeave();
        game.runFor(4s);
        return Object::liveCount();
    };
    // The first trip sets the mark, so what is loaded once and kept is not counted as left behind.
    // The loop makes trips 2 to 19 and the last count makes the twentieth.
    const std::size_t afterOne = countAfterTrip();
    for (int trip = 2; trip < 20; ++trip) playAndLeave();
    EXPECT_LE(countAfterTrip(), afterOne);
}

}  // namespace
