/*
 * Ties a scene node to its twin, a Box2D body. The factories only describe a shape; makeTwin
 * builds the solver's body from it. From then on readNode carries outside changes of the node to
 * the twin, and finishStep carries the twin's motion back. Both compare the node with what the
 * last exchange recorded, which tells a move made elsewhere from the solver's own. A body with
 * mass is dynamic, and one without is static and follows its node.
 */
#include "engine/physics/Link.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Walls reach this far outward too, so that nothing can be squeezed out through them.
constexpr float kWallBacking = 200;
/// A pulsing node's centre wanders by rounding errors.
constexpr float kSmallestMove = 0.01f;

std::vector<Vec2> cornersOf(const Rect& rect) {
    return {rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}};
}

void setOutline(b2PolygonShape& shape, const std::vector<Vec2>& outline, float widthFactor) {
    std::vector<b2Vec2> corners;
    corners.reserve(outline.size());
    for (const Vec2 corner : outline) corners.push_back(toMetres({corner.x * widthFactor, corner.y}));
    shape.Set(corners.data(), static_cast<int>(corners.size()));
}

// At unit density a shape's mass is its area, so a 2 by 3 metre box of mass 12 gets density 2.
// Without friction, and with full restitution at any speed, bounces lose no pace.
void addFixture(b2Body& twin, const b2Shape& shape, float mass) {
    b2MassData atUnitDensity;
    shape.ComputeMass(&atUnitDensity, 1);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = mass / atUnitDensity.mass;
    fixture.friction = 0;
    fixture.restitution = 1;
    fixture.restitutionThreshold = 0;
    twin.CreateFixture(&fixture);
}

Vec2 worldCenterOf(const Node& node) {
    return node.toWorld(node.box().center());
}

}  // namespace

Body::Body(Shape shape) : shape_(shape) {}

Body::~Body() {
    leave();
}

std::unique_ptr<Body> Body::circle(float radius) {
    std::unique_ptr<Body> body(new Body(Shape::Circle));
    body->radius_ = std::max(radius, 1.0f);  // The solver cannot take the size of a missing picture.
    return body;
}

std::unique_ptr<Body> Body::box(Size size) {
    return polygon(cornersOf(Rect::around({}, {std::max(size.width, 1.0f), std::max(size.height, 1.0f)})));
}

// Box2D builds the convex hull of the corners, so a dent is filled in, and it takes no more than
// b2_maxPolygonVertices of them.
std::unique_ptr<Body> Body::polygon(std::vector<Vec2> corners) {
    std::unique_ptr<Body> body(new Body(Shape::Polygon));
    body->outlines_.push_back(std::move(corners));
    return body;
}

// For a width of 400 and a border of 10, the left wall runs from -400 to -190: 200 outside the
// edge at -200 and 10 inside it. The walls overlap at the corners, which leaves no gap there.
std::unique_ptr<Body> Body::edgeBox(Size size, float border) {
    const Rect outside = Rect::around({}, {size.width + 2 * kWallBacking, size.height + 2 * kWallBacking});
    const float thickness = kWallBacking + border;
    std::unique_ptr<Body> body(new Body(Shape::EdgeBox));
    body->outlines_ = {cornersOf({outside.x, outside.y, thickness, outside.height}),
                       cornersOf({outside.right() - thickness, outside.y, thickness, outside.height}),
                       cornersOf({outside.x, outside.y, outside.width, thickness}),
                       cornersOf({outside.x, outside.top() - thickness, outside.width, thickness})};
    return body;
}

Vec2 Body::velocity() const {
    return link_ && link_->twin ? toUnits(link_->twin->GetLinearVelocity()) : velocity_;
}

void Body::setVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (!link_ || !link_->twin) return;
    link_->twin->SetLinearVelocity(toMetres(velocity));
    // The rest of a running step may still change the velocity, so it is kept for finishStep to
    // set again.
    if (link_->twin->GetWorld()->IsLocked()) link_->heldVelocity = velocity;
}

