/*
 * Drags a strip of pages by touch and snaps it to one of them. A touch records the starting
 * offset, moves shift the content from there, and the lift goes to adjust, which picks the page
 * and starts the snap; a lift with hardly any travel may count as a tap as well. currentIndex_
 * changes when a snap starts, not when it ends. Page n belongs to offset -n times the page length,
 * a rule that addPage, setPage and the snaps share.
 */
#include "core/ZJPageView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

using namespace engine;

namespace {

/// The content moves this many times as far as the finger. The two travels below are the content's.
constexpr float kDragGain = 2;
constexpr float kShortestDrag = 10;
// With the drag gain, a finger travel of 25 turns the page, and one of less than 5 can be a tap.
constexpr float kShortestPageTurn = 50;
/// A tap this near another page's position scrolls to that page.
constexpr float kNeighborReach = 110;
constexpr float kSnapSeconds = 0.1f;
constexpr float kPageTurnSeconds = 0.15f;

constexpr int kCurrentPageZ = 5;
constexpr int kOtherPageZ = 4;
/// The look of a page that is a whole page, or more, away from the middle.
constexpr float kFarScale = 0.5f;
constexpr float kFarOpacity = 100;

constexpr std::string_view kScrollReportTimer = "performedAnimatedScroll";

}  // namespace

bool ZJPageView::init(Size viewSize, ZJPageViewDelegate* delegate) {
    if (!ScrollView::init(viewSize)) return false;
    setDelegate(delegate);
    if (softAssert(delegate != nullptr, "delegate should not be NULL!")) {
        // Read only here, so a delegate set later does not change the page size.
        pageSize_ = delegate->sizeForPerPage();
    }
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    timers().everyFrame("updateZorder", [this](float) { updateZorder(); });
    return true;
}

Vec2 ZJPageView::onAxis(float distance) const {
    return isHorizontal() ? Vec2{distance, 0} : Vec2{0, distance};
}

Vec2 ZJPageView::pageOffset(int index) const {
    return onAxis(-index * pageLength());
}

void ZJPageView::addPage(Node* page) {
    const int index = pageCount();
    // With pages of 300 x 400 in a horizontal view, the third one is shifted by 600 and the
    // container grows to 900 x 400.
    const Vec2 corner = -pageOffset(index);
    page->shift(corner);
    page->setTag(kFirstPageTag + index);
    pages_.emplace_back(page);
    container()->addChild(page);
    container()->setSize({corner.x + pageSize_.width, corner.y + pageSize_.height});
}

Node* ZJPageView::getPageAtIndex(int index) const {
    return index >= 0 && index < pageCount() ? pages_[index].get() : nullptr;
}

void ZJPageView::setPage(int page) {
    container()->stopAllActions();  // The rest of a snap would carry the content off the page.
    // Page 3 with a page length of 300 gives offset -600 and index 2. The delegate hears of the
    // scroll before currentIndex_ changes.
    setContentOffset(pageOffset(page - 1));
    currentIndex_ = page - 1;
}

int ZJPageView::getCurrentIndexScorlling() const {
    // Cut off, not rounded: offset -450 with pages 300 wide gives page 1.
    const float index = -contentOffset().x / pageSize_.width;
    return index > 0 && index < pageCount() ? static_cast<int>(index) : 0;
}

void ZJPageView::setContentOffset(Vec2 offset) {
    ScrollView::setContentOffset(offset);
    if (delegate_) delegate_->pageViewDidScroll(this);
}

void ZJPageView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    ScrollView::setContentOffsetInDuration(offset, seconds);
    timers().everyFrame(kScrollReportTimer, [this](float) { performedAnimatedScroll(); });
}

void ZJPageView::performedAnimatedScroll() {
    if (released_) {
        timers().cancel(kScrollReportTimer);
    } else if (delegate_) {
        delegate_->pageViewDidScroll(this);
    }
}

bool ZJPageView::onTouchBegan(const Touch& touch) {
    if (validRect_ == Rect{} || !validRect_.contains(touch.location)) return false;
    released_ = false;
    touchStartOffset_ = alongAxis(contentOffset());
    return true;
}

void ZJPageView::onTouchMoved(const Touch& touch) {
    setContentOffset(onAxis(touchStartOffset_ + kDragGain * alongAxis(touch.location - touch.startLocation)));
}

void ZJPageView::onTouchEnded(const Touch& touch) {
    // Has to be read before adjust, which sets the content moving again.
    const float travel = alongAxis(contentOffset()) - touchStartOffset_;
    adjust(travel);
    released_ = true;
    // Another finger may have opened another screen meanwhile.
    if (std::abs(travel) < kShortestDrag && isShown() && isTouchEnabled()) tapAt(touch.location);
}

void ZJPageView::onTouchCancelled(const Touch& touch) {
    onTouchEnded(touch);
}

void ZJPageView::adjust(float travel) {
    // The last two tests protect the division and std::clamp, whose range would end at -1 without
    // pages.
    const bool turns = std::abs(travel) >= kShortestPageTurn && !pages_.empty() && pageLength() > 0;
    if (turns) {
        // With a page length of 300, a travel of -60 goes one page on and -350 two; the clamp
        // stops at the first and last page.
        const int pages = static_cast<int>(std::abs(travel) / pageLength()) + 1;
        currentIndex_ = std::clamp(currentIndex_ + (travel < 0 ? pages : -pages), 0, pageCount() - 1);
    }
    setContentOffsetInDuration(pageOffset(currentIndex_), turns ? kPageTurnSeconds : kSnapSeconds);
}

void ZJPageView::tapAt(Vec2 world) {
    const Node* current = getPageAtIndex(currentIndex_);
    if (!current || !delegate_) return;
    const Vec2 point = container()->toLocal(world);
    // The current page is asked first and keeps a tap that also lies within another page's reach.
    if (point.distance(current->position()) <= pageSize_.width * pageScale_) {
        delegate_->clickIndex(currentIndex_);
        return;
    }
    for (int index = 0; index < pageCount(); ++index) {
        if (index == currentIndex_ || point.distance(pages_[index]->position()) > kNeighborReach) continue;
        setContentOffsetInDuration(pageOffset(index), kSnapSeconds);
        currentIndex_ = index;
    }
}

void ZJPageView::updateZorder() {
    for (int index = 0; index < pageCount(); ++index) {
        pages_[index]->setZ(index == currentIndex_ ? kCurrentPageZ : kOtherPageZ);
    }
}

void ZJPageView::updateScale() {
    const float scrolled = -contentOffset().x / pageSize_.width;
    if (delegate_ && scrolled >= 0 && scrolled <= pageCount()) {
        delegate_->scrollIndex(static_cast<int>(scrolled));
    }
    if (stopScale_) return;

    // The middle of the page in front, in the container's coordinates. With pages 300 wide and
    // offset -300 it is 450: a page at 450 gets the full pageScale_, one 150 away gets 0.75 of it
    // and opacity 177, and one at 750 has the far look.
    const float middle = pageSize_.width / 2 - contentOffset().x;
    for (Node* page : pages_) {
        const float distance = std::trunc(std::abs(page->x() - middle));
        const float farness = distance < pageSize_.width ? distance / pageSize_.width : 1;
        page->setScale(pageScale_ * std::lerp(1.0f, kFarScale, farness));
        page->setOpacity(static_cast<int>(std::lerp(255.0f, kFarOpacity, farness)));
    }
}

void ZJPageView::updateSelectRole() {
    if (delegate_) delegate_->scrollIndex(currentIndex_);
}
