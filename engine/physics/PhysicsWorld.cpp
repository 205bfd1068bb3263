#include <map>

#include "engine/base/Clock.h"
#include "engine/physics/Link.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// Boxes that are at most this far apart, in metres, make one surface.
constexpr float kSeamWidth = 1.5f / kUnitsPerMetre;

bool isStatic(const b2Fixture& fixture) {
    return fixture.GetBody()->GetType() == b2_staticBody;
}

/// Looks for a static shape that covers a point.
struct CoverQuery : b2QueryCallback {
    b2Vec2 point;
    bool covered = false;

    bool ReportFixture(b2Fixture* fixture) override {
        covered = isStatic(*fixture) && fixture->TestPoint(point);
        return !covered;
    }
};

bool isCovered(const b2World& solver, b2Vec2 point) {
    CoverQuery query;
    query.point = point;
    solver.QueryAABB(&query, {point, point});
    return query.covered;
}

/// Where the next box carries a surface on, the corner of a static box would throw a circle off its line.
/// Such a contact is turned to face the way the surface does. False for a corner that is buried.
bool flattenSeam(b2Contact& contact) {
    const b2Fixture& box = *contact.GetFixtureA();
    if (!isStatic(box) || contact.GetFixtureB()->GetType() != b2Shape::e_circle) return true;
    b2Vec2& normal = contact.GetManifold()->localNormal;
    if (std::min(std::abs(normal.x), std::abs(normal.y)) < 1e-4f) return true;

    const b2Vec2 corner = box.GetBody()->GetWorldPoint(contact.GetManifold()->localPoint);
    const b2Vec2 outward{std::copysign(1.0f, normal.x), std::copysign(1.0f, normal.y)};
    const b2Vec2 aside{kSeamWidth * outward.x, -kSeamWidth * outward.y};
    const b2World& solver = *box.GetBody()->GetWorld();
    const bool goesOnAcross = isCovered(solver, corner + aside);
    const bool goesOnUpright = isCovered(solver, corner - aside);
    if (goesOnAcross) normal = {0, outward.y};
    if (goesOnUpright) normal = {outward.x, 0};
    return !(goesOnAcross && goesOnUpright);
}

}  // namespace

struct PhysicsWorld::State : b2ContactListener {
    using Link = Body::Link;

    /// Two bodies that touch, perhaps with more than one of their shapes.
    struct Meeting {
        int contacts = 0;
        bool collides = false;
    };

    static std::pair<Link*, Link*> pairOf(const b2Contact& contact) {
        return std::minmax({&Link::of(*contact.GetFixtureA()), &Link::of(*contact.GetFixtureB())});
    }

    bool report(Link& a, Link& b) const {
        if (!a.body || !b.body) return false;
        if (!handler) return true;
        a.writeNode();
        b.writeNode();
        const ContactHandler tell = handler;  // It may replace itself.
        return a.body->shape() <= b.body->shape() ? tell(*a.body, *b.body) : tell(*b.body, *a.body);
    }

    void BeginContact(b2Contact* contact) override {
        Meeting& meeting = meetings[pairOf(*contact)];
        if (++meeting.contacts > 1) return;
        meeting.collides = report(Link::of(*contact->GetFixtureA()), Link::of(*contact->GetFixtureB()));
    }

    void EndContact(b2Contact* contact) override {
        if (--meetings[pairOf(*contact)].contacts <= 0) meetings.erase(pairOf(*contact));
    }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        contact->SetEnabled(meetings[pairOf(*contact)].collides && flattenSeam(*contact));
    }

    void prepareTwins() {
        std::erase_if(links, [this](const auto& link) {
            if (!link->body && link->twin) solver.DestroyBody(link->twin);
            return !link->body;
        });
        for (const auto& link : links) {
            if (!link->twin) link->makeTwin(solver);
            link->readNode();
        }
    }

    b2World solver{{0, 0}};
    std::vector<std::unique_ptr<Link>> links;
    std::map<std::pair<Link*, Link*>, Meeting> meetings;
    ContactHandler handler;
};

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<State>()) {
    state_->solver.SetAllowSleeping(false);
    // Nothing rests on anything, and an old impulse would bend a bounce.
    state_->solver.SetWarmStarting(false);
    state_->solver.SetContactListener(state_.get());
}

PhysicsWorld::~PhysicsWorld() {
    for (const auto& link : state_->links) {
        if (link->body) link->body->leave();
    }
}

void PhysicsWorld::setContactHandler(ContactHandler handler) {
    state_->handler = std::move(handler);
}

void PhysicsWorld::step() {
    if (speed_ <= 0) return;
    state_->prepareTwins();
    state_->solver.Step(kStepSeconds * speed_, kVelocityIterations, kPositionIterations);
    for (const auto& link : state_->links) {
        if (link->body && link->twin) link->finishStep();
    }
}

void Body::join(PhysicsWorld& world) {
    link_ = world.state_->links.emplace_back(std::make_unique<Link>()).get();
    link_->body = this;
}

}  // namespace engine