// The velocity is read from the twin while the link still stands, so that the body keeps it
// afterwards. Clearing the link's pointer keeps it from reaching a body that is gone.
void Body::leave() {
    if (!link_) return;
    velocity_ = velocity();
    std::exchange(link_, nullptr)->body = nullptr;
}

// Works only for twins from makeTwin, which stores the link's address; the link must not move
// while its twin lives.
Body::Link& Body::Link::of(const b2Fixture& fixture) {
    auto& data = const_cast<b2Body*>(fixture.GetBody())->GetUserData();
    return *reinterpret_cast<Link*>(data.pointer);
}

void Body::Link::makeTwin(b2World& solver) {
    const Traits& traits = body->traits;
    b2BodyDef definition;
    definition.type = traits.mass > 0 ? b2_dynamicBody : b2_staticBody;
    definition.position = toMetres(worldCenterOf(*body->node_));
    definition.linearVelocity = toMetres(traits.mass > 0 ? body->velocity_ : Vec2{});
    definition.fixedRotation = !traits.rotates;
    definition.linearDamping = traits.linearDamping;
    definition.angularDamping = traits.angularDamping;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    twin = solver.CreateBody(&definition);

    if (body->shape_ == Shape::Circle) {
        b2CircleShape circle;
        circle.m_radius = body->radius_ / kUnitsPerMetre;
        addFixture(*twin, circle, traits.mass);
    }
    for (const auto& outline : body->outlines_) {
        b2PolygonShape polygon;
        setOutline(polygon, outline, 1);
        addFixture(*twin, polygon, traits.mass);
    }
    // Also records the positions that readNode and writeNode compare with.
    place();
}

void Body::Link::place() {
    const Node& node = *body->node_;
    center = worldCenterOf(node);
    nodePosition = node.position();
    // The solver moves the box's centre, the scene the node's position. With an offset of (20, 0),
    // a twin at (130, 50) puts the node at (110, 50).
    centerOffset = center - node.worldPosition();
    twin->SetTransform(toMetres(center), twin->GetAngle());
}

// Needs a body with a single polygon. It starts from the original outline, so factors do not
// multiply: 1.5 and then 2 gives double width.
void Body::Link::stretch(float factor) {
    widthFactor = factor;
    setOutline(*static_cast<b2PolygonShape*>(twin->GetFixtureList()->GetShape()), body->outlines_.front(),
               factor);
    // Setting the transform also makes the solver update the bounds it uses to find contacts,
    // which the new outline has changed.
    place();
}

void Body::Link::readNode() {
    const Node& node = *body->node_;
    if (body->traits.followsWidth && node.scaleX() != widthFactor && node.scaleX() > 0)
        stretch(node.scaleX());
    // Without mass, the world centre is compared, so a moving parent counts too. Small drifts add
    // up, since the recorded centre changes only in place().
    const bool moved = body->traits.mass > 0 ? node.position() != nodePosition
                                             : worldCenterOf(node).distance(center) > kSmallestMove;
    if (moved) place();
}

void Body::Link::writeNode() {
    Node& node = *body->node_;
    // A node moved elsewhere since the last exchange keeps its new position, which readNode then
    // gives to the twin.
    if (body->traits.mass <= 0 || node.position() != nodePosition) return;
    nodePosition = node.parent()->toLocal(toUnits(twin->GetPosition()) - centerOffset);
    node.setPosition(nodePosition);
    if (body->traits.rotates) node.setRotation(-degrees(twin->GetAngle()));
}

void Body::Link::finishStep() {
    writeNode();
    // The held velocity comes before the limit, so that it is limited too. With a limit of 10,
    // (12, 16) becomes (6, 8); a limit of 0 means none.
    if (heldVelocity) body->setVelocity(*std::exchange(heldVelocity, std::nullopt));
    const float limit = body->traits.speedLimit;
    if (limit > 0 && body->velocity().length() > limit)
        body->setVelocity(body->velocity().normalized() * limit);
}

}  // namespace engine
