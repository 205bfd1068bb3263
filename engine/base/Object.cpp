#include "engine/base/Object.h"

#include <vector>

namespace engine {
namespace {

std::size_t liveObjects = 0;
std::vector<Ptr<Object>> releasePool;

}  // namespace

Object::Object() {
    ++liveObjects;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    if (alive_) *alive_ = false;
    --liveObjects;
}

void Object::release() {
    if (--owners_ > 0) return;
    // Watchers must not see an object whose destructors have begun.
    if (alive_) *alive_ = false;
    delete this;
}

void Object::keepForThisStep() {
    releasePool.emplace_back(this);
}

std::size_t Object::liveCount() {
    return liveObjects;
}

const std::shared_ptr<bool>& Object::lifeSign() const {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

void drainReleasePool() {
    // A destructor may put more into the pool.
    while (!releasePool.empty()) std::exchange(releasePool, {}).clear();
}

}  // namespace engine
