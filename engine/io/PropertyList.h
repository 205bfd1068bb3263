#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The values of a property list, as text. A key of an inner dictionary is "outer/inner".
using PropertyList = std::map<std::string, std::string, std::less<>>;

/// Nothing, and logged, for an asset that is missing or no property list.
std::optional<PropertyList> readPropertyList(std::string_view file);

}  // namespace engine
