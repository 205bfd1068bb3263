#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Timers.h"
#include "engine/scene/Touch.h"

namespace engine {

class Body;
class DrawList;
class Scene;
struct RunningAction;

/// An element of the scene graph, owned by its parent. y grows upward and rotation is clockwise.
/// Children are placed from the lower-left corner and drawn by z, then in order of adding; negative z
/// lies behind the parent. A removed node lives until the end of the step, so any callback may remove
/// any node, its own included.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return engine::create<Node>(); }
    Node();
    ~Node() override;
    bool init() { return true; }

    // Place and look.

    Vec2 position() const { return look_.position; }
    float x() const { return look_.position.x; }
    float y() const { return look_.position.y; }
    void setPosition(Vec2 position) { look_.position = position; }
    void setX(float x) { look_.position.x = x; }
    void setY(float y) { look_.position.y = y; }
    void shift(Vec2 offset) { look_.position += offset; }

    float scale() const { return look_.scale.x; }
    float scaleX() const { return look_.scale.x; }
    float scaleY() const { return look_.scale.y; }
    void setScale(float scale) { look_.scale = {scale, scale}; }
    void setScaleX(float scale) { look_.scale.x = scale; }
    void setScaleY(float scale) { look_.scale.y = scale; }

    float rotation() const { return look_.rotation; }
    void setRotation(float degrees) { look_.rotation = degrees; }

    Size size() const { return look_.box.size(); }
    void setSize(Size size) { look_.box = {0, 0, size.width, size.height}; }
    /// The point of the node, in shares of its size, that sits on its position. Pictures, texts and
    /// buttons start at their centre; nodes, layers and panels at their lower-left corner.
    Vec2 anchor() const { return look_.anchor; }
    void setAnchor(Vec2 anchor) { look_.anchor = anchor; }

    bool isVisible() const { return look_.visible; }
    void setVisible(bool visible) { look_.visible = visible; }
    /// In a running scene, with no hidden ancestor.
    bool isShown() const;

    /// 0 to 255. It reaches the children only with `setCascadeOpacity`.
    int opacity() const { return look_.opacity; }
    void setOpacity(int opacity);
    void setCascadeOpacity(bool cascade) { look_.cascadeOpacity = cascade; }
    /// Multiplies the node's own colours.
    Color tint() const { return look_.tint; }
    void setTint(Color tint) { look_.tint = tint; }
    /// Cuts the children off at the node's box.
    bool clipsChildren() const { return look_.clips; }
    void setClipsChildren(bool clips) { look_.clips = clips; }

    // Coordinates.

