#pragma once

#include "Bake.h"

namespace bake {

/// Copies the typeface and all of assets/, having checked the syntax of its JSON and XML files.
void copyAssets(const Bakery& bakery);

}  // namespace bake
