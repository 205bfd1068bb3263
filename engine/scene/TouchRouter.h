#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Offers each new touch to the running scene's nodes, front to back, and sends the rest of it to
/// those that claimed it.
class TouchRouter {
public:
    void route(TouchPhase phase, std::span<const TouchPoint> points);
    /// Cancels the claims of nodes that can no longer be touched, and of those that a modal node now shuts
    /// out: a press that began before a question came up must not act under it.
    void dropStaleClaims();
    void cancelAll();

private:
    struct Finger {
        Touch touch;
        std::vector<Ptr<Node>> claimers;
    };

    void begin(const TouchPoint& point);
    void follow(TouchPhase phase, std::span<const TouchPoint> points);

    std::map<int, Finger> fingers_;
};

}  // namespace engine
