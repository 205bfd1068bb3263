/*
 * Checks the chapter select screen, where planets are the pages of a page view and a dot marks the
 * current one, and the corner menu with its sound switches and logout question. The tests launch
 * with a given level reached, swipe or tap, let the cover transition run, and then look at the
 * current screen and the map's number. Two of them replace the chapter table before launching, to
 * try five chapters and a chapter whose row is missing.
 */
#include "core/TopLayout.h"
#include "tests/menu/MenuTest.h"

using namespace engine;
using namespace testing;

namespace {

class ChapterSelect : public harness::MenuTest {
protected:
    // Chapters count from 1 and pages from 0. The pointer belongs to the page view and holds only
    // as long as that screen does.
    static Node* planet(int chapter) { return menu().chooseBigLevel->pageView->getPageAtIndex(chapter - 1); }
    // The dots lie 20 apart around x = 240. With three chapters they stand at 220, 240 and 260;
    // with five, the last one stands at 240 + 2 * 20 = 280.
    float currentDotX() { return game.shown(14866)->x(); }
    // A negative distance leads to later chapters. A swipe of 60 turns one page, while 200 gets
    // from the third page to the first.
    void swipe(float distance) {
        game.drag({240, 450}, {240 + distance, 450});
        game.runFor(300ms);
    }
};

TEST_F(ChapterSelect, EntersOnlyThePlanetsWithoutClouds) {
    // Level 11 lies in chapter 2, so the first two planets are open and the third is still under
    // its clouds.
    launchToChapters(11);
    EXPECT_EQ(currentDotX(), 240);
    EXPECT_FALSE(planet(2)->findChild("XINGQIUYUN"));
    EXPECT_TRUE(planet(3)->findChild("XINGQIUYUN"));

    swipe(-60);
    EXPECT_EQ(currentDotX(), 260);
    tapButton(ChooseBigLevel::kStartButtonTag);
    // The Start button and the planet itself are both tried, and neither may enter the closed
    // chapter.
    game.tap(planet(3));
    game.runFor(kCoverTime);
    EXPECT_EQ(screen(), CurrentLayerTag::ChapterSelect);

    swipe(200);
    EXPECT_EQ(currentDotX(), 220);
    game.tap(planet(1));
    // The change to the map has to fall between 1250 ms and 1350 ms after the tap.
    game.runFor(1250ms);
    EXPECT_EQ(screen(), CurrentLayerTag::ChapterSelect) << "the clouds have not closed yet";
    game.runFor(100ms);
    EXPECT_EQ(screen(), CurrentLayerTag::LevelMap);
    game.runFor(kCoverTime);
    EXPECT_EQ(map().mapNum, 1);
}

// A host may report a finger far beyond its screen, or at no place at all.
TEST_F(ChapterSelect, StaysWholeWhenAFingerIsReportedOffTheScreen) {
    launchToChapters(1);
    const ZJPageView& pages = *menu().chooseBigLevel->pageView;
    harness::dragOffTheScreen(game, {240, 450}, {-30, 0}, [&] {
        game.runFor(1s);
        for (int chapter = 1; chapter <= pages.pageCount(); ++chapter) {
            EXPECT_TRUE(planet(chapter)->worldPosition().isFinite()) << "chapter " << chapter;
        }
        // Swipes back to the first planet, the one that is open at level 1, so the Start button
        // below has a chapter to enter. The limit of three ends the loop even if the pages no
        // longer move.
        for (int swipes = 0; swipes < 3 && pages.getCurrentIndex() > 0; ++swipes) swipe(200);
    });
    tapButton(ChooseBigLevel::kStartButtonTag);
    game.runFor(kCoverTime);
    EXPECT_EQ(screen(), CurrentLayerTag::LevelMap);
}

TEST_F(ChapterSelect, TheBackKeyFromAMapShowsThePlanetOfThatMap) {
    // Both ways begin in chapter 2, so the page that was current at launch is the wrong one to
    // come back to. Each ends with the tap, and the loop runs the cover.
    const std::function<void()> waysToChapterOne[] = {
        [this] { launchToChapters(11), swipe(200), game.tap(planet(1)); },
        [this] { launchToMap(11), game.tap(map().lastPortal); },
    };
    for (const auto& reach : waysToChapterOne) {
        reach();
        game.runFor(kCoverTime);
        ASSERT_EQ(map().mapNum, 1);
        native::nativeBack();
        EXPECT_EQ(screen(), CurrentLayerTag::ChapterSelect);
        EXPECT_EQ(menu().chooseBigLevel->pageView->getCurrentIndex(), 0);
        EXPECT_EQ(currentDotX(), 220);
    }
}

TEST_F(ChapterSelect, PutsEverythingBackAfterADiveEvenWithTwoFingers) {
    launchToChapters(1);
    // Taken before the dive, as the place that the button has to return to exactly.
    const Vec2 start = game.shown(ChooseBigLevel::kStartButtonTag)->worldPosition();
    // Finger 1 stays on the planet while another finger starts the dive, and lifts in the middle
    // of it. Its release must neither start a second dive nor disturb what is put back afterwards.
    game.press(planet(1)->worldPosition(), 1);
    game.tap(start);
    game.runFor(500ms);
    game.release(1);
    game.runFor(kCoverTime);
    EXPECT_EQ(menu().topLayout->position(), Vec2{});

    native::nativeBack();
    EXPECT_EQ(game.shown(ChooseBigLevel::kStartButtonTag)->worldPosition(), start);
    EXPECT_NEAR(planet(1)->scale(), 0.436, 0.001);
}

TEST_F(ChapterSelect, HandlesFiveChapters) {
    std::string table = "<chapters>";
    for (int id = 1; id <= 5; ++id) {
        // The chapters start at levels 1, 11, 21, 31 and 41, so level 43 is the third level of
        // chapter 5.
        table += format("<data id='%d' levelName='P_TX' firstLevel='%d' levels='10'/>", id, id * 10 - 9);
    }
    game.overrideAsset("xml/biglevel.xml", table + "</chapters>");
    launchToChapters(43);
    EXPECT_EQ(currentDotX(), 280);

    game.goToLevelStart();
    EXPECT_EQ(map().mapNum, 5);
    EXPECT_EQ(map().markerOf(43)->node->y(), 180);
    // A map without scenery lines its markers up, and the ship stands and lands on them there.
    EXPECT_EQ(map().ship->position(), (Vec2{240, 180}));

    returnFromWinning(43);
    EXPECT_TRUE(game.runUntil([] { return hub()->getTaskLayer() != nullptr; }));
    // Markers in the line are 60 apart: the third, level 43, stands at y = 180, and the ship lands
    // on the fourth, level 44, at 240.
    EXPECT_EQ(map().ship->position(), (Vec2{240, 240}));
}

TEST_F(ChapterSelect, KeepsThePlaceOfAChapterWithoutItsRow) {
    game.overrideAsset("xml/biglevel.xml",
                       "<chapters><data id='1' levelName='N_TX' firstLevel='1' levels='10'/>"
                       "<data id='3' levelName='Q_TX' firstLevel='11' levels='20'/></chapters>");
    launchToChapters(15);
    EXPECT_TRUE(game.logged("Chapter 2 has no row"));
    // Chapter 3 keeps the third dot at 260. Chapter 2 still takes up the page at 240 but cannot be
    // entered, as the Start button shows below.
    EXPECT_EQ(currentDotX(), 260);
    EXPECT_FALSE(game.shown(kTurnTableButton));
    swipe(60);
    EXPECT_EQ(currentDotX(), 240);
    tapButton(ChooseBigLevel::kStartButtonTag);
    game.runFor(kCoverTime);
    EXPECT_EQ(screen(), CurrentLayerTag::ChapterSelect);

    swipe(-60);
    game.goToMap();
    EXPECT_EQ(map().mapNum, 3);
    EXPECT_TRUE(map().markerOf(15));
}

TEST_F(ChapterSelect, AsksOnceBeforeLoggingOut) {
    launchToChapters(1);
    tapCornerBack();
    // The second tap comes while the question is open. One answer has to clear it, so no second
    // question may be waiting behind the first.
    tapCornerBack();
    EXPECT_EQ(game.alertText(), "Are you sure to exit login?");
    game.answerAlert(false);
    EXPECT_EQ(game.alertText(), "");
    EXPECT_THAT(game.host.calls, Not(Contains("logout()")));

    tapCornerBack();
    game.answerAlert(true);
    EXPECT_THAT(game.host.calls, Contains("logout()"));
    EXPECT_EQ(game.alertText(), "");
}

using CornerMenu = harness::MenuTest;

TEST_F(CornerMenu, SwitchesSoundAndRemembersIt) {
    constexpr int kMusic = 14873;
    constexpr int kEffects = 14879;
    launchToChapters(1);
    tapInCorner(kMusic);
    // The corner menu is still open from the switch before, so this one is tapped directly.
    tapButton(kEffects);
    EXPECT_FALSE(game.audio.isMusicPlaying());
    EXPECT_EQ(game.audio.effectsVolume, 0);

    game.restart();
    tapButton(MenuLayer::kGuestButtonTag);
    // Both switches have to look dark after the restart; one bright switch is enough to fail.
    EXPECT_FALSE(game.shown<Button>(kMusic)->isBright() || game.shown<Button>(kEffects)->isBright());
    tapInCorner(kMusic);
    EXPECT_TRUE(game.audio.isMusicPlaying());
}

TEST_F(CornerMenu, FoldsAtATouchElsewhereAndLetsItThrough) {
    constexpr int kShare = 14875;
    launchToMap(1);
    tapInCorner(kShare);
    EXPECT_THAT(game.host.calls, Contains("toShareActivity()"));

    openWith(kGiftButton);
    // The tap that folds the menu must also reach the gift button below. The folded state is read
    // from the scale of the share button, which shrinks to 0.1.
    EXPECT_TRUE(hub()->getGiftLayer());
    EXPECT_FLOAT_EQ(game.shown(kShare)->scale(), 0.1f);
}

}  // namespace
