/*
 * Draws numbers with `erand48` from a state of three words, two of them the seed's low 32 bits.
 */
#include "engine/base/Random.h"

#include <cstdlib>

namespace engine {

Random::Random(std::int64_t seed)
    : state_{0x330E, static_cast<unsigned short>(seed), static_cast<unsigned short>(seed >> 16)} {}

double Random::next() {
    return erand48(state_.data());
}

Random& gameRandom() {
    static Random random;
    return random;
}

}  // namespace engine
