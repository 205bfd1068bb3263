#pragma once

#include "Bake.h"

namespace bake {

/// Turns content/levels into the game's stage table, xml/stage000.xml.
void bakeLevels(const Bakery& bakery);

}  // namespace bake
