#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace engine {

/// The width and height in a JPEG's frame header, found by walking the markers before it. None when the
/// walk breaks off, when no frame header comes before the pixels, or when the header leaves the height to
/// a later marker: such a file is not decoded at all.
std::optional<std::pair<unsigned, unsigned>> jpegSize(std::string_view jpeg);

}  // namespace engine
