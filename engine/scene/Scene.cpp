#include "engine/scene/Scene.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    setSize(director().visibleSize());
}

Scene::~Scene() = default;

Scene* Scene::createWithPhysics() {
    Scene* scene = create();
    if (scene) scene->physicsWorld_ = std::make_unique<PhysicsWorld>();
    return scene;
}

}  // namespace engine
