#pragma once

#include "core/LevelDict.h"
#include "core/NativeEntry.h"
#include "core/Screens.h"
#include "menu/ChooseBigLevel.h"
#include "menu/ChooseLevel.h"
#include "menu/LeftBottomBtn.h"
#include "menu/LevelUI.h"
#include "menu/MenuLayer.h"
#include "menu/MenuScene.h"
#include "menu/SelectRolePetBtn.h"
#include "tests/support/Fixtures.h"
#include "tests/support/MyGameSeam.h"

namespace harness {

/// A game test that knows its way round the menus.
class MenuTest : public GameTest {
protected:
    static constexpr int kGiftButton = 22444;
    static constexpr int kTurnTableButton = 22443;
    static constexpr int kChestButton = 22471;
    /// Long enough for either cover to come and go.
    static constexpr Seconds kCoverTime = 3500ms;

    void SetUp() override { game.useStage("7,10,1,-1;"); }

    static MenuScene& menu() { return *hub()->getMenuScene(); }
    static ChooseLevel& map() { return *menu().chooseLevel; }
    static CurrentLayerTag screen() { return hub()->getCurrentLayer(); }
    static engine::Vec2 placeOf(int level) {
        const LevelConfig* config = LevelDict::getInstance()->getLevelConfig(level);
        return {config->posX, config->posY};
    }

    void launchToChapters(int level, const Save& more = {}) {
        game.launch(Game::atLevel(level, more));
        tapButton(MenuLayer::kGuestButtonTag);
    }
    void launchToMap(int level, const Save& more = {}) {
        game.launch(Game::atLevel(level, more));
        game.goToMap();
    }
    /// Shows the map as it is after `level` has been won for the first time.
    void returnFromWinning(int level) {
        launchToMap(level + 1, {{"currentLevel", level}});
        MyGameSeam::justOpenedBestLevel();
        hub()->changeMenuSceneTest([level] { menu().changeToChooseLevel(hub()->getMapNum(level)); });
        waitForMenu();
    }
    void waitForMenu() {
        EXPECT_TRUE(game.runUntil([] { return hub()->readyMenuScene() && !engine::director().isFading(); }));
    }

    void tapButton(int tag) { game.tap(game.shown<engine::Button>(tag)); }
    /// Also waits for the popup that it opens.
    void openWith(int tag) {
        tapButton(tag);
        game.runFor(600ms);
    }
    void tapInCorner(int tag) {
        openWith(LeftBottomBtn::kMainButtonTag);
        tapButton(tag);
    }
    void tapCornerBack() { tapInCorner(LeftBottomBtn::kBackButtonTag); }
    void tapMarker(int level) {
        game.tap(map().markerOf(level)->node->toWorld({40, 20}));
        game.runFor(600ms);
    }
    void tapShortcut(const std::string& title) { game.tap(shownPicture(title)); }
    /// Drags the map until the node is well inside the screen, or the map is at its end.
    void scrollTo(const engine::Node* node) {
        const engine::Vec2 edge{2, hub()->getVisibleCenter().y};
        for (int drags = 0; drags < 4; ++drags) {
            const float distance = edge.y - node->worldPosition().y;
            if (std::abs(distance) < 200) return;
            game.drag(edge, edge + engine::Vec2{0, std::clamp(distance, -300.0f, 300.0f)}, 2s);
            game.tap(edge);  // Stops the glide.
        }
    }

    engine::Node* shownPicture(const std::string& name) {
        return game.findShown([&](engine::Node& node) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
            return sprite && sprite->picture().name == name;
        });
    }
};

}  // namespace harness
