/*
 * Checks the level map: its markers and stars, scrolling, portals, chests, shortcuts, and the ship
 * that flies to a newly opened level. The tests launch at a level or return from a win, act by
 * touch or key, and read positions from the live map. Popups and flights take time, so the tests
 * run the game until something appears, or long enough to show that nothing will. The last part
 * measures, for each screen size, whether the bar, the buttons or the popup's Play button cover
 * anything on the map.
 */
#include "core/BigLevelDict.h"
#include "core/TopLayout.h"
#include "level/TaskLayer.h"
#include "menu/TreasureBox.h"
#include "menu/TreasureBoxAlert.h"
#include "tests/menu/MenuTest.h"

using namespace engine;
using namespace testing;

namespace {

class LevelMap : public harness::MenuTest {
protected:
    // Steps the game until the level-start popup exists and returns whether it came in time.
    bool waitForPopup() {
        return game.runUntil([] { return hub()->getTaskLayer() != nullptr; });
    }
    /// Where the chapter's picture lies on the screen.
    Rect pictureArea(const std::string& name) {
        // The picture has to be on show, since the pointer is used without a check.
        const Node* picture = shownPicture(name);
        return picture->worldTransform().apply(picture->box());
    }
    static int starsOn(int level) {
        // Counts the lit stars among the marker's direct children. Parts that are no sprites,
        // hidden ones and those with another picture are passed over.
        return static_cast<int>(
            std::ranges::count_if(map().markerOf(level)->node->children(), [](Node* part) {
                const auto* sprite = dynamic_cast<Sprite*>(part);
                return sprite && sprite->isVisible() && sprite->picture().name == "zhujiem/xiaoxingx.png";
            }));
    }
};

TEST_F(LevelMap, MarkersShowTheirStarsAndOnlyOpenOnesCanBeChosen) {
    launchToMap(3, {{"bestStars_1", 3}, {"bestStars_2", 2}, {"bestStars_3", 1}});
    EXPECT_THAT((std::array{starsOn(1), starsOn(2), starsOn(3), starsOn(4)}), ElementsAre(3, 2, 1, 0));

    tapMarker(4);
    EXPECT_FALSE(hub()->getTaskLayer());
    tapMarker(2);
    EXPECT_EQ(game.textOf(TaskLayer::kLevelLabelTag), "2");
    EXPECT_EQ(game.saved("currentLevel"), 2);
    // Choosing level 2 saves it as the current level, but the ship stays on level 3, where the map
    // opened.
    EXPECT_EQ(map().ship->position(), placeOf(3));
}

TEST_F(LevelMap, OpensAtTheLevelsEndAndCoversEveryScreen) {
    for (const Size frame : harness::kScreens) {
        // The frame size is set before each launch, so that the map is laid out for it.
        game.framePixels = frame;
        launchToMap(20);
        EXPECT_NEAR(pictureArea("ui/game/02map.jpg").y, 0, 0.1);

        launchToMap(21);
        const Rect area = pictureArea("ui/game/02map.jpg");
        // The picture's upper edge lies at 850 or at the top of the screen, whichever is higher:
        // on a visible height of 800 it reaches 50 past the edge, and on 900 it ends at 900.
        EXPECT_NEAR(area.top(), std::max(850.0f, hub()->getVisibleSize().height), 0.1);
        EXPECT_NEAR(area.width, hub()->getVisibleSize().width, 0.1);
    }
}

TEST_F(LevelMap, FollowsADragAsFarAsItsEdgesUnlessItFits) {
    launchToMap(1);
    // The finger moves down by 590 within 100 ms and so pulls the map down. The five seconds let
    // the motion run out before the edge is measured.
    game.drag({2, 600}, {2, 10}, 100ms);
    game.runFor(5s);
    EXPECT_NEAR(pictureArea("ui/game/01map.jpg").top(), 800, 0.1);

    // On a screen this tall the whole map fits, so a drag of 500 has to leave the container at 0.
    game.framePixels = {480, 1700};
    launchToMap(9);
    game.drag({2, 600}, {2, 100});
    EXPECT_EQ(map().mapContainer->y(), 0);
}

// A host may report a finger far beyond its screen, or at no place at all.
TEST_F(LevelMap, StaysWholeWhenAFingerIsReportedOffTheScreen) {
    launchToMap(1);
    harness::dragOffTheScreen(game, {2, 400}, {0, -40}, [this] {
        // Runs after the stray finger: the map gets two seconds to settle, then the picture and
        // the chapter's ten markers must still have finite places.
        game.runFor(2s);
        const Rect area = pictureArea("ui/game/01map.jpg");
        EXPECT_TRUE(area.origin().isFinite() && area.width > 0);
        for (int level = 1; level <= 10; ++level) {
            EXPECT_TRUE(map().markerOf(level)->node->worldPosition().isFinite()) << "level " << level;
        }
    });
    scrollTo(map().markerOf(1)->node);
    tapMarker(1);
    EXPECT_EQ(game.textOf(TaskLayer::kLevelLabelTag), "1");
}

TEST_F(LevelMap, PortalsLeadToTheChaptersThatAreOpen) {
    launchToMap(11);
    scrollTo(map().nextPortal);
    game.tap(map().nextPortal);
    game.runFor(kCoverTime);
    // Chapter 3 is not open at level 11, so its portal brings up this picture instead of a map.
    EXPECT_TRUE(shownPicture("chooseLevel/chuansongms.png"));

    scrollTo(map().lastPortal);
    game.tap(map().lastPortal);
    // The maps are exchanged while the ship hides the screen, between 1425 ms and 1525 ms after
    // the tap. Exchanging them earlier would let the player see the jump.
    game.runFor(1425ms);
    EXPECT_EQ(map().mapNum, 2) << "the ship has not covered the screen yet";
    game.runFor(100ms);
    EXPECT_EQ(map().mapNum, 1);
    game.runFor(kCoverTime);
    EXPECT_FALSE(map().lastPortal->isShown());
    EXPECT_FALSE(shownPicture("chooseLevel/chuansongms.png"));

    scrollTo(map().nextPortal);
    game.tap(map().nextPortal);
    game.runFor(kCoverTime);
    EXPECT_EQ(map().mapNum, 2);

    launchToMap(50);
    EXPECT_FALSE(map().nextPortal->isShown());
}

TEST_F(LevelMap, TheShipFliesToANewLevelAndNothingInterruptsIt) {
    returnFromWinning(3);
    EXPECT_EQ(map().ship->position(), placeOf(3));
    // The key, the corner button and a shortcut are all tried during the flight, and all have to
    // be ignored.
    native::nativeBack();
    tapCornerBack();
    tapShortcut("englishUI/daojzi.png");
    ASSERT_FALSE(hub()->getTaskLayer());

    ASSERT_TRUE(waitForPopup());
    // Gives an input that was accepted after all the time to change the screen before the check.
    game.runFor(kCoverTime);
    EXPECT_EQ(screen(), CurrentLayerTag::LevelMap);
    EXPECT_EQ(map().ship->position(), placeOf(4));
    EXPECT_EQ(game.textOf(TaskLayer::kLevelLabelTag), "4");
    EXPECT_EQ(game.saved("currentLevel"), 4);
    // The flight uses up the mark of a new best level, so opening the map again would not start
    // another.
    EXPECT_FALSE(hub()->getNewBestLevel());
    game.startLevel();
}

TEST_F(LevelMap, TheShipFliesThroughThePortalToANewChapter) {
    returnFromWinning(10);
    const BigLevelConfig& chapter = *BigLevelDict::getInstance()->getLevelConfig(1);
    // The flight has to pass within one unit of the portal's place in chapter 1 before the map
    // changes and the ship goes on to level 11.
    EXPECT_TRUE(game.runUntil([&] {
        return map().ship->position().distance({chapter.nextPosX, chapter.nextPosY}) < 1;
    }));

    ASSERT_TRUE(waitForPopup());
    game.runFor(kCoverTime);
    EXPECT_EQ(map().mapNum, 2);
    EXPECT_EQ(map().ship->position(), placeOf(11));
    EXPECT_EQ(game.textOf(TaskLayer::kLevelLabelTag), "11");
    game.startLevel();
}

TEST_F(LevelMap, AReplayedLevelsPopupIsTheOnlyOneAndEndsTheFlight) {
    returnFromWinning(3);
    map().addTaskLayer(2);
    // A weak pointer, so the test does not itself keep the first popup alive. It has to be empty
    // once the second popup has taken its place.
    const Weak<TaskLayer> replaced = hub()->getTaskLayer();
    map().addTaskLayer(3);
    // Longer than the flight takes. If the flight were still going, its end would open the popup
    // for level 4 over the one for level 3.
    game.runFor(6s);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(game.textOf(TaskLayer::kLevelLabelTag), "3");
    EXPECT_EQ(game.saved("currentLevel"), 3);
    game.startLevel();
}

TEST_F(LevelMap, TheShipStaysWhenItIsNotOnTheLevelBefore) {
    // The best level is 5, but the ship stands on 2. The flight needs it on the level just before
    // the new one, here 4, so neither ship nor popup may appear to move on.
    launchToChapters(5, {{"currentLevel", 2}});
    MyGameSeam::justOpenedBestLevel();
    game.goToMap();
    game.runFor(6s);
    EXPECT_FALSE(hub()->getTaskLayer());
    EXPECT_EQ(map().ship->position(), placeOf(2));
}

TEST_F(LevelMap, LeavesOutWhatTheTablesLackOrForbid) {
    game.overrideAsset(
        "xml/level.xml",
        "<levels><data level='1' posX='100' posY='200'/><data level='3' posX='300' posY='300'/>"
        "<data level='4' posX='100' posY='400'/></levels>");
    game.overrideAsset("res/kvrConfigData.xml", "<config><data key='1005' value='3'/></config>");
    game.overrideAsset("xml/treasureBox.xml", "<chests/>");
    launchToMap(1);

    EXPECT_TRUE(map().markerOf(1) && map().markerOf(3));
    // Level 2 is missing for want of a row, while level 4 is left out although it has one, with
    // the config value set to 3.
    EXPECT_FALSE(map().markerOf(2) || map().markerOf(4) || game.shown(kChestButton));
    EXPECT_TRUE(game.logged("Level 2 has no row") && game.logged("Chest 1 has no row"));

    menu().changeToChooseLevel(4);
    EXPECT_TRUE(game.logged("Chapter 4 has no row"));
    // Asking for a chapter without a row leaves the current map as it is.
    menu().changeToChooseLevel(6);
    EXPECT_EQ(map().mapNum, 1);
}

TEST_F(LevelMap, ShortcutsShowTheDeployedRoleAndPet) {
    launchToMap(1);
    EXPECT_TRUE(shownPicture("xuanzjsjm/toux.png") && shownPicture("xuanzjsjm/chongw01.png"));
    hub()->buyRole(3, false);
    hub()->buyPet(4, false);
    // The launch showed the first role and pet. The pictures have to change within the purchase
    // calls, since no step is run in between.
    EXPECT_TRUE(shownPicture("xuanzjsjm/toux02.png") && shownPicture("xuanzjsjm/chongw04.png"));
}

TEST_F(LevelMap, AShortcutIsLitOnlyWhileTheFingerIsOnIt) {
    launchToMap(1);
    const Node* title = shownPicture("englishUI/juesezi.png");
    const auto* frame = title->parent()->child<Sprite>(17968);
    const Vec2 heroes = title->parent()->worldPosition();
    std::vector<std::string> looks;
    const auto note = [&] {
        // Keeps the last six characters of the picture's name, such as "02.png", which tell the
        // lit frame from the plain one. A name shorter than six would make the start wrap round
        // and substr throw.
        looks.push_back(frame->picture().name.substr(frame->picture().name.size() - 6));
    };

    game.press(heroes);
    note();
    game.moveTo(heroes + Vec2{0, 200});
    note();
    game.moveTo(heroes);
    note();
    // The finger leaves the shortcut before it lifts, so the release must open nothing, which the
    // check of the screen confirms.
    game.moveTo(heroes + Vec2{0, 200});
    game.release();
    note();
    EXPECT_THAT(looks, ElementsAre("02.png", "01.png", "02.png", "01.png"));
    EXPECT_EQ(screen(), CurrentLayerTag::LevelMap);
}

TEST_F(LevelMap, ThePetShortcutOfTheTopBarLivesWithTheBar) {
    launchToMap(1);
    TopLayout& bar = *menu().topLayout;
    bar.addChongWuBtn();
    auto* button = bar.child<Button>(SelectRolePetBtn::kButtonTag);
    button->setTouchEnabled(true);
    // The button is held by nothing in this test, so after a second it must still work through
    // what the bar keeps.
    game.runFor(1s);
    game.tap(button);
    EXPECT_EQ(menu().layerStack.back(), CurrentLayerTag::PetList);
}

TEST_F(LevelMap, AButtonThatOutlivesItsMarkerChestOrShortcutDoesNothing) {
    launchToMap(1);
    // Holds the layout by a counted pointer, so the layout lives on after the object that made it.
    // The button is a plain pointer and stays valid through that layout.
    struct Orphan {
        const char* what;
        Ptr<Node> layout;
        Node* button;
    };
    std::vector<Orphan> orphans;
    {
        // The marker, the chest and the shortcut are released at the end of this block, while
        // their layouts remain in the list. A tap then reaches a button whose owner is gone.
        const Ptr<LevelUI> marker = new LevelUI();
        marker->initLayout(1, 0, true);
        orphans.push_back({"marker", marker->node, marker->node->child(LevelUI::kButtonTag)});
        const Ptr<TreasureBox> chest = new TreasureBox();
        chest->initLayout(1);
        orphans.push_back({"chest", chest->layout.get(), chest->layout->child(kChestButton)});
        const Ptr<SelectRolePetBtn> shortcut = new SelectRolePetBtn();
        shortcut->initLayout(LAYER_TYPE::Roles, true);
        orphans.push_back({"shortcut", shortcut->layout.get(), shortcut->button});
    }
    for (const Orphan& orphan : orphans) {
        SCOPED_TRACE(orphan.what);
        director().runningScene()->addChild(orphan.layout, kCoverZ);
        // Moves the layout by the distance from the button to the middle of the screen: with the
        // middle at 240, 400 and the button at 30, 10, the layout shifts by 210, 390. The layout
        // joins the scene first, because the button's world position depends on its parents.
        orphan.layout->setPosition(orphan.layout->position() + hub()->getVisibleCenter() -
                                   orphan.button->worldPosition());
        game.tap(orphan.button);
        game.runFor(600ms);
        // Taken away again, so that it does not cover the next button.
        orphan.layout->removeFromParent();
        EXPECT_FALSE(hub()->getTaskLayer() || game.shown<TreasureBoxAlert>());
        EXPECT_EQ(screen(), CurrentLayerTag::LevelMap);
    }
}

/// Where the map comes to rest, in each chapter and on each screen, nothing on it lies under the top bar, and
/// no marker or chest under the Play button of the level-start popup, which opens by itself after a win
/// and would take a tap meant for it. And where the map opens for a level, that level's marker is wholly on
/// the screen and free of the buttons over the map.
class MapOnAScreen : public LevelMap, public WithParamInterface<Size> {
protected:
    // The two areas differ for things on the map: what is drawn may reach beyond the button, as a
    // marker's stars do. Overlap with the bar is judged by what is drawn, overlap with Play by
    // what takes the tap.
    struct Part {
        std::string name;
        Rect area;
        /// What takes a tap.
        Rect target;
    };
    static Rect areaOf(const Node& node) { return node.worldTransform().apply(node.box()); }
    /// The shown parts of a node, as one.
    static Rect areaOfShown(const Node& node) {
        // Starts without a value, because joining onto an empty Rect would stretch the result to
        // the origin. A node with no visible child gives an empty Rect.
        std::optional<Rect> area;
        for (const auto& child : node.children()) {
            if (child->isVisible()) area = area ? area->united(areaOf(*child)) : areaOf(*child);
        }
        return area.value_or(Rect{});
    }
    static void walkShown(Node& node, const std::function<void(Node&)>& visit) {
        // A hidden node ends its branch, so visible children below it are not visited either.
        if (!node.isVisible()) return;
        visit(node);
        for (const auto& child : node.children()) walkShown(*child, visit);
    }

