/*
 * Turns durations and targets into changes of a node, using small objects that keep one contract.
 * `start` reads the node as it is at that moment; `advance` spends time and hands back what it did
 * not need, or nothing while work remains. The functions at the end wrap a lambda in a Tween or an
 * Instant, and the compound actions pass leftover time on, so none is lost at the joins. `start`
 * must come first, because a Tween has no setter until then.
 */
#include "engine/scene/Actions.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

/// Puts a node at a share of the way.
using Setter = std::function<void(float share)>;

/// Changes something over a fixed time. `prepare` reads the node's starting state and gives the setter.
class Tween : public Action {
public:
    Tween(float seconds, ease::Curve curve, std::function<Setter(Node&)> prepare)
        : duration_(seconds), curve_(curve), prepare_(std::move(prepare)) {}

    void start(Node& node) override {
        elapsed_ = 0;
        set_ = prepare_(node);
    }

    std::optional<double> advance(Run&, double seconds) override {
        elapsed_ += seconds;
        // Missing the end by mere rounding counts as reaching it. A duration of 0 never gets
        // inside, so nothing is divided by 0.
        if (elapsed_ < duration_ - kTimeTolerance) {
            set_(curve_(static_cast<float>(elapsed_ / duration_)));
            return std::nullopt;
        }
        // The end skips the curve, so the share is exactly 1 whatever the curve gives there. With
        // a duration of 0.5 s and 0.55 s gone, 0.05 s is left over.
        set_(1);
        return std::max(0.0, elapsed_ - duration_);
    }

private:
    double duration_;
    ease::Curve curve_;
    std::function<Setter(Node&)> prepare_;
    Setter set_;
    double elapsed_ = 0;
};

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    void start(Node&) override {}

    std::optional<double> advance(Run& run, double seconds) override {
        effect_(run.node);
        return seconds;
    }

private:
    std::function<void(Node&)> effect_;
};

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}

    // Only the first step starts now. Each later one starts when its turn comes, so a move sets
    // out from where the one before ended.
    void start(Node& node) override {
        current_ = 0;
        if (!steps_.empty()) steps_.front()->start(node);
    }

    std::optional<double> advance(Run& run, double seconds) override {
        while (current_ < steps_.size()) {
            const auto left = steps_[current_]->advance(run, seconds);
            // A step may have stopped the run, for instance by removing the node; then the next
            // one must not start.
            if (!left || run.stopped) return std::nullopt;
            seconds = *left;
            if (++current_ < steps_.size()) steps_[current_]->start(run.node);
        }
        return seconds;
    }

private:
    std::vector<ActionPtr> steps_;
    std::size_t current_ = 0;
};

class Together : public Action {
public:
    explicit Together(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {}

    void start(Node& node) override {
        done_.assign(parts_.size(), false);
        for (const ActionPtr& part : parts_) part->start(node);
    }

    std::optional<double> advance(Run& run, double seconds) override {
        // The smallest leftover counts: parts of 0.2 s and 0.5 s given 0.6 s leave 0.4 and 0.1, so
        // 0.1 is returned. Parts that ended in earlier steps are skipped.
        double leftByAll = seconds;
        for (std::size_t i = 0; i < parts_.size() && !run.stopped; ++i) {
            if (done_[i]) continue;
            const auto left = parts_[i]->advance(run, seconds);
            done_[i] = left.has_value();
            leftByAll = std::min(leftByAll, left.value_or(0));
        }
        if (std::ranges::count(done_, false) > 0) return std::nullopt;
        return leftByAll;
    }

private:
    std::vector<ActionPtr> parts_;
    std::vector<bool> done_;
};

class Forever : public Action {
public:
    explicit Forever(ActionPtr action) : action_(std::move(action)) {}

    void start(Node& node) override { action_->start(node); }

