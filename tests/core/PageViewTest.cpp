/*
 * Checks how a paged scroll view settles on a page, tells taps from drags and scales its pages.
 * The fixture is the view's delegate: it supplies the page size and records the clicks and scroll
 * reports that come back. Touches go in through the stage, which must then run for a moment where
 * the view has to glide to its page.
 */
#include "core/ZJPageView.h"
#include "tests/support/Fixtures.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Five pages, 200 wide, each with its node in the middle.
class PageView : public harness::EngineTest, public ZJPageViewDelegate {
protected:
    void SetUp() override {
        view = scene->addChild(ZJPageView::create({480, 200}, this));
        view->setDirection(ScrollView::Direction::Horizontal);
        view->setVaildRect({0, 0, 480, 200});
        for (int i = 0; i < 5; ++i) {
            Node* page = Node::create();
            page->setPosition({100, 100});
            view->addPage(page);
        }
    }

    // Narrower than the view of 480, so the next page shows beside the current one and can be
    // tapped.
    Size sizeForPerPage() override { return {200, 200}; }
    void clickIndex(int index) override { clicks.push_back(index); }
    void scrollIndex(int index) override { scrolls.push_back(index); }

    ZJPageView* view = nullptr;
    std::vector<int> clicks;
    std::vector<int> scrolls;
};

TEST_F(PageView, SnapsToAPageByTheLengthOfTheDrag) {
    // A drag of 24 stays, 25 turns one page and 160 turns two. Past either end the index is held:
    // from page 1 a drag of 160 to the right stops at 0, and page 4 stays the last.
    const struct {
        int from;
        float fingerTravel;
        int to;
    } cases[] = {{1, -24, 1}, {1, -25, 2}, {1, 25, 0}, {1, -160, 3}, {1, 160, 0}, {4, -60, 4}};
    for (const auto& [from, fingerTravel, to] : cases) {
        // setPage counts from 1, getCurrentIndex from 0.
        view->setPage(from + 1);
        stage.drag({240, 100}, {240 + fingerTravel, 100});
        stage.runFor(0.2s);
        EXPECT_EQ(view->getCurrentIndex(), to) << fingerTravel;
        EXPECT_NEAR(view->contentOffset().x, -200 * to, 0.01) << fingerTravel;
        // The current page becomes the container's last child, so the order of the children is not
        // the order of the pages.
        EXPECT_EQ(view->container()->children().back().get(), view->getPageAtIndex(to));
    }
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(PageView, ATapClicksTheCurrentPageOrScrollsToItsNeighbour) {
    view->setPageScale(0.4f);
    // Outside the valid rect, which is 200 high, so only the tap after it clicks.
    stage.tap(Vec2{100, 300});
    stage.tap(Vec2{170, 100});
    EXPECT_THAT(clicks, ElementsAre(0));

    // Page 1 covers 200 to 400 while page 0 is current.
    stage.tap(Vec2{330, 100});
    stage.runFor(0.2s);
    EXPECT_EQ(view->getCurrentIndex(), 1);
    EXPECT_NEAR(view->contentOffset().x, -200, 0.01);
    EXPECT_THAT(clicks, ElementsAre(0));
}

TEST_F(PageView, APressIsNoClickOnceTheViewIsHidden) {
    stage.press({100, 100});
    view->setVisible(false);
    stage.release();
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(PageView, CarouselShrinksAndFadesPagesAwayFromTheMiddle) {
    // Halfway between the resting offsets of pages 1 and 2, -200 and -400. Page 1 is therefore
    // halfway down from full size to 0.5, at 0.75, and its opacity is halfway from 255 to 100,
    // with 177.5 cut to 177.
    view->setContentOffset({-300, 0});
    view->updateScale();
    EXPECT_EQ(view->getCurrentIndexScorlling(), 1);
    EXPECT_EQ(view->getPageAtIndex(0)->scale(), 0.5f);
    EXPECT_EQ(view->getPageAtIndex(0)->opacity(), 100);
    EXPECT_EQ(view->getPageAtIndex(1)->scale(), 0.75f);
    EXPECT_EQ(view->getPageAtIndex(1)->opacity(), 177);

    view->setStopScale(true);
    // This would bring page 0 almost back to its resting place, yet with scaling stopped it keeps
    // its 0.5 and no further index is reported.
    view->setContentOffset({20, 0});
    view->updateScale();
    EXPECT_EQ(view->getPageAtIndex(0)->scale(), 0.5f);
    EXPECT_THAT(scrolls, ElementsAre(1));
    EXPECT_EQ(view->getPageAtIndex(5), nullptr);
}

}  // namespace
