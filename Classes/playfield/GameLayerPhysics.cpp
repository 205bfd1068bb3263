// The bodies of the level, their velocities, and which rule each contact goes to.

#include "core/Screens.h"
#include "engine/physics/Physics.h"
#include "playfield/ContactRouter.h"
#include "playfield/FieldController.h"
#include "playfield/FieldLook.h"
#include "playfield/GameLayer.h"

using namespace engine;

namespace {

constexpr float kGridBallSpeed = 100;
constexpr float kBulletSpeed = 200;

constexpr float kLightMass = 1;
constexpr float kHeavyMass = 5;
constexpr float kHeavyDamping = 0.2f;
constexpr float kGridBallRadius = 40.0f / 3;
/// The end caps make the paddle this much wider than its middle piece.
constexpr float kBarCapsWidth = 20;
constexpr Size kMoveGridMargin{30, 15};

/// A ball that flies almost level to the right is turned upward. Every level path has such a stretch, so
/// none lasts for ever.
constexpr float kAlmostLevel = 0.995f;
// Has length 1 like any heading, so the turn changes the direction and not the speed. It climbs at
// about 18 degrees.
constexpr Vec2 kGentleClimb{0.95f, 0.3122499f};

std::unique_ptr<Body> with(std::unique_ptr<Body> body, const Body::Traits& traits) {
    body->traits = traits;
    return body;
}

std::unique_ptr<Body> monsterBody() {
    std::vector<Vec2> corners = {{28, 45}, {61, -24}, {29, -41}, {-21, -43}, {-57, 19}, {-29, 45}};
    // Shrinks the outline to three tenths, so the corner {28, 45} ends up at {8.4, 13.5}.
    for (Vec2& corner : corners) corner = corner * 0.3f;
    return with(Body::polygon(std::move(corners)), {.category = category::kMonster,
                                                    .mass = kHeavyMass,
                                                    .rotates = true,
                                                    .linearDamping = kHeavyDamping,
                                                    .angularDamping = 0.1f,
                                                    .speedLimit = 400});
}

std::unique_ptr<Body> bodyFor(BODY_TYPE type, Size content) {
    switch (type) {
        case kBodyBall:
            return with(Body::circle(field::kBallRadius), {.category = category::kBall, .mass = kLightMass});
        case kBodyBullet:
            return with(Body::circle(content.width / 2), {.category = category::kBullet, .mass = kLightMass});
        case kBodyGridBall:
            return with(
                Body::circle(kGridBallRadius),
                {.category = category::kGridBall, .mass = kHeavyMass, .linearDamping = kHeavyDamping});
        case kBodyMonster: return monsterBody();
        case kBodyBrick: return with(Body::box(content * kFieldArtScale), {.category = category::kBrick});
        case kBodyBar:
            // `followsWidth` goes with changeBarLong, which stretches the sprite that carries this
            // body.
            return with(Body::box({content.width + kBarCapsWidth, content.height}),
                        {.category = category::kBar, .followsWidth = true});
        case kBodyMoveGrid:
            return with(
                Body::box({content.width - kMoveGridMargin.width, content.height - kMoveGridMargin.height}),
                {.category = category::kMoveGrid});
        // Types without a shape here yield null, and createBody then leaves the node without a
        // body.
        default: return nullptr;
    }
}

/// Four walls around the field, whose outer edges are at these heights.
Body* addWalls(Node* layer, int category, float bottom, float top, float border) {
    constexpr float kBoxWidth = 500;
    Node* holder = Node::create();
    // The box is built around its holder, which therefore stands midway between bottom and top.
    holder->setPosition({field::centerX(), (bottom + top) / 2});
    holder->setBody(with(Body::edgeBox({kBoxWidth, top - bottom}, border), {.category = category}));
    return layer->addChild(holder)->body();
}

}  // namespace