    /// The node's extent in its own coordinates.
    Rect box() const { return look_.box; }
    /// The node's extent in its parent's coordinates.
    Rect boundingBox() const { return parentTransform().apply(box()); }
    Affine parentTransform() const;
    Affine worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const;
    /// Where the anchor is in the world.
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position()) : position(); }
    bool containsWorldPoint(Vec2 world) const;

    // The tree.

    int tag() const { return look_.tag; }
    void setTag(int tag);
    const std::string& name() const { return look_.name; }
    void setName(std::string name) { look_.name = std::move(name); }
    int z() const { return look_.z; }
    void setZ(int z);

    Node* parent() const { return parent_; }
    Scene* scene();
    /// In drawing order. Copy the list before a loop that adds or removes children.
    const std::vector<Ptr<Node>>& children() const;

    /// A child that has a parent is detached from it first. Returns the child.
    template <class T>
    T* addChild(T* child) {
        attach(child);
        return child;
    }
    template <class T>
    T* addChild(T* child, int z) {
        if (child) child->setZ(z);
        return addChild(child);
    }
    template <class T, class... Z>
    T* addChild(const Ptr<T>& child, Z... z) {
        return addChild(child.get(), z...);
    }

    /// Also ends the actions and timers of the node and its descendants.
    void removeFromParent();
    /// Takes the node out to be added elsewhere; its actions and timers wait until then.
    void detach();
    /// Each does nothing when there is no such child.
    void removeChild(int tag);
    void removeChild(std::string_view name);
    void removeAllChildren();

    /// The direct child with this tag or name, if there is one and it is a `T`.
    template <class T = Node, class Key>
    T* findChild(const Key& tagOrName) const {
        return dynamic_cast<T*>(directChild(tagOrName));
    }
    /// The widget that a layout has to provide: the nearest descendant with this tag or name. Never
    /// null: when it is missing, or no `T`, that is logged and a hidden blank takes its place.
    template <class T = Node, class Key>
    T* child(const Key& tagOrName) {
        if (T* found = dynamic_cast<T*>(descendant(tagOrName))) return found;
        T* blank = engine::create<T>();
        standIn(blank, tagOrName);
        return blank;
    }

    /// A copy of the node's look and children, without handlers, actions, timers or body.
    virtual Node* clone() const;

    // Time. Nothing runs while the node is outside a running scene.

    bool isRunning() const { return running_; }
    void run(ActionPtr action, int tag = kNoTag);
    void stopActions(int tag);
    void stopAllActions();
    Timers& timers() { return timers_; }
    /// Holds the node's own actions and timers; its children and its skeletal animation go on.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // Touches go front to back through the shown nodes that have them enabled.

    bool isTouchEnabled() const { return look_.touchEnabled; }
    void setTouchEnabled(bool enabled) { look_.touchEnabled = enabled; }
    /// Whether a touch that the node claims is kept from the nodes behind it. On unless switched off.
    bool swallowsTouches() const { return look_.swallows; }
    void setSwallowsTouches(bool swallows) { look_.swallows = swallows; }
    TouchMode touchMode() const { return look_.touchMode; }
    void setTouchMode(TouchMode mode) { look_.touchMode = mode; }
    /// While the frontmost modal node is shown, only it and the nodes inside it may claim a touch and keep
    /// it from others: nodes outside that swallow are passed over, wherever they lie.
    bool isModal() const { return look_.modal; }
    void setModal(bool modal) { look_.modal = modal; }

    /// Answers whether the node claims the touch; by default, when it lands inside the node's box.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    /// Also sent, at the end of the step, to a claimer that has been hidden, removed or
    /// had its touches disabled meanwhile.
    virtual void onTouchCancelled(const Touch&) {}

    virtual void onTouchesBegan(std::span<const Touch>) {}
    virtual void onTouchesMoved(std::span<const Touch>) {}
    virtual void onTouchesEnded(std::span<const Touch>) {}
    virtual void onTouchesCancelled(std::span<const Touch>) {}

    // Physics.

    Body* body() const { return body_.get(); }
    /// The body takes part in the scene's world while the node runs. Null takes it away.
    void setBody(std::unique_ptr<Body> body);

    /// Draws the node and its descendants.
    void visit(DrawList& list, const Affine& parentToWorld, float inheritedAlpha);

protected:
    Node(const Node& other);

    /// The node has joined or is leaving a running scene. Parents enter before their children.
    virtual void onEnter() {}
    virtual void onExit() {}
    /// Draws the node itself. `alpha` runs from 0 to 1.
    virtual void draw(DrawList&, const Affine& /*toWorld*/, float /*alpha*/) {}
    /// Lets a node draw itself and its children a little off their true place.
    virtual Affine drawnTransform() const { return parentTransform(); }

    /// Has `animate` called every step while the node runs, paused or not.
    void setAnimated(bool animated);
    virtual void animate(float /*seconds*/) {}

    /// For nodes whose content does not start at their origin.
    void setBox(const Rect& box) { look_.box = box; }

    /// What `clone` does, given the class to copy.
    template <class T>
    static T* copyOf(const T& original) {
        T* copy = new T(original);
        copy->keepForThisStep();
        return copy;
    }

private:
    friend class Director;
    friend class Scheduler;

    /// All that a copy shares with its original.
    struct Look {
        Vec2 position;
        Vec2 scale{1, 1};
        Vec2 anchor;
        Rect box;
        float rotation = 0;
        int z = 0;
        int tag = kNoTag;
        int opacity = 255;
        Color tint;
        bool visible = true;
        bool cascadeOpacity = false;
        bool clips = false;
        bool touchEnabled = false;
        bool swallows = true;
        bool modal = false;
        TouchMode touchMode = TouchMode::OneByOne;
        std::string name;
    };

    void attach(Node* child);
    void enter();
    void exit();
    void stopEverything();
    void joinPhysics();
    Node* directChild(int tag) const;
    Node* directChild(std::string_view name) const;
    Node* descendant(int tag) const;
    Node* descendant(std::string_view name) const;
    void standIn(Node* blank, int tag);
    void standIn(Node* blank, std::string_view name);
    void forgetTagOf(const Node& child);

    Look look_;
    Node* parent_ = nullptr;
    mutable std::vector<Ptr<Node>> children_;
    mutable std::unordered_map<int, Node*> childByTag_;  // Filled as tags are asked for.
    mutable bool childrenSorted_ = true;
    std::uint64_t arrival_ = 0;
    bool running_ = false;
    bool paused_ = false;
    bool animated_ = false;
    bool animationScheduled_ = false;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    Timers timers_;
    std::unique_ptr<Body> body_;
};

}  // namespace engine