    std::vector<Part> topBar() {
        std::vector<Part> counters;
        // The first entry spells out std::pair so that the list's type can be deduced from it; the
        // others then need braces only.
        for (const auto& [tag, name] : {std::pair{TopLayout::kStaminaButtonTag, "the energy counter"},
                                        {TopLayout::kGoldButtonTag, "the gold counter"},
                                        {TopLayout::kDiamondButtonTag, "the diamond counter"}}) {
            const Rect area = areaOf(*game.shown(tag));
            counters.push_back({name, area, area});
        }
        return counters;
    }
    std::vector<Part> buttonsOverTheMap() {
        std::vector<Part> buttons;
        for (const auto& [tag, name] : {std::pair{kGiftButton, "the daily gift"},
                                        {kTurnTableButton, "the wheel"},
                                        {LeftBottomBtn::kMainButtonTag, "the corner menu"}}) {
            const Rect area = areaOf(*game.shown(tag));
            buttons.push_back({name, area, area});
        }
        // The shortcuts share one tag, so a lookup by tag would not tell them apart; the walk
        // collects each one that is shown.
        walkShown(map(), [&](Node& node) {
            if (node.tag() == SelectRolePetBtn::kButtonTag)
                buttons.push_back({"a shortcut", areaOf(node), {}});
        });
        return buttons;
    }
    Rect playButton() {
        // Opens the popup only to measure its button: 600 ms let it reach its final place, and it
        // is removed afterwards so that the map is left uncovered.
        map().addTaskLayer(1);
        game.runFor(600ms);
        const Rect area = areaOf(*game.shown(TaskLayer::kStartButtonTag));
        hub()->getTaskLayer()->removeFromParent();
        return area;
    }
    static std::vector<Part> thingsOnTheMap(const BigLevelConfig& chapter) {
        std::vector<Part> found;
        for (int level = chapter.firstLevel; level < chapter.firstLevel + chapter.levels; ++level) {
            Node& marker = *map().markerOf(level)->node;
            found.push_back(
                {format("level %d", level), areaOfShown(marker), areaOf(*marker.child(LevelUI::kButtonTag))});
        }
        // Chests are found by walking the map, since they have no number of their own. The
        // button's parent is the whole chest, and its position names it in a failure message.
        walkShown(*map().mapContainer, [&](Node& node) {
            if (node.tag() != kChestButton) return;
            const Vec2 place = node.parent()->position();
            found.push_back({format("the chest at %.0f, %.0f", place.x, place.y), areaOfShown(*node.parent()),
                             areaOf(node)});
        });
        return found;
    }
};

TEST_P(MapOnAScreen, NothingOnTheMapLiesUnderTheTopBarOrThePlayButtonWhereTheMapRests) {
    game.framePixels = GetParam();
    harness::Save save;
    // Three stars on each level make every marker as large as it gets, because the measured area
    // takes in the visible parts.
    for (int level = 1; level <= kLevelCount; ++level) save[format("bestStars_%d", level)] = 3;
    launchToMap(kLevelCount, save);
    // The bar, the buttons and Play keep their places while the map moves, so they are measured
    // once, ahead of the loops.
    const std::vector<Part> counters = topBar();
    const std::vector<Part> buttons = buttonsOverTheMap();
    const Rect play = playButton();
    const Rect screen = Rect::around(hub()->getVisibleCenter(), hub()->getVisibleSize());

    for (const auto& [id, chapter] : BigLevelDict::getInstance()->getLevelsMap()) {
        menu().changeToChooseLevel(id);
        // The first level brings the map to rest at its foot, the last one at its top.
        for (const int restingAt : {chapter.firstLevel, chapter.firstLevel + chapter.levels - 1}) {
            map().decideMapPos(restingAt);
            game.step();
            const std::string where = format(" in chapter %d, at the %s of the map", id,
                                             restingAt == chapter.firstLevel ? "foot" : "top");
            for (const Part& thing : thingsOnTheMap(chapter)) {
                // A thing that lies wholly outside the screen here cannot be seen or tapped, so it
                // is passed over.
                if (!thing.area.intersects(screen)) continue;
                for (const Part& counter : counters) {
                    EXPECT_FALSE(thing.area.intersects(counter.area))
                        << thing.name << " lies under " << counter.name << where;
                }
                EXPECT_FALSE(thing.target.intersects(play)) << thing.name << " lies under Play" << where;
            }
        }
        for (int level = chapter.firstLevel; level < chapter.firstLevel + chapter.levels; ++level) {
            map().decideMapPos(level);
            game.step();
            const Rect marker = areaOfShown(*map().markerOf(level)->node);
            // The part inside the screen equals the marker only if nothing is cut off: a marker
            // from y = -5 to 35 would give 0 to 35 and fail.
            EXPECT_EQ(marker.overlap(screen), marker)
                << "level " << level << " is cut by the screen's edge where the map opens for it";
            for (const Part& button : buttons) {
                EXPECT_FALSE(marker.intersects(button.area))
                    << "level " << level << " lies under " << button.name << " where the map opens for it";
            }
        }
    }
}

// Makes one test for each screen size, named by the size's own name, so a failure tells which
// screen it belongs to.
INSTANTIATE_TEST_SUITE_P(, MapOnAScreen, ValuesIn(harness::kScreens), harness::screenName);

}  // namespace
