#include "engine/scene/Ease.h"

#include <cmath>
#include <numbers>

namespace engine::ease {

float linear(float t) {
    return t;
}

float smooth(float t) {
    return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
}

float in(float t) {
    return t * t;
}

float out(float t) {
    return 1 - in(1 - t);
}

float outSharply(float t) {
    return std::cbrt(t);
}

float exponentialInOut(float t) {
    // Shifted to start at exactly 0: on a long turn the plain curve's first step is a visible jump.
    const auto rise = [](float x) { return (std::exp2(10 * x) - 1) / 1023; };
    return t < 0.5f ? rise(2 * t) / 2 : 1 - rise(2 - 2 * t) / 2;
}

float back(float t) {
    constexpr float kOvershoot = 1.70158f;
    const float rest = t - 1;
    return 1 + rest * rest * ((kOvershoot + 1) * rest + kOvershoot);
}

float bounce(float t) {
    // A fall, then three ever smaller hops, all on the same parabola.
    const float x = t * 2.75f;
    const auto hop = [x](float middle, float height) { return 1 - height + (x - middle) * (x - middle); };
    if (x < 1) return x * x;
    if (x < 2) return hop(1.5f, 0.25f);
    if (x < 2.5f) return hop(2.25f, 0.0625f);
    return hop(2.625f, 0.015625f);
}

float step(float t) {
    return t < 1 ? 0 : 1;
}

}  // namespace engine::ease
