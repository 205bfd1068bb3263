#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// The C library's 48-bit generator, with a state that no other code can disturb.
class Random {
public:
    explicit Random(std::int64_t seed = 0);

    /// Uniform in [0, 1).
    double next();
    float between(float low, float high) { return low + static_cast<float>(next()) * (high - low); }
    /// Uniform in 0 .. count - 1.
    int below(int count) { return static_cast<int>(next() * count); }

private:
    std::array<unsigned short, 3> state_;
};

/// The generator behind every draw that changes an outcome. Assign to it to seed it.
Random& gameRandom();

}  // namespace engine
