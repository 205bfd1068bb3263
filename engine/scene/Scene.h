#pragma once

#include "engine/scene/Node.h"

namespace engine {

class PhysicsWorld;

/// The root of a tree that the director can run.
class Scene : public Node {
public:
    static Scene* create() { return engine::create<Scene>(); }
    static Scene* createWithPhysics();
    Scene();
    ~Scene() override;

    /// Null for a scene without physics. It lives as long as the scene.
    PhysicsWorld* physicsWorld() const { return physicsWorld_.get(); }

private:
    std::unique_ptr<PhysicsWorld> physicsWorld_;
};

}  // namespace engine
