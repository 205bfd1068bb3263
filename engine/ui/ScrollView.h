#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A clipped window on a larger container, which follows the finger. It does not swallow touches,
/// and an offset that is set may lie beyond the content's ends.
class ScrollView : public Node {
public:
    enum class Direction { Horizontal, Vertical, Both };

    bool init(Size viewSize = {});

    /// The parent of the content. Its position is the content offset, its size the content's.
    Node* container() const { return container_; }
    Direction direction() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }

    Vec2 contentOffset() const { return container_->position(); }
    virtual void setContentOffset(Vec2 offset) { container_->setPosition(offset); }
    /// Glides there, in place of any glide under way.
    virtual void setContentOffsetInDuration(Vec2 offset, float seconds);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    Node* container_ = nullptr;
    Direction direction_ = Direction::Both;
    Vec2 offsetAtTouch_;
};

}  // namespace engine
