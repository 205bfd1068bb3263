/*
 * Drives the menus along written routes and checks the stack of screens that the back key follows,
 * together with what is on show. A route is a line of words, each naming one step; after it, the
 * stack and the shown screens are compared with the expected ones. The remaining tests press the
 * key or log out at awkward moments: under a store, with a popup open, during a cover transition
 * or while the wheel turns.
 */
#include <sstream>

#include "core/TopLayout.h"
#include "menu/TreasureBoxAlert.h"
#include "shop/CSelectRoleNew.h"
#include "shop/ErnieLayer.h"
#include "shop/StoreLayer.h"
#include "shop/UpPropLayer.h"
#include "tests/menu/MenuTest.h"

using namespace engine;
using namespace testing;

namespace {

class BackStack : public harness::MenuTest {
protected:
    /// Takes the steps that the words name, starting on chapter select.
    void walk(const std::string& route) {
        // The wrapper type returns void, so the number that nativeBack returns is dropped here;
        // the logout test further down checks it.
        const std::map<std::string, std::function<void()>> steps = {
            {"explore", [this] { game.goToMap(); }},
            {"roles", [this] { tapShortcut("englishUI/juesezi.png"); }},
            {"pets", [this] { tapShortcut("kit/petsTitle.png"); }},
            {"props", [this] { tapShortcut("englishUI/daojzi.png"); }},
            {"store", [this] { tapButton(TopLayout::kGoldButtonTag); }},
            {"corner", [this] { tapCornerBack(), game.runFor(kCoverTime); }},
            {"key", native::nativeBack},
            {"login", native::goGame},
            {"logout", native::logoutGame},
            {"pop", [] { menu().backToLastLayer(); }},
        };
        launchToChapters(1);
        std::istringstream words(route);
        // Each step is followed by 600 ms, so the next word meets a settled screen. A word that is
        // not in the table makes at() throw, so a misspelt route cannot pass unnoticed.
        for (std::string word; words >> word; game.runFor(600ms)) steps.at(word)();
    }

    static std::vector<int> stack() {
        std::vector<int> tags;
        for (const CurrentLayerTag tag : menu().layerStack) tags.push_back(static_cast<int>(tag));
        return tags;
    }

