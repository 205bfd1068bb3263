#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Node;
class PhysicsWorld;

/// A rigid body on a node, centred on the middle of the node's box. Sizes are world units and do not
/// change with the node's scale. There is no gravity and no friction, and a bounce loses no speed.
/// A static body follows its node; a dynamic one moves its node, and jumps when the node is placed.
class Body {
public:
    /// In the order in which the two bodies of a contact are reported.
    enum class Shape { Circle, EdgeBox, Polygon };

    static std::unique_ptr<Body> circle(float radius);
    static std::unique_ptr<Body> box(Size size);
    /// Convex, with at most eight corners.
    static std::unique_ptr<Body> polygon(std::vector<Vec2> corners);
    /// Four solid walls, which reach `border` inward from the edges of `size`.
    static std::unique_ptr<Body> edgeBox(Size size, float border);
    ~Body();

    /// Set these before the body joins a world.
    struct Traits {
        /// The game's own mark. Every two bodies collide unless their contact is rejected.
        int category = 0;
        /// 0 makes the body static.
        float mass = 0;
        bool rotates = false;
        float linearDamping = 0;
        float angularDamping = 0;
        /// 0 is no limit.
        float speedLimit = 0;
        /// The body is as much wider as its node's x scale says.
        bool followsWidth = false;
    };
    Traits traits;

    Node* node() const { return node_; }
    Shape shape() const { return shape_; }
    Vec2 velocity() const;
    /// Set inside a contact report, it holds: the bounce does not change it.
    void setVelocity(Vec2 velocity);

private:
    friend class Node;
    friend class PhysicsWorld;
    struct Link;

    explicit Body(Shape shape);
    void join(PhysicsWorld& world);
    void leave();

    Shape shape_;
    float radius_ = 0;
    std::vector<std::vector<Vec2>> outlines_;
    Vec2 velocity_;
    Node* node_ = nullptr;
    Link* link_ = nullptr;
};

/// The bodies of one scene. The director steps it after the scheduler.
class PhysicsWorld {
public:
    /// Told once when two bodies begin to touch: circle before edge box before polygon, never two
    /// static ones. Answering false lets them pass through each other until they part. Their nodes are
    /// where the contact happens. It may set velocities and add, move and remove nodes.
    using ContactHandler = std::function<bool(Body& first, Body& second)>;

    PhysicsWorld();
    ~PhysicsWorld();

    void setContactHandler(ContactHandler handler);
    /// Each step lasts 1/60 s times this. At 0 nothing moves and nothing is reported.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    void step();

private:
    friend class Body;
    struct State;
    std::unique_ptr<State> state_;
    float speed_ = 1;
};

}  // namespace engine
