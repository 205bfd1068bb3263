#include "engine/scene/TouchRouter.h"

#include <algorithm>
#include <optional>

#include "engine/scene/Director.h"

namespace engine {
namespace {

/// A host may report a finger far beyond the screen, which is held at its edge, or at no place at all.
std::optional<Vec2> placeOnScreen(Vec2 location) {
    if (!location.isFinite()) return std::nullopt;
    const Size visible = director().visibleSize();
    return Vec2{std::clamp(location.x, 0.0f, visible.width), std::clamp(location.y, 0.0f, visible.height)};
}

bool canBeTouched(const Node& node) {
    return node.isTouchEnabled() && node.isShown() && director().isAnimating() && !director().isFading();
}

struct Reachable {
    Vec2 point{};
    std::vector<Ptr<Node>> nodes;  ///< Back to front.
};

/// What is cut off by a node that clips is out of reach, as it is out of sight.
void collectBackToFront(Node& node, Reachable& into) {
    if (!node.isVisible()) return;
    const bool childrenInReach = !node.clipsChildren() || node.containsWorldPoint(into.point);
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) {
        if (childrenInReach) collectBackToFront(**child, into);
    }
    if (node.isTouchEnabled()) into.nodes.emplace_back(&node);
    for (; child != children.end(); ++child) {
        if (childrenInReach) collectBackToFront(**child, into);
    }
}

bool isInside(const Node* node, const Node& ancestor) {
    for (; node; node = node->parent()) {
        if (node == &ancestor) return true;
    }
    return false;
}

/// Leaves in `front` the modal node that is drawn in front of the others, if any.
void findFrontmostModal(Node& node, Node*& front) {
    if (!node.isVisible()) return;
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) findFrontmostModal(**child, front);
    if (node.isModal()) front = &node;
    for (; child != children.end(); ++child) findFrontmostModal(**child, front);
}

/// What a modal node keeps from others it also takes from them when it comes up during their touch.
bool isShutOutBy(const Node* modal, const Node& node) {
    return modal && node.swallowsTouches() && !isInside(&node, *modal);
}

bool offer(Node& node, const Touch& touch) {
    if (node.touchMode() == TouchMode::OneByOne) return node.onTouchBegan(touch);
    node.onTouchesBegan({&touch, 1});
    return true;
}

void send(Node& node, TouchPhase phase, std::span<const Touch> touches) {
    if (node.touchMode() == TouchMode::AllAtOnce) {
        if (phase == TouchPhase::Moved) node.onTouchesMoved(touches);
        if (phase == TouchPhase::Ended) node.onTouchesEnded(touches);
        if (phase == TouchPhase::Cancelled) node.onTouchesCancelled(touches);
        return;
    }
    for (const Touch& touch : touches) {
        if (phase == TouchPhase::Moved) node.onTouchMoved(touch);
        if (phase == TouchPhase::Ended) node.onTouchEnded(touch);
        if (phase == TouchPhase::Cancelled) node.onTouchCancelled(touch);
    }
}

}  // namespace

void TouchRouter::route(TouchPhase phase, std::span<const TouchPoint> points) {
    dropStaleClaims();
    if (phase != TouchPhase::Began) return follow(phase, points);
    follow(TouchPhase::Cancelled, points);  // In case the host lost the end of an earlier touch.
    for (const TouchPoint& point : points) begin(point);
}

void TouchRouter::begin(const TouchPoint& point) {
    const std::optional<Vec2> location = placeOnScreen(point.location);
    if (!location) return;
    Reachable reachable;
    reachable.point = *location;
    Node* modal = nullptr;
    if (Scene* scene = director().runningScene()) {
        collectBackToFront(*scene, reachable);
        findFrontmostModal(*scene, modal);
    }

    Finger finger{{point.id, *location, *location}, {}};
    std::vector<Ptr<Node>>& nodes = reachable.nodes;
    std::ranges::reverse(nodes);
    for (Node* node : nodes) {
        if (isShutOutBy(modal, *node)) continue;
        if (!canBeTouched(*node) || !offer(*node, finger.touch)) continue;
        finger.claimers.emplace_back(node);
        if (node->swallowsTouches()) break;
    }
    fingers_[point.id] = std::move(finger);
}

void TouchRouter::follow(TouchPhase phase, std::span<const TouchPoint> points) {
    struct Delivery {
        Ptr<Node> node;
        std::vector<Touch> touches;
    };
    std::vector<Delivery> deliveries;
    for (const TouchPoint& point : points) {
        const auto found = fingers_.find(point.id);
        const std::optional<Vec2> location = placeOnScreen(point.location);
        // Without a place, a finger stays where it was, and its lift still ends the touch there.
        if (found == fingers_.end() || (!location && phase == TouchPhase::Moved)) continue;
        Finger& finger = found->second;
        if (location) finger.touch.location = *location;
        for (Node* node : finger.claimers) {
            auto delivery =
                std::ranges::find(deliveries, node, [](const Delivery& d) { return d.node.get(); });
            if (delivery == deliveries.end()) delivery = deliveries.insert(delivery, {node, {}});
            delivery->touches.push_back(finger.touch);
        }
        if (phase != TouchPhase::Moved) fingers_.erase(found);
    }
    // An earlier claimer's handler may have put a later one out of reach.
    for (const Delivery& delivery : deliveries) {
        if (canBeTouched(*delivery.node)) {
            send(*delivery.node, phase, delivery.touches);
        } else if (phase != TouchPhase::Moved) {
            send(*delivery.node, TouchPhase::Cancelled, delivery.touches);
        }
    }
}

void TouchRouter::dropStaleClaims() {
    if (fingers_.empty()) return;
    Node* modal = nullptr;
    if (Scene* scene = director().runningScene()) findFrontmostModal(*scene, modal);
    std::vector<std::pair<Ptr<Node>, Touch>> stale;
    for (auto& entry : fingers_) {
        Finger& finger = entry.second;
        std::erase_if(finger.claimers, [&](const Ptr<Node>& node) {
            if (canBeTouched(*node) && !isShutOutBy(modal, *node)) return false;
            stale.emplace_back(node, finger.touch);
            return true;
        });
    }
    for (const auto& [node, touch] : stale) send(*node, TouchPhase::Cancelled, {&touch, 1});
}

void TouchRouter::cancelAll() {
    std::vector<TouchPoint> points;
    points.reserve(fingers_.size());
    for (const auto& [id, finger] : fingers_) points.push_back({id, finger.touch.location});
    follow(TouchPhase::Cancelled, points);
}

}  // namespace engine
