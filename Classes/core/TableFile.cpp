#include "core/TableFile.h"

#include <cmath>
#include <limits>

#include "core/CommonFunc.h"
#include "engine/base/Log.h"

namespace table {

void forEachChild(const Row* parent, const char* name, const RowReader& read) {
    if (!parent) return;
    for (const Row* row = parent->FirstChildElement(name); row; row = row->NextSiblingElement(name)) {
        read(*row);
    }
}

void forEachInFile(const std::string& path, const char* name, const RowReader& read) {
    tinyxml2::XMLDocument doc;
    if (CommonFunc::loadInnerDictFile(doc, path)) forEachChild(doc.RootElement(), name, read);
}

std::string text(const Row& row, const char* attribute) {
    const char* value = row.Attribute(attribute);
    return value ? value : "";
}

int truncated(const Row& row, const char* attribute) {
    const double value = row.DoubleAttribute(attribute);
    return std::abs(value) <= std::numeric_limits<int>::max() ? static_cast<int>(value) : 0;
}

bool checkId(const char* what, int id, int count) {
    const bool valid = id >= 1 && id <= count;
    if (!valid) engine::logError("%s %d is out of range and is skipped", what, id);
    return valid;
}

void addText(std::map<int, std::string>& texts, const Row& row) {
    texts.emplace(row.IntAttribute("key"), text(row, "value"));
}

const std::string& findText(const std::map<int, std::string>& texts, int key) {
    static const std::string kEmpty;
    const std::string* found = find(texts, key);
    return found ? *found : kEmpty;
}

}  // namespace table
