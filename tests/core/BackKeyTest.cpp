/*
 * Checks what the back key answers and which layer is current afterwards, for each screen and
 * popup. A table pairs a way to reach a state with the expected result, and each case starts from
 * a fresh launch. Two more tests cover the tutorial, which holds the key back, and popups that go
 * away together with their scene.
 */
#include "core/NativeEntry.h"
#include "core/Screens.h"
#include "menu/MenuScene.h"
#include "tests/support/Fixtures.h"
#include "tests/support/MyGameSeam.h"

using namespace engine;
using harness::Game;

namespace {

using BackKey = harness::GameTest;
using enum CurrentLayerTag;

void openAbout() {
    MyGameSeam::openAboutLayer(director().runningScene()->addChild(Layer::create()));
}

TEST_F(BackKey, GoesByWhatIsOpen) {
    // Returns a step to be run later, so the action is captured by value. The menu scene is asked
    // for after the map has opened, not when the table is built.
    const auto fromMap = [this](const std::function<void(MenuScene&)>& open) {
        return [this, open] {
            game.goToMap();
            open(*hub()->getMenuScene());
        };
    };
    const auto play = [this] {
        game.goToLevelStart();
        game.startLevel();
    };
    // The title answers 0 and stays; the other cases answer -1, even where the button is switched
    // off and the map remains open.
    const struct {
        const char* name;
        std::function<void()> prepare;
        int answer;
        CurrentLayerTag then;
    } cases[] = {
        {"title", [] {}, 0, Title},
        {"chapter select", native::goGame, -1, ChapterSelect},
        {"level map", fromMap([](MenuScene&) {}), -1, ChapterSelect},
        {"store", fromMap([](MenuScene& menu) { menu.changeToStoreLayer(STORELAYER_TYPE::Gold); }), -1,
         LevelMap},
        {"pets", fromMap([](MenuScene& menu) { menu.changeToSelectroleLayer(LAYER_TYPE::Pets); }), -1,
         LevelMap},
        {"props", fromMap([](MenuScene& menu) { menu.changeToUpPropLayer(); }), -1, LevelMap},
        {"switched off", fromMap([](MenuScene&) { hub()->setBackBtnEnable(false); }), -1, LevelMap},
        {"about popup", fromMap([](MenuScene&) { openAbout(); }), -1, LevelMap},
        {"level-start popup", [this] { game.goToLevelStart(); }, -1, LevelMap},
        {"playing", play, -1, Pause},
        {"paused", [play] { play(), native::nativeBack(); }, -1, Pause},
    };
    for (const auto& [name, prepare, answer, then] : cases) {
        game.launch(Game::atLevel(1));
        prepare();
        EXPECT_EQ(native::nativeBack(), answer) << name;
        EXPECT_EQ(hub()->getCurrentLayer(), then) << name;
        // Matters for the about popup, which the key must have closed while the map stayed.
        EXPECT_FALSE(hub()->getAboutLayer()) << name;
    }
}

TEST_F(BackKey, WaitsForTheTutorialEvenOverTheAboutPopup) {
    game.launch();
    openAbout();
    EXPECT_EQ(hub()->createNewbieGuide(3), nullptr);
    ASSERT_TRUE(hub()->getGuideLayer());
    // The key is answered with -1, yet the popup stays open as long as the guide is there.
    EXPECT_EQ(native::nativeBack(), -1);
    EXPECT_TRUE(hub()->getAboutLayer());

    hub()->removeLayer();
    EXPECT_EQ(native::nativeBack(), 0);
}

TEST_F(BackKey, WorksAgainOnceAPopupHasGoneWithItsScene) {
    game.launch(Game::atLevel(1));
    game.goToLevelStart();
    openAbout();
    hub()->changeGameSceneTest(false, {});
    // Gives the scene change time to finish, so that the old scene and its popups are gone.
    game.runFor(7s);
    EXPECT_FALSE(hub()->getTaskLayer());
    EXPECT_FALSE(hub()->getAboutLayer());
    // Had the hub kept a popup of the old scene, the key would have gone to that instead of
    // pausing the new level.
    native::nativeBack();
    EXPECT_EQ(hub()->getCurrentLayer(), Pause);
}

}  // namespace
