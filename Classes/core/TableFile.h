#pragma once

// What the loaders of the XML tables share.

#include <tinyxml2.h>

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace table {

/// The numbers that a field of a table takes. One beyond them is logged and held to them, so that no
/// sum or product of the game's own figures can run past the end of an int.
struct Range {
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
};

/// A price, which the game takes away from a balance.
inline constexpr Range kPrice{0, std::numeric_limits<int>::max()};

/// An element of a table file, which reads its attributes. A number that is no number, or that does not
/// fit its field, is logged with the file and the attribute, and reads as a missing one does.
class Row {
public:
    Row(const tinyxml2::XMLElement& element, std::string_view file) : element_(element), file_(file) {}

    /// Empty for an attribute that is missing.
    std::string text(const char* attribute) const;
    /// 0 for one that is missing.
    int number(const char* attribute, Range range = {}) const;
    /// A decimal number, cut toward zero.
    int truncated(const char* attribute, Range range = {}) const;
    float decimal(const char* attribute) const;
    /// "true", "false" or a whole number, which is true unless it is 0.
    bool flag(const char* attribute) const;
    /// One of the whole numbers in the text of an attribute, read as the C library reads one: 0 for one
    /// that does not start with a number, and for one that does not fit an int, which is logged too.
    int numberIn(const std::string& piece, const char* attribute) const;
    /// Holds a number of the attribute to the range of its field, and logs one that it moves.
    int hold(const char* attribute, long long value, Range range) const;

    const tinyxml2::XMLElement& element() const { return element_; }
    std::string_view file() const { return file_; }

private:
    /// Nothing for an attribute that is missing, or that is logged as no number or larger than `largest`.
    std::optional<double> real(const char* attribute, double largest) const;
    void complain(const char* attribute, std::string_view value, const std::string& problem) const;
    void complain(const char* attribute, const std::string& problem) const;

    const tinyxml2::XMLElement& element_;
    std::string_view file_;
};

using RowReader = std::function<void(const Row&)>;

/// Visits the children of `parent` that have this name, as rows of `file`. A null parent has none.
void forEachChild(const tinyxml2::XMLElement* parent, std::string_view file, const char* name,
                  const RowReader& read);
/// The same for the children of a row.
void forEachChild(const Row& parent, const char* name, const RowReader& read);
/// The same for the root of a file. One that cannot be loaded is logged and has none.
void forEachInFile(const std::string& path, const char* name, const RowReader& read);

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
