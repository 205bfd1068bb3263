#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// The pieces between separators, without the empty ones.
std::vector<std::string_view> words(std::string_view text, std::string_view separators = " \t\r\n");
/// Nothing unless all of the text is one finite number.
std::optional<float> parseNumber(std::string_view text);
/// "#rgb", "#rrggbb" or "#rrggbbaa".
std::optional<Color> parseColor(std::string_view text);

}  // namespace engine
