#pragma once

#include <box2d/box2d.h>

#include <optional>

#include "engine/physics/Physics.h"

namespace engine {

/// The solver is tuned for things of about a metre.
constexpr float kUnitsPerMetre = 32;

inline b2Vec2 toMetres(Vec2 units) {
    return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre};
}
inline Vec2 toUnits(b2Vec2 metres) {
    return {metres.x * kUnitsPerMetre, metres.y * kUnitsPerMetre};
}

/// Ties a body to its twin in the solver. The world owns it, and makes and destroys twins only
/// between steps, so a body may come and go in the middle of one.
struct Body::Link {
    static Link& of(const b2Fixture& fixture);

    void makeTwin(b2World& solver);
    /// Before a step: follows a node that the game has moved or stretched.
    void readNode();
    /// Moves the node of a dynamic body to its twin, unless the game has just placed it.
    void writeNode();
    void finishStep();

    Body* body = nullptr;  ///< Null once it has left.
    b2Body* twin = nullptr;
    Vec2 center;        ///< Where a static twin was put.
    Vec2 nodePosition;  ///< Where a dynamic body's node was last seen.
    Vec2 centerOffset;  ///< From that node's position to the body's centre.
    float widthFactor = 1;
    std::optional<Vec2> heldVelocity;

private:
    void place();
    void stretch(float factor);
};

}  // namespace engine
