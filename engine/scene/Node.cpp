/*
 * Keeps a tree in which parents own their children and children point back with a plain pointer.
 * Entering and leaving pass down the tree and switch timers and the physics body on and off;
 * `visit` passes down it to draw. Hooks such as `onEnter` may change the tree midway, so outgoing
 * nodes are kept alive for the step, and the loops that call hooks walk over copies and check the
 * parent again.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <deque>

#include "engine/base/Log.h"
#include "engine/gfx/DrawList.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

std::uint64_t arrivals = 0;

/// Breadth first.
template <class Matches>
Node* nearestDescendant(const Node& root, Matches matches) {
    for (std::deque<const Node*> parents{&root}; !parents.empty(); parents.pop_front()) {
        for (Node* child : parents.front()->children()) {
            if (matches(*child)) return child;
            parents.push_back(child);
        }
    }
    return nullptr;
}

/// The root of a layout is named after its file, which is what a complaint should mention.
std::string layoutOf(const Node& node) {
    for (const Node* ancestor = &node; ancestor; ancestor = ancestor->parent()) {
        if (ancestor->name().find('/') != std::string::npos) return ancestor->name();
    }
    return "a layout";
}

}  // namespace

Node::Node() {
    timers_.setPaused(true);
}

Node::Node(const Node& other) : Object(other), look_(other.look_), animated_(other.animated_) {
    timers_.setPaused(true);
    for (const Node* child : other.children()) addChild(child->clone());
}

// Children may have other owners and live on, so they must not keep a pointer to this node. Runs
// hold a plain reference to it and were shared with the scheduler, so they are marked stopped.
Node::~Node() {
    stopAllActions();
    for (Node* child : children_) child->parent_ = nullptr;
}

Node* Node::clone() const {
    return copyOf(*this);
}

bool Node::isShown() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->isVisible()) return false;
    }
    return running_;
}

void Node::setOpacity(int opacity) {
    look_.opacity = std::clamp(opacity, 0, 255);
}

Affine Node::parentTransform() const {
    const Rect& box = look_.box;
    // The anchor is a share of the box, and the box's own origin counts: a box at x 10 that is 100
    // wide, with anchor 0.5, has its pivot at x 60.
    const Vec2 pivot{box.x + box.width * look_.anchor.x, box.y + box.height * look_.anchor.y};
    return Affine::place(look_.position, look_.rotation, look_.scale, pivot);
}

Affine Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * parentTransform() : parentTransform();
}

// Where the transform has no inverse, this falls back to a default Affine, while
// containsWorldPoint answers false.
Vec2 Node::toLocal(Vec2 world) const {
    return worldTransform().inverse().value_or(Affine{}).apply(world);
}

bool Node::containsWorldPoint(Vec2 world) const {
    const auto toLocal = worldTransform().inverse();
    return toLocal && box().contains(toLocal->apply(world));
}

void Node::setTag(int tag) {
    // Done while the old tag is still set, since that is the key to drop from the parent's cache.
    if (parent_) parent_->forgetTagOf(*this);
    look_.tag = tag;
}

void Node::setZ(int z) {
    if (z == look_.z) return;
    look_.z = z;
    if (parent_) parent_->childrenSorted_ = false;
}

Scene* Node::scene() {
    return parent_ ? parent_->scene() : dynamic_cast<Scene*>(this);
}

// Sorts only when needed, by z and then by arrival, so equals keep the order in which they were
// added. This is the live list: a loop that may change the tree needs a copy.
const std::vector<Ptr<Node>>& Node::children() const {
    if (!std::exchange(childrenSorted_, true)) {
        std::ranges::sort(children_, {},
                          [](const Node* node) { return std::pair(node->z(), node->arrival_); });
    }
    return children_;
}

void Node::attach(Node* child) {
    if (!child) return;
    child->detach();
    child->parent_ = this;
    child->arrival_ = ++arrivals;
    // The search needs a sorted list, which `children()` sees to. A child goes after its equals:
    // among z 0, 0, 1 a new 0 becomes the third.
    const auto place =
        std::ranges::upper_bound(children(), child->z(), {}, [](const Node* node) { return node->z(); });
    children_.emplace(place, child);
    if (running_) child->enter();
}

// Unlike detach, which attach uses to move a node, this also ends the actions and timers of the
// whole subtree.
void Node::removeFromParent() {
    detach();
    stopEverything();
}

void Node::detach() {
    if (!parent_) return;
    // The parent may hold the last reference, and one of the node's own callbacks may be the
    // caller.
    keepForThisStep();
    exit();
    Node* parent = std::exchange(parent_, nullptr);
    if (!parent) return;  // An `onExit` has taken it out already.
    parent->forgetTagOf(*this);
    std::erase_if(parent->children_, [this](const Node* child) { return child == this; });
}

void Node::removeChild(int tag) {
    if (Node* child = directChild(tag)) child->removeFromParent();
}

void Node::removeChild(std::string_view name) {
    if (Node* child = directChild(name)) child->removeFromParent();
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

// Remembers hits but not misses. Of several children with one tag, the one found first stays the
// answer until forgetTagOf drops it.
Node* Node::directChild(int tag) const {
    if (const auto known = childByTag_.find(tag); known != childByTag_.end()) return known->second;
    for (Node* child : children()) {
        if (child->tag() == tag) return childByTag_[tag] = child;
    }
    return nullptr;
}

Node* Node::directChild(std::string_view name) const {
    for (Node* child : children()) {
        if (child->name() == name) return child;
    }
    return nullptr;
}

void Node::forgetTagOf(const Node& child) {
    childByTag_.erase(child.tag());
}

Node* Node::descendant(int tag) const {
    if (Node* child = directChild(tag)) return child;
    return nearestDescendant(*this, [tag](const Node& node) { return node.tag() == tag; });
}

Node* Node::descendant(std::string_view name) const {
    if (Node* child = directChild(name)) return child;
    return nearestDescendant(*this, [name](const Node& node) { return node.name() == name; });
}

void Node::standIn(Node* blank, int tag) {
    logBadAsset(layoutOf(*this), format("no widget of the right kind has the tag %d", tag));
    // The nearest node with the tag gives it up, or lookups could go on finding it instead of the
    // blank.
    if (Node* impostor = descendant(tag)) impostor->setTag(kNoTag);
    blank->setTag(tag);
    addChild(blank)->setVisible(false);
}

void Node::standIn(Node* blank, std::string_view name) {
    logBadAsset(layoutOf(*this), "no widget of the right kind is named " + std::string(name));
    if (Node* impostor = descendant(name)) impostor->setName({});
    blank->setName(std::string(name));
    addChild(blank)->setVisible(false);
}

void Node::enter() {
    // Set before any hook runs: a child that onEnter adds then enters at once through attach, and
    // the loop's second call to it does nothing.
    if (std::exchange(running_, true)) return;
    timers_.setPaused(paused_);
    if (animated_) scheduler().addAnimated(*this);
    joinPhysics();
    onEnter();
    // The copy holds references, so a child that a hook removes stays valid here and is merely
    // skipped.
    for (Node* child : std::vector(children())) {
        if (running_ && child->parent_ == this) child->enter();
    }
}

void Node::exit() {
    if (!std::exchange(running_, false)) return;
    timers_.setPaused(true);
    if (body_) body_->leave();
    for (Node* child : std::vector(children_)) {
        if (child->parent_ == this) child->exit();
    }
    onExit();
}

void Node::run(ActionPtr action, int tag) {
    std::erase_if(actions_, [](const auto& running) { return running->run.stopped; });
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action), {*this}, tag}));
    scheduler().add(actions_.back());
}

void Node::stopActions(int tag) {
    for (const auto& running : actions_) {
        // Only marks the run: the caller may be inside it, and compound actions look at the mark
        // after each part. The next `run` drops it from the list.
        if (running->tag == tag) running->run.stopped = true;
    }
}

void Node::stopAllActions() {
    for (const auto& running : actions_) running->run.stopped = true;
}

void Node::stopEverything() {
    stopAllActions();
    timers_.cancelAll();
    for (Node* child : children_) child->stopEverything();
}

void Node::pause() {
    paused_ = true;
    timers_.setPaused(true);
}

void Node::resume() {
    paused_ = false;
    // A node resumed while out of the scene keeps its timers still until enter, which goes by
    // `paused_`.
    timers_.setPaused(!running_);
}

void Node::setAnimated(bool animated) {
    animated_ = animated;
    if (animated && running_) scheduler().addAnimated(*this);
}

bool Node::onTouchBegan(const Touch& touch) {
    return containsWorldPoint(touch.location);
}

void Node::setBody(std::unique_ptr<Body> body) {
    body_ = std::move(body);
    if (body_) body_->node_ = this;
    joinPhysics();
}

void Node::joinPhysics() {
    if (!body_ || !running_) return;
    // Relies on a running node having a scene at its root. A scene without a world leaves the body
    // out.
    if (PhysicsWorld* world = scene()->physicsWorld()) body_->join(*world);
}

void Node::visit(DrawList& list, const Affine& parentToWorld, float inheritedAlpha) {
    if (!look_.visible) return;
    const Affine toWorld = parentToWorld * drawnTransform();
    const float alpha = inheritedAlpha * static_cast<float>(look_.opacity) / 255;
    // Without cascading, children start afresh at 1, free of the ancestors' alpha too. With it, an
    // inherited 0.5 and an opacity of 102 give them 0.2.
    const float childAlpha = look_.cascadeOpacity ? alpha : 1;
    if (look_.clips) list.pushClip(toWorld.apply(box()));

    // Children below z 0 are drawn behind the node itself, the rest in front. They are visited
    // even when its own alpha is 0, since without cascading they may still show.
    auto child = children().begin();
    for (; child != children_.end() && (*child)->z() < 0; ++child) (*child)->visit(list, toWorld, childAlpha);
    if (alpha > 0) draw(list, toWorld, alpha);
    for (; child != children_.end(); ++child) (*child)->visit(list, toWorld, childAlpha);

    if (look_.clips) list.popClip();
}

}  // namespace engine
