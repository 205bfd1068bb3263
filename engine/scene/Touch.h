#pragma once

#include "engine/base/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class TouchMode {
    OneByOne,   ///< The node decides for each touch whether it claims it.
    AllAtOnce,  ///< The node claims every touch that reaches it, and gets them in lists.
};

/// A finger, as the host reports it.
struct TouchPoint {
    int id = 0;
    Vec2 location;
};

/// A finger, as a node gets it. Both places are world coordinates.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 startLocation;
};

}  // namespace engine
