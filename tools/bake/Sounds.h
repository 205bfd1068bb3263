#pragma once

#include "Bake.h"

namespace bake {

/// Turns the scores and recipes of content/sound into the files under sound/.
void bakeSounds(const Bakery& bakery);

}  // namespace bake
