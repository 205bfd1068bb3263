#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Random.h"
#include "engine/gfx/Pictures.h"

namespace engine {

/// What a particle file holds. docs/CONTENT.md explains each field.
struct ParticleRecipe {
    struct Range {
        float low = 0;
        float high = 0;

        float pick(Random& random) const { return random.between(low, high); }
    };

    /// Null, and logged, for a file that cannot be read.
    static std::shared_ptr<const ParticleRecipe> read(std::string_view file);

    std::vector<Picture> pictures;
    std::vector<Color> colors;
    std::optional<Color> endColor;
    Range burst, life, x, y, angle, speed, size, grow, rotation, spin;
    Vec2 gravity;
    float rate = 0;
    float duration = 0;
    float warm = 0;
    float drag = 0;
    float fadeIn = 0;
    float fadeOut = 0;
    bool pointsAlong = false;
    bool additive = false;
    bool trails = false;
};

}  // namespace engine
