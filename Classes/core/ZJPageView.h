#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

class ZJPageView;

/// The owner of a page view, which it has to outlive. Indexes count from 0.
class ZJPageViewDelegate {
public:
    virtual ~ZJPageViewDelegate() = default;
    virtual engine::Size sizeForPerPage() = 0;
    virtual void pageViewDidScroll(ZJPageView*) {}
    /// The current page was tapped.
    virtual void clickIndex(int) {}
    virtual void scrollIndex(int) {}
};

/// A row of equal pages that always comes to rest on one of them. It pages along x once its direction
/// is horizontal, and along y otherwise. It takes no touches until it has a valid rectangle.
class ZJPageView : public engine::ScrollView {
public:
    static constexpr int kFirstPageTag = 10086;

    static ZJPageView* create(engine::Size viewSize, ZJPageViewDelegate* delegate) {
        return engine::create<ZJPageView>(viewSize, delegate);
    }
    bool init(engine::Size viewSize, ZJPageViewDelegate* delegate);

    /// The node's position is taken as its place within its page.
    void addPage(engine::Node* page);
    /// Null outside the pages.
    engine::Node* getPageAtIndex(int index) const;
    int pageCount() const { return static_cast<int>(pages_.size()); }
    /// Jumps to a page, counted from 1.
    void setPage(int page);
    int getCurrentIndex() const { return currentIndex_; }
    /// The page under the present offset of a horizontal view; 0 beyond either end.
    int getCurrentIndexScorlling() const;

    /// Where in the world a touch may start.
    void setVaildRect(const engine::Rect& rect) { validRect_ = rect; }
    void setPageScale(float scale) { pageScale_ = scale; }
    /// Freezes the carousel look of `updateScale`.
    void setStopScale(bool stop) { stopScale_ = stop; }
    ZJPageViewDelegate* getDelegate() const { return delegate_; }
    void setDelegate(ZJPageViewDelegate* delegate) { delegate_ = delegate; }

    void setContentOffset(engine::Vec2 offset) override;
    void setContentOffsetInDuration(engine::Vec2 offset, float seconds) override;

    // For the owner to run every frame, on the view's timers.

    /// Reports the page under the offset, and shrinks and fades the pages away from the middle.
    void updateScale();
    /// Reports the current page.
    void updateSelectRole();
    /// The pets' carousel has nothing to report: its owner hears from the roles' every frame.
    void updateSelectPet() {}

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    bool isHorizontal() const { return direction() == Direction::Horizontal; }
    float alongAxis(engine::Vec2 vector) const { return isHorizontal() ? vector.x : vector.y; }
    engine::Vec2 onAxis(float distance) const;
    float pageLength() const { return isHorizontal() ? pageSize_.width : pageSize_.height; }
    engine::Vec2 pageOffset(int index) const;

    /// Snaps to a page once the content has been dragged this far.
    void adjust(float travel);
    void tapAt(engine::Vec2 world);
    void performedAnimatedScroll();
    void updateZorder();

    ZJPageViewDelegate* delegate_ = nullptr;
    std::vector<engine::Ptr<engine::Node>> pages_;
    engine::Size pageSize_;
    engine::Rect validRect_;
    int currentIndex_ = 0;
    float pageScale_ = 1;
    float touchStartOffset_ = 0;
    bool stopScale_ = false;
    bool released_ = false;
};
