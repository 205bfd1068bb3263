/*
 * Helpers for reading and writing text in markup. split cuts at separators and relies on trim to
 * clean each piece, and parseNumbers reads the words that split yields. formatNumbers works the
 * other way, joining numbers with blanks, while escapeXml stands apart and replaces the characters
 * that XML reserves.
 */
#include "Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace bake {

std::string trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator, find_first_of gives npos. Taking the text's size instead
        // lets end + 1 finish the loop, where npos + 1 would wrap round to 0.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (std::string piece = trim(text.substr(start, end - start)); !piece.empty()) {
            pieces.push_back(std::move(piece));
        }
        start = end + 1;
    }
    return pieces;
}

std::optional<std::vector<double>> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& word : split(text, " \t\r\n,")) {
        double number = 0;
        const char* end = word.data() + word.size();
        const auto result = std::from_chars(word.data(), end, number);
        // from_chars stops quietly at what it can't read: "12px" gives 12 and leaves the pointer
        // at "p". It also accepts "inf" and "nan", hence the last test.
        if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
        numbers.push_back(number);
    }
    return numbers;
}

std::string formatNumbers(const std::vector<double>& numbers) {
    std::ostringstream out;
    // A stream writes six significant digits by default, so 1234567 becomes 1.23457e+06.
    for (const double number : numbers) out << number << ' ';
    return trim(out.str());
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        switch (letter) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += letter;
        }
    }
    return escaped;
}

}  // namespace bake
