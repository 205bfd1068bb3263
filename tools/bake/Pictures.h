#pragma once

#include "Bake.h"

namespace bake {

/// Turns content/art into sheets, loose pictures, their halves, bitmap fonts and pictures.json.
void bakePictures(const Bakery& bakery);

}  // namespace bake
