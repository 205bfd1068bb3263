#include "engine/scene/Director.h"

#include "engine/base/Clock.h"
#include "engine/gfx/DrawList.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scheduler.h"

namespace engine {

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    dropOutgoing();
    outgoing_ = std::exchange(running_, scene);
    fadeSeconds_ = fadeLeft_ = fadeSeconds;
    if (!isFading()) dropOutgoing();
    if (scene) scene->enter();
}

void Director::dropOutgoing() {
    const Ptr<Scene> scene = std::move(outgoing_);
    if (!scene) return;
    scene->keepForThisStep();  // One of its own callbacks may be the caller.
    scene->exit();
    scene->stopEverything();
}

void Director::step() {
    for (const Ptr<Scene>& scene : {outgoing_, running_}) {
        if (scene && scene->physicsWorld()) scene->physicsWorld()->step();
    }
    if (!isFading()) return;
    fadeLeft_ -= kStepSeconds;
    if (fadeLeft_ > kTimeTolerance) return;
    fadeLeft_ = 0;
    dropOutgoing();
}

void Director::draw(DrawList& list) {
    // The old scene darkens during the first half, the new one brightens during the second. The very
    // first scene has nothing to wait for.
    const float left = isFading() ? fadeLeft_ / fadeSeconds_ : 0;
    const float darkness = outgoing_ ? 1 - std::abs(2 * left - 1) : left;
    if (Scene* shown = outgoing_ && left > 0.5f ? outgoing_ : running_) shown->visit(list, {}, 1);
    list.addFill({0, 0, visibleSize_.width, visibleSize_.height}, {}, {0, 0, 0}, darkness);
}

}  // namespace engine
