/*
 * Moves a container within a clipped view as the finger drags. A touch that begins stores the
 * current offset, and each move sets the offset anew from that and the whole travel, so rounding
 * does not add up.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine {

bool ScrollView::init(Size viewSize) {
    setSize(viewSize);
    setClipsChildren(true);
    setTouchEnabled(true);
    setSwallowsTouches(false);
    container_ = addChild(Node::create());
    container_->setSize(viewSize);
    return true;
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    container_->stopAllActions();
    container_->run(moveTo(seconds, offset));
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    offsetAtTouch_ = contentOffset();
    return containsWorldPoint(touch.location);
}

void ScrollView::onTouchMoved(const Touch& touch) {
    Vec2 travel = toLocal(touch.location) - toLocal(touch.startLocation);
    if (direction_ == Direction::Horizontal) travel.y = 0;
    if (direction_ == Direction::Vertical) travel.x = 0;

    const Vec2 wanted = offsetAtTouch_ + travel;
    const Size content = container_->size();
    // Keeps the content's ends from coming inside the view: a view 300 wide with content of 800
    // allows -500 to 0. Content smaller than the view stays at 0.
    setContentOffset({std::clamp(wanted.x, std::min(0.0f, size().width - content.width), 0.0f),
                      std::clamp(wanted.y, std::min(0.0f, size().height - content.height), 0.0f)});
}

}  // namespace engine
