/*
 * Combines boxes and builds, applies and inverts transforms. Both functions that build a transform
 * set its linear part first and derive the shift by applying that unshifted result to a point.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::united(const Rect& other) const {
    const float left = std::min(x, other.x);
    const float bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

Rect Rect::overlap(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Boxes that are apart would give a negative extent: 0 to 2 against 5 to 8 is 2 - 5 = -3,
    // which becomes 0.
    return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
            std::max(0.0f, std::min(top(), other.top()) - bottom)};
}

Affine Affine::place(Vec2 position, float degrees, Vec2 scale, Vec2 pivot) {
    const float cos = degrees == 0 ? 1 : std::cos(radians(degrees));
    const float sin = degrees == 0 ? 0 : std::sin(radians(degrees));
    Affine result{cos * scale.x, -sin * scale.x, sin * scale.y, cos * scale.y};
    const Vec2 shift = position - result.apply(pivot);
    result.tx = shift.x;
    result.ty = shift.y;
    return result;
}

Rect Affine::apply(const Rect& rect) const {
    // A quarter turn swaps the sides, so 4 by 2 gives 2 by 4; without the absolute values,
    // negative terms would shrink the box.
    const Size size{std::abs(a * rect.width) + std::abs(c * rect.height),
                    std::abs(b * rect.width) + std::abs(d * rect.height)};
    return Rect::around(apply(rect.center()), size);
}

std::optional<Affine> Affine::inverse() const {
    const float determinant = a * d - b * c;
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    Affine result{d / determinant, -b / determinant, -c / determinant, a / determinant};
    // Undoing Mp + t takes the inverse of M applied to p, less the inverse of M applied to t.
    const Vec2 shift = -result.apply(Vec2{tx, ty});
    result.tx = shift.x;
    result.ty = shift.y;
    return result;
}

}  // namespace engine
