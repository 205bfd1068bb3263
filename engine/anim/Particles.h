#pragma once

#include <map>

#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace engine {

struct ParticleRecipe;

/// Reads each particle file once, and has the generator that all effects draw from.
class ParticleRecipes {
public:
    /// Null, and logged, for a file that cannot be read.
    std::shared_ptr<const ParticleRecipe> find(std::string_view file);
    void purge() { recipes_.clear(); }
    Random& random() { return random_; }

private:
    std::map<std::string, std::shared_ptr<const ParticleRecipe>, std::less<>> recipes_;
    Random random_;
};

ParticleRecipes& particleRecipes();

/// A particle effect around the node's origin (see docs/CONTENT.md). It starts when it enters the
/// scene and stays, empty, when it is over. Its particles join the batch of whatever else is drawn.
class Particles : public Node {
public:
    static constexpr std::size_t kCapacity = 500;

    static Particles* create(std::string_view file) { return engine::create<Particles>(file); }
    bool init(std::string_view file = {});
    Particles* clone() const override { return copyOf(*this); }

    std::size_t count() const { return particles_.size(); }

protected:
    void animate(float seconds) override;
    void draw(DrawList& list, const Affine& toWorld, float alpha) override;

private:
    struct Particle {
        Vec2 birthplace;  ///< The emitter's place in the world at the time.
        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
        float size;
        float growth;
        float rotation;
        float spin;
        Color color;
        int picture;
    };

    void simulate(float seconds);
    void emit(float count);

    std::shared_ptr<const ParticleRecipe> recipe_;
    std::vector<Particle> particles_;
    float age_ = 0;
    float owed_ = 0;
    bool started_ = false;
};

}  // namespace engine
