/*
 * Reads the attributes of XML rows as typed values for the table loaders. A number is parsed by
 * tinyxml2 or strtoll and checked against what an int or a float can hold; number and truncated
 * then pass it through hold for the range of the field. Values that fail these checks go to
 * complain and come back as 0 or false. The forEach functions walk the elements and hand each to
 * the reader as a temporary Row, which refers to the XML document and must not be kept after the
 * call.
 */
#include "core/TableFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/CommonFunc.h"
#include "engine/base/Log.h"

using engine::format;

namespace table {
namespace {

bool fitsAnInt(long long value) {
    using Limits = std::numeric_limits<int>;
    return value >= Limits::min() && value <= Limits::max();
}

}  // namespace

std::string Row::text(const char* attribute) const {
    const char* value = element_.Attribute(attribute);
    return value ? value : "";
}

int Row::number(const char* attribute, Range range) const {
    std::int64_t value = 0;
    switch (element_.QueryInt64Attribute(attribute, &value)) {
        case tinyxml2::XML_SUCCESS: break;
        // A missing attribute gives 0 at once, without passing through hold, so the caller can get
        // 0 even where the range excludes it.
        case tinyxml2::XML_NO_ATTRIBUTE: return 0;
        default: complain(attribute, "which is not a whole number"); return 0;
    }
    // A number beyond even a long long reads as its end, which does not fit an int either.
    if (!fitsAnInt(value)) {
        complain(attribute, "which is too large a number");
        return 0;
    }
    return hold(attribute, value, range);
}

int Row::truncated(const char* attribute, Range range) const {
    // The limit is applied while the value is still a double, because casting one that the integer
    // type cannot hold is undefined. 3.9 becomes 3 and -3.9 becomes -3.
    const auto value = real(attribute, std::numeric_limits<int>::max());
    return value ? hold(attribute, static_cast<long long>(*value), range) : 0;
}

float Row::decimal(const char* attribute) const {
    return static_cast<float>(real(attribute, std::numeric_limits<float>::max()).value_or(0));
}

bool Row::flag(const char* attribute) const {
    std::int64_t number = 0;
    // The integer reading comes first, so "2" is true and "0" is false; only a text such as "true"
    // falls through to the boolean reading.
    if (element_.QueryInt64Attribute(attribute, &number) == tinyxml2::XML_SUCCESS) return number != 0;
    bool value = false;
    switch (element_.QueryBoolAttribute(attribute, &value)) {
        case tinyxml2::XML_SUCCESS: return value;
        case tinyxml2::XML_NO_ATTRIBUTE: return false;
        default: complain(attribute, "which is neither true nor false"); return false;
    }
}

int Row::numberIn(const std::string& piece, const char* attribute) const {
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise condemn a good number. "12abc" reads as 12, and 3000000000 is caught by fitsAnInt,
    // not by errno.
    errno = 0;
    const long long value = std::strtoll(piece.c_str(), nullptr, 10);
    if (errno == ERANGE || !fitsAnInt(value)) {
        complain(attribute, piece, "which is too large a number");
        return 0;
    }
    return static_cast<int>(value);
}

std::optional<double> Row::real(const char* attribute, double largest) const {
    double value = 0;
    switch (element_.QueryDoubleAttribute(attribute, &value)) {
        case tinyxml2::XML_SUCCESS: break;
        case tinyxml2::XML_NO_ATTRIBUTE: return std::nullopt;
        default: complain(attribute, "which is not a number"); return std::nullopt;
    }
    // NaN needs its own test, as it compares false with everything and would pass the size check
    // below.
    if (std::isnan(value)) {
        complain(attribute, "which is not a number");
        return std::nullopt;
    }
    if (std::abs(value) > largest) {
        complain(attribute, "which is too large a number");
        return std::nullopt;
    }
    return value;
}

int Row::hold(const char* attribute, long long value, Range range) const {
    // With kPrice, -5 is raised to 0 and logged. The result fits an int because both ends of a
    // Range are ints.
    const long long held = std::clamp<long long>(value, range.lowest, range.highest);
    if (held != value) complain(attribute, format("which is held to %lld", held));
    return static_cast<int>(held);
}

void Row::complain(const char* attribute, std::string_view value, const std::string& problem) const {
    // The precision in "%.*s" bounds the read, since a string_view need not end in a null
    // character.
    engine::logBadAsset(file_, format("\"%s\" holds \"%.*s\", %s", attribute, static_cast<int>(value.size()),
                                      value.data(), problem.c_str()));
}

void Row::complain(const char* attribute, const std::string& problem) const {
    complain(attribute, text(attribute), problem);
}

void forEachChild(const tinyxml2::XMLElement* parent, std::string_view file, const char* name,
                  const RowReader& read) {
    if (!parent) return;
    for (const auto* element = parent->FirstChildElement(name); element;
         element = element->NextSiblingElement(name)) {
        read(Row(*element, file));
    }
}

void forEachChild(const Row& parent, const char* name, const RowReader& read) {
    forEachChild(&parent.element(), parent.file(), name, read);
}

void forEachInFile(const std::string& path, const char* name, const RowReader& read) {
    tinyxml2::XMLDocument doc;
    // The document ends with this function, so a reader has to copy what it wants to keep.
    if (CommonFunc::loadInnerDictFile(doc, path)) forEachChild(doc.RootElement(), path, name, read);
}

bool checkId(const char* what, int id, int count) {
    const bool valid = id >= 1 && id <= count;
    if (!valid) engine::logError("%s %d is out of range and is skipped", what, id);
    return valid;
}

void addText(std::map<int, std::string>& texts, const Row& row) {
    // emplace keeps the first text of a repeated key.
    texts.emplace(row.number("key"), row.text("value"));
}

const std::string& findText(const std::map<int, std::string>& texts, int key) {
    // Static, so that the returned reference stays valid after the call.
    static const std::string kEmpty;
    const std::string* found = find(texts, key);
    return found ? *found : kEmpty;
}

}  // namespace table
