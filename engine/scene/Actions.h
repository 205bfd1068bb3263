#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Ease.h"

namespace engine {

class Node;

/// Something that a node does over time. Make one with the functions below and hand it to `Node::run`.
class Action {
public:
    /// One run on one node. A callback may stop it midway.
    struct Run {
        Node& node;
        bool stopped = false;
    };

    virtual ~Action() = default;
    /// Takes its starting values from the node; called again for each repetition.
    virtual void start(Node& node) = 0;
    /// Spends up to `seconds`. Once the action is over, returns what is left of them.
    virtual std::optional<double> advance(Run& run, double seconds) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

ActionPtr delay(float seconds);
/// An empty function does nothing.
ActionPtr call(std::function<void()> function);
ActionPtr removeSelf();

/// Moves add to whatever else moves the node meanwhile.
ActionPtr moveBy(float seconds, Vec2 offset, ease::Curve curve = ease::linear);
ActionPtr moveTo(float seconds, Vec2 position, ease::Curve curve = ease::linear);
ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleBy(float seconds, float factor);
ActionPtr rotateBy(float seconds, float degrees, ease::Curve curve = ease::linear);
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr fadeTo(float seconds, int opacity);
inline ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}
inline ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

/// One after another. Each gets the time that the one before left over.
ActionPtr sequence(std::vector<ActionPtr> actions);
/// Side by side, until the longest is over.
ActionPtr together(std::vector<ActionPtr> actions);
ActionPtr repeatForever(ActionPtr action);

template <class... Rest>
std::vector<ActionPtr> actionList(Rest... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}
template <class... Rest>
ActionPtr sequence(ActionPtr first, Rest... rest) {
    return sequence(actionList(std::move(first), std::move(rest)...));
}
template <class... Rest>
ActionPtr together(ActionPtr first, Rest... rest) {
    return together(actionList(std::move(first), std::move(rest)...));
}

}  // namespace engine
