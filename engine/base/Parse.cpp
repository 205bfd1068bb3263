/*
 * Splits text into views of itself, and reads numbers and colours strictly: one character left
 * over and the result is nothing.
 */
#include "engine/base/Parse.h"

#include <charconv>

namespace engine {

std::vector<std::string_view> words(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> found;
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        // At the last word `end` may be npos; `substr` cuts the huge count to what is left, and
        // the next search finds nothing.
        found.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return found;
}

std::optional<float> parseNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // `from_chars` accepts "inf" and "nan", hence the last test.
    if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<Color> parseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.begin() + 1, text.end(), bits, 16);
    if (error != std::errc() || end != text.end()) return std::nullopt;

    const auto byte = [bits](int place) { return static_cast<std::uint8_t>(bits >> 8 * place); };
    // One hex digit stands for two equal ones, as 17 is 0x11: "#f80" gives 15 * 17 = 255, 8 * 17 =
    // 136 and 0.
    const auto digit = [bits](int place) { return static_cast<std::uint8_t>((bits >> 4 * place & 15) * 17); };
    switch (text.size() - 1) {
        case 3: return Color{digit(2), digit(1), digit(0)};
        case 6: return Color{byte(2), byte(1), byte(0)};
        case 8: return Color{byte(3), byte(2), byte(1), byte(0)};
        default: return std::nullopt;
    }
}

}  // namespace engine
