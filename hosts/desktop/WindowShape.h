#pragma once

#include <algorithm>

#include "engine/base/Geometry.h"

/// The screens suit anything from a tall phone to a tablet. A window of another shape gets bars, and the
/// game sees only the part between them.
inline engine::Size portraitPartOf(engine::Size window) {
    constexpr float kNarrowest = 9.0f / 21;
    constexpr float kWidest = 3.0f / 4;
    return {std::min(window.width, window.height * kWidest),
            std::min(window.height, window.width / kNarrowest)};
}
