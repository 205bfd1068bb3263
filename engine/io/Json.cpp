/*
 * Parses JSON assets and hands out their fields as typed values. A root from readJsonAsset is
 * wrapped in JsonFields, whose getters look a key up through take, which notes it as asked for and
 * checks its kind before the value is converted. A missing or unfit value gives the fallback, so
 * loading goes on. The wrapper holds only a reference to the object and a view of the file name,
 * so both have to outlive it.
 */
#include "engine/io/Json.h"

#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// The list and object getters return references, so what they return for an absent key has to
// outlive the call.
const Json kEmptyList = Json::array();
const Json kEmptyObject = Json::object();

bool isFlag(const Json& value) {
    return value.is_boolean();
}

bool isText(const Json& value) {
    return value.is_string() || value.is_number();
}

bool isColor(const Json& value) {
    return value.is_string() && parseColor(value.get<std::string>());
}

bool isList(const Json& value) {
    return value.is_array();
}

bool isObject(const Json& value) {
    return value.is_object();
}

// A value such as 3e9 is refused here and the fallback used, because converting it to an int would
// overflow.
bool isNumber(const Json& value) {
    constexpr double kLargest = 1e9;  // Fits an int.
    return value.is_number() && std::abs(value.get<double>()) <= kLargest;
}

bool isNumbers(const Json& value) {
    return value.is_array() && std::all_of(value.begin(), value.end(), isNumber);
}

/// Those who read the files recurse, so a file must not be able to use up the stack.
bool nestsTooDeep(const Json& value, int depth = 0) {
    constexpr int kDeepest = 100;
    const auto isTooDeep = [depth](const Json& part) { return nestsTooDeep(part, depth + 1); };
    // The depth is tested before the parts are visited, so this check stops its own recursion too.
    // The root has depth 0; a list or object at depth 101 is refused.
    return value.is_structured() && (depth > kDeepest || std::any_of(value.begin(), value.end(), isTooDeep));
}

}  // namespace

std::optional<Json> readJsonAsset(std::string_view file) {
    const auto text = files().read(file);
    if (!text) {
        logBadAsset(file, "the file is missing");
        return std::nullopt;
    }
    // With exceptions off, broken text gives a discarded value, which is no object, so the test
    // below catches it as well.
    Json root = Json::parse(*text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (!root.is_object() || nestsTooDeep(root)) {
        logBadAsset(file, root.is_object() ? "the file nests too deep" : "the file is not a JSON object");
        return std::nullopt;
    }
    return root;
}

JsonFields::JsonFields(const Json& object, std::string_view file)
    : object_(object.is_object() ? object : kEmptyObject), file_(file) {
    if (!object.is_object()) complain("an object was expected");
}

const Json* JsonFields::take(const char* key, bool (*fits)(const Json&), const char* expected) {
    const auto found = object_.find(key);
    if (found == object_.end()) return nullptr;
    // The view is of the key stored in the object, not of the caller's string, which may be gone
    // sooner. It is noted before the kind is checked, so a misfit is not also reported as unknown.
    taken_.insert(found.key());
    if (fits(*found)) return &*found;
    complain(format("\"%s\" has to be %s", key, expected));
    return nullptr;
}

float JsonFields::number(const char* key, float fallback) {
    const Json* value = take(key, isNumber, "a number");
    return value ? value->get<float>() : fallback;
}

// A fraction is cut off: 2.7 gives 2.
int JsonFields::integer(const char* key, int fallback) {
    const Json* value = take(key, isNumber, "a number");
    return value ? value->get<int>() : fallback;
}

bool JsonFields::flag(const char* key, bool fallback) {
    const Json* value = take(key, isFlag, "true or false");
    return value ? value->get<bool>() : fallback;
}

std::string JsonFields::text(const char* key, const std::string& fallback) {
    const Json* value = take(key, isText, "a text");
    if (!value) return fallback;
    return value->is_string() ? value->get<std::string>() : value->dump();
}

Color JsonFields::color(const char* key, Color fallback) {
    const Json* value = take(key, isColor, "a colour");
    return value ? parseColor(value->get<std::string>()).value_or(fallback) : fallback;
}

std::vector<float> JsonFields::numbers(const char* key, std::size_t count) {
    const Json* value = take(key, isNumbers, "a list of numbers");
    if (!value) return {};
    if (value->size() == count) return value->get<std::vector<float>>();
    complain(format("\"%s\" needs %zu numbers", key, count));
    return {};
}

Vec2 JsonFields::pair(const char* key, Vec2 fallback) {
    // Looked up without take, which would log a lone number as a wrong list. A value of 2 gives
    // {2, 2}.
    if (const auto found = object_.find(key); found != object_.end() && found->is_number()) {
        const float both = number(key, fallback.x);
        return {both, both};
    }
    const std::vector<float> values = numbers(key, 2);
    return values.empty() ? fallback : Vec2{values[0], values[1]};
}

Size JsonFields::size(const char* key, Size fallback) {
    const Vec2 value = pair(key, {fallback.width, fallback.height});
    return {value.x, value.y};
}

const Json& JsonFields::list(const char* key) {
    const Json* value = take(key, isList, "a list");
    return value ? *value : kEmptyList;
}

const Json& JsonFields::object(const char* key) {
    const Json* value = take(key, isObject, "an object");
    return value ? *value : kEmptyObject;
}

void JsonFields::complain(const std::string& problem) const {
    logBadAsset(file_, problem);
}

// Call it after the last getter, or keys still to be read are logged. Asking with has() does not
// count as reading.
void JsonFields::complainAboutTheRest() const {
    for (const auto& field : object_.items()) {
        if (!taken_.contains(field.key())) complain("unknown key \"" + field.key() + '"');
    }
}

}  // namespace engine