    std::string showing() {
        std::string names;
        if (game.shown<MenuLayer>()) names += " title";
        if (game.shown<ChooseBigLevel>()) names += " chapters";
        if (game.shown<ChooseLevel>()) names += " map";
        if (game.shown<CSelectRoleNew>()) names += " cast";
        if (game.shown<UpPropLayer>()) names += " props";
        if (game.shown<StoreLayer>()) names += " store";
        if (game.shown<TopLayout>()) names += " bar";
        if (game.shown<LeftBottomBtn>()) names += " corner";
        // Each name starts with a space, and the first one is cut off here. If none of the screens
        // is on show, substr throws std::out_of_range.
        return names.substr(1);
    }
};

TEST_F(BackStack, FollowsEveryRoute) {
    // The key takes the top entry off, while the corner button of the map adds a new one: "explore
    // key" ends at 0, 3 but "explore corner" at 0, 3, 4, 3. Opening the screen that is already on
    // top adds nothing, as "store store" shows. Roles and pets share one screen class and differ
    // in their tags, 7 and 8. The title at the bottom is never taken off.
    const struct {
        const char* route;
        std::vector<int> stack;
        const char* showing;
    } routes[] = {
        {"login login key", {0, 3}, "chapters bar corner"},
        {"store store", {0, 3, 5}, "chapters store bar"},
        {"store key", {0, 3}, "chapters bar corner"},
        {"explore key", {0, 3}, "chapters bar corner"},
        {"explore corner", {0, 3, 4, 3}, "chapters bar corner"},
        {"explore store", {0, 3, 4, 5}, "map store bar"},
        {"explore store key", {0, 3, 4}, "map bar corner"},
        {"explore roles store", {0, 3, 4, 7, 5}, "cast store bar"},
        {"explore roles store key", {0, 3, 4, 7}, "cast bar"},
        {"explore pets store key", {0, 3, 4, 8}, "cast bar"},
        {"explore pets store key key", {0, 3, 4}, "map bar corner"},
        {"explore props store key", {0, 3, 4, 1}, "props bar"},
        {"explore props key key", {0, 3}, "chapters bar corner"},
        {"explore roles store login", {0, 3, 4, 7, 5, 3}, "chapters bar corner"},
        {"explore store logout key", {0, 3, 4, 5, 0}, "title"},
        {"pop pop pop", {0}, "title"},
    };
    for (const auto& expected : routes) {
        SCOPED_TRACE(expected.route);
        walk(expected.route);
        EXPECT_EQ(stack(), expected.stack);
        EXPECT_EQ(showing(), expected.showing);
    }
}

TEST_F(BackStack, TheStoreKeepsTouchesFromTheMapUnderIt) {
    walk("explore store");
    tapButton(kGiftButton);
    EXPECT_FALSE(hub()->getGiftLayer());
}

TEST_F(BackStack, LeavingTheMapClosesItsPopups) {
    for (const int button : {kChestButton, kTurnTableButton}) {
        launchToMap(1);
        scrollTo(game.shown(button));
        openWith(button);
        // Makes sure that a popup did open; without this, the check at the end would hold even if
        // the button had done nothing.
        ASSERT_TRUE(game.shown<TreasureBoxAlert>() || game.shown<ErnieLayer>());

        native::nativeBack();
        game.goToLevelStart();
        EXPECT_FALSE(game.shown<TreasureBoxAlert>() || game.shown<ErnieLayer>());
    }
}

TEST_F(BackStack, TheKeyWaitsForACoverAndForTheWheel) {
    launchToMap(11, {{"MyGameGolds", 100000}});
    // The portal starts the cover, and the key is pressed at once. The map must still change to
    // chapter 1 and stay, with the press dropped and not kept for later.
    game.tap(map().lastPortal);
    native::nativeBack();
    game.runFor(kCoverTime);
    EXPECT_EQ(screen(), CurrentLayerTag::LevelMap);
    EXPECT_EQ(map().mapNum, 1);

    openWith(kTurnTableButton);
    openWith(ErnieLayer::kSpinTag);
    native::nativeBack();
    EXPECT_EQ(screen(), CurrentLayerTag::LevelMap);
    // By now the wheel has come to rest, and a single press leaves the map although the wheel's
    // popup was open.
    game.runFor(15s);
    native::nativeBack();
    EXPECT_EQ(screen(), CurrentLayerTag::ChapterSelect);
}

TEST_F(BackStack, ALogoutAtAnyMomentEndsOnATitleThatWorks) {
    // The moments end right after their last tap, with no time run, so the logout hits a
    // transition or popup that has just begun.
    const std::function<void()> moments[] = {
        [this] { launchToChapters(1), tapButton(ChooseBigLevel::kStartButtonTag); },
        [this] { launchToChapters(1), tapCornerBack(); },
        [this] { launchToChapters(1), openWith(kGiftButton); },
        [this] { launchToMap(1), tapCornerBack(); },
        [this] {
            launchToMap(2, {{"CurGuideType", 1}}), tapMarker(2);
        },
        [this] { returnFromWinning(3); },
    };
    for (const auto& reach : moments) {
        reach();
        native::logoutGame();
        // Long enough for what the moment started to play out. A late callback that brought back a
        // screen, the bar or the corner menu would add its name to the text.
        game.runFor(6s);
        EXPECT_EQ(showing(), "title");
        EXPECT_EQ(native::nativeBack(), 0);
        // Going on to a level start proves that the title still takes taps after the interruption.
        game.goToLevelStart();
    }
}

}  // namespace