/// Balls bounce off the outer box's sides and the inner box's top. Bullets pass the inner box, and so fly
/// on under the HUD.
void GameLayer::initWorld() {
    physicsWorld = scene()->physicsWorld();
    if (!physicsWorld) return;
    // Set on every call, because onExit takes the handler away. The walls stay with the layer, so
    // the test below keeps a second call from building them twice.
    physicsWorld->setContactHandler(
        [this](Body& first, Body& second) { return onContactBegin(first, second); });
    if (wallBody) return;
    wallBody = addWalls(this, category::kOuterWall, field::bottom() - 50, field::top() + 80, 18);
    // Its top lies 60 below the outer one and so stops the balls first; its bottom lies 40 below
    // the outer one.
    addWalls(this, category::kInnerWall, field::bottom() - 90, field::top() + 20, 10);
}

void GameLayer::onExit() {
    // The handler holds a plain pointer to this layer, so the world must not keep it after the
    // layer has left. With the pointer cleared, setPhysicsSpeed does nothing.
    if (physicsWorld) physicsWorld->setContactHandler({});
    physicsWorld = nullptr;
}

void GameLayer::setPhysicsSpeed(float speed) {
    if (physicsWorld) physicsWorld->setSpeed(speed);
}

void GameLayer::createBody(Node* node, BODY_TYPE type) {
    // The shape is taken from the node's size at this moment, so the size has to be set
    // beforehand.
    if (auto body = bodyFor(type, node->size())) node->setBody(std::move(body));
}

bool GameLayer::onContactBegin(Body& first, Body& second) {
    // Without a controller the answer is true and no rule of the game is consulted.
    return !controller_ || ContactRouter(*model_, *this).route(first, second);
}

Body* GameLayer::bodyOf(int tag) const {
    const Node* node = findChild(tag);
    // Null covers both a missing node and one without a body. The setters below then do nothing,
    // so a ball may vanish between a contact and its handling.
    return node ? node->body() : nullptr;
}

void GameLayer::setBallShoot(int tag, Vec2 direction, float speed) {
    // The direction is not normalized here, so it has to have length 1 for `speed` to be the real
    // speed.
    if (Body* body = bodyOf(tag)) body->setVelocity(direction * speed);
}

void GameLayer::setGridBallShoot(int tag, Vec2 direction) {
    setBallShoot(tag, direction, kGridBallSpeed);
}

void GameLayer::setBulletShoot(int tag, Vec2 direction) {
    setBallShoot(tag, direction, kBulletSpeed);
}

void GameLayer::setBallResver(int tag, bool alongX) {
    Body* body = bodyOf(tag);
    if (!body) return;
    const Vec2 velocity = body->velocity();
    // Flips one component and keeps the speed: along x, {30, -40} becomes {-30, -40}.
    body->setVelocity(alongX ? Vec2{-velocity.x, velocity.y} : Vec2{velocity.x, -velocity.y});
}

void GameLayer::setBallNewDirection(int tag, Vec2 direction) {
    // Here the direction may have another length, since the present speed is kept: a ball at {30,
    // 40} sent towards {0, 2} flies on at {0, 50}.
    if (Body* body = bodyOf(tag)) body->setVelocity(direction.normalized() * body->velocity().length());
}

Vec2 GameLayer::headingOf(int tag) const {
    const Body* body = bodyOf(tag);
    return body ? body->velocity().normalized() : Vec2{};
}

void GameLayer::moveBall(int tag, float speed) {
    const Vec2 heading = headingOf(tag);
    // Keeps the heading but sets the speed afresh, whatever collisions have done to it. The x of a
    // unit heading is the cosine of its angle, so 0.995 means within about 6 degrees of level; a
    // ball flying left has a negative x and is not turned.
    setBallShoot(tag, heading.x >= kAlmostLevel ? kGentleClimb : heading, speed);
}

void GameLayer::moveBullet(int tag) {
    setBulletShoot(tag, headingOf(tag));
}

void GameLayer::moveGridBall(int tag) {
    setGridBallShoot(tag, headingOf(tag));
}
