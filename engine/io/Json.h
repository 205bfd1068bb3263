#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

using Json = nlohmann::json;

/// An asset that holds a JSON object, comments allowed. Nothing, and logged, for any other.
std::optional<Json> readJsonAsset(std::string_view file);

/// Reads the fields of one object of an asset. A value of the wrong kind is logged and counts as absent.
class JsonFields {
public:
    JsonFields(const Json& object, std::string_view file);

    bool has(const char* key) const { return object_.contains(key); }
    float number(const char* key, float fallback);
    int integer(const char* key, int fallback);
    bool flag(const char* key, bool fallback);
    /// A number is read as its digits.
    std::string text(const char* key, const std::string& fallback = {});
    Color color(const char* key, Color fallback);
    /// Empty unless the value is a list of exactly `count` numbers.
    std::vector<float> numbers(const char* key, std::size_t count);
    /// Two numbers, or one that stands for both.
    Vec2 pair(const char* key, Vec2 fallback);
    Size size(const char* key, Size fallback);
    /// Each is empty when the key is absent.
    const Json& list(const char* key);
    const Json& object(const char* key);

    void complain(const std::string& problem) const;
    /// Logs the keys that nobody has asked for: they are misspelt.
    void complainAboutTheRest() const;

private:
    const Json* take(const char* key, bool (*fits)(const Json&), const char* expected);

    const Json& object_;
    std::string_view file_;
    std::set<std::string_view> taken_;
};

}  // namespace engine
