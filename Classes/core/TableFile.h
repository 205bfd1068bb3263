#pragma once

// What the loaders of the XML tables share.

#include <tinyxml2.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace table {

using Row = tinyxml2::XMLElement;
using RowReader = std::function<void(const Row&)>;

/// Visits the children of `parent` that have this name. A null parent has none.
void forEachChild(const Row* parent, const char* name, const RowReader& read);
/// The same for the root of a file. One that cannot be loaded is logged and has none.
void forEachInFile(const std::string& path, const char* name, const RowReader& read);

/// Empty for an attribute that is missing.
std::string text(const Row& row, const char* attribute);
/// A decimal number, cut toward zero.
int truncated(const Row& row, const char* attribute);
/// Whether the id lies in 1 .. `count`. One that does not is logged as a `what` that is skipped.
bool checkId(const char* what, int id, int count);

/// The rows of a table of texts, by key.
void addText(std::map<int, std::string>& texts, const Row& row);
const std::string& findText(const std::map<int, std::string>& texts, int key);

// Each is null when there is no such record.

template <class Record>
const Record* find(const std::map<int, Record>& records, int key) {
    const auto found = records.find(key);
    return found == records.end() ? nullptr : &found->second;
}

template <class Record>
const Record* findFirst(const std::vector<Record>& records, int Record::*field, int value) {
    for (const Record& record : records) {
        if (record.*field == value) return &record;
    }
    return nullptr;
}

template <class Record>
const Record* at(const std::vector<Record>& records, int index) {
    return index >= 0 && index < std::ssize(records) ? &records[index] : nullptr;
}

}  // namespace table
