#pragma once

#include <optional>
#include <string_view>

#include "engine/io/Json.h"

namespace engine {

/// Reads a layout file and writes out every `use` in it, so that only plain widgets are left. Nothing,
/// and logged, for a file that cannot be read.
std::optional<Json> readExpandedLayout(std::string_view file);

}  // namespace engine