    std::optional<double> advance(Run& run, double seconds) override {
        // One step may hold several rounds: 0.5 s given to an action of 0.2 s makes two full
        // rounds and half of a third.
        while (true) {
            const auto left = action_->advance(run, seconds);
            if (!left || run.stopped) return std::nullopt;
            action_->start(run.node);
            if (*left >= seconds) return std::nullopt;  // It takes no time: once a step is enough.
            seconds = *left;
        }
    }

private:
    ActionPtr action_;
};

ActionPtr tween(float seconds, ease::Curve curve, std::function<Setter(Node&)> prepare) {
    return std::make_unique<Tween>(seconds, curve, std::move(prepare));
}

/// Follows `path`, and carries along whatever else has moved the node since the last step.
Setter along(Node& node, std::function<Vec2(float)> path) {
    // A gap between the node's position and the one last set here is drift. If this put x at 50
    // and the node is now at 53, a path value of 60 becomes 63. Two moves at once therefore add
    // up, and a moveTo ends off its target by the drift.
    return [&node, path = std::move(path), last = node.position(), drift = Vec2{}](float share) mutable {
        drift += node.position() - last;
        last = path(share) + drift;
        node.setPosition(last);
    };
}

Setter straight(Node& node, Vec2 to) {
    return along(node, [from = node.position(), to](float share) {
        return Vec2{std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
    });
}

Setter scaling(Node& node, Vec2 to) {
    // Writes absolute values: of two scalings at once, the one set later wins.
    return [&node, from = Vec2{node.scaleX(), node.scaleY()}, to](float share) {
        node.setScaleX(std::lerp(from.x, to.x, share));
        node.setScaleY(std::lerp(from.y, to.y, share));
    };
}

// Runs through the plain numbers with no wrap at 360: from 350 to 10 it turns back by 340 degrees.
Setter turning(Node& node, float to) {
    return [&node, from = node.rotation(), to](float share) { node.setRotation(std::lerp(from, to, share)); };
}

}  // namespace

ActionPtr delay(float seconds) {
    return tween(seconds, ease::linear, [](Node&) { return [](float) {}; });
}

ActionPtr call(std::function<void()> function) {
    return std::make_unique<Instant>([function = std::move(function)](Node&) {
        if (function) function();
    });
}

// Removal also stops the node's actions, so a sequence ends with this step.
ActionPtr removeSelf() {
    return std::make_unique<Instant>([](Node& node) { node.removeFromParent(); });
}

// The target is worked out at each start, so under repeatForever an offset of 5 from 10 leads to
// 15, then 20.
ActionPtr moveBy(float seconds, Vec2 offset, ease::Curve curve) {
    return tween(seconds, curve, [offset](Node& node) { return straight(node, node.position() + offset); });
}

ActionPtr moveTo(float seconds, Vec2 position, ease::Curve curve) {
    return tween(seconds, curve, [position](Node& node) { return straight(node, position); });
}

// The control points are positions, not offsets from the start. Halfway, the four points weigh
// 1/8, 3/8, 3/8 and 1/8.
ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position) {
    return tween(seconds, ease::linear, [=](Node& node) {
        return along(node, [=, from = node.position()](float t) {
            const float u = 1 - t;
            return from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                   position * (t * t * t);
        });
    });
}

ActionPtr scaleTo(float seconds, float scale) {
    return tween(seconds, ease::linear, [scale](Node& node) { return scaling(node, {scale, scale}); });
}

ActionPtr scaleBy(float seconds, float factor) {
    return tween(seconds, ease::linear, [factor](Node& node) {
        return scaling(node, Vec2{node.scaleX(), node.scaleY()} * factor);
    });
}

ActionPtr rotateBy(float seconds, float degrees, ease::Curve curve) {
    return tween(seconds, curve, [degrees](Node& node) { return turning(node, node.rotation() + degrees); });
}

ActionPtr rotateTo(float seconds, float degrees) {
    return tween(seconds, ease::linear, [degrees](Node& node) { return turning(node, degrees); });
}

ActionPtr fadeTo(float seconds, int opacity) {
    return tween(seconds, ease::linear, [opacity](Node& node) {
        return [&node, from = node.opacity(), opacity](float share) {
            node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, share))));
        };
    });
}

ActionPtr sequence(std::vector<ActionPtr> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

ActionPtr together(std::vector<ActionPtr> actions) {
    return std::make_unique<Together>(std::move(actions));
}

// Never reports an end, so whatever follows it in a sequence is not reached.
ActionPtr repeatForever(ActionPtr action) {
    return std::make_unique<Forever>(std::move(action));
}

}  // namespace engine
