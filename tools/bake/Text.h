#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string trim(std::string_view text);

/// The pieces between any of the separators, trimmed, without the empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

/// Numbers apart by blanks or commas; nothing if anything else is among them.
std::optional<std::vector<double>> parseNumbers(std::string_view text);

/// Numbers apart by blanks, each as short as it can be written.
std::string formatNumbers(const std::vector<double>& numbers);

std::string escapeXml(std::string_view text);

}  // namespace bake
