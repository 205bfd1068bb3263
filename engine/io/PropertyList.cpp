/*
 * Flattens an XML property list into a map from key paths to text. The reader finds the top
 * dictionary, and readDictionary then walks it, calling itself for inner ones with a longer
 * prefix.
 */
#include "engine/io/PropertyList.h"

#include <tinyxml2.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// GetText gives null for an element without text, and a string cannot be built from null.
std::string textOf(const tinyxml2::XMLElement& element) {
    return element.GetText() ? element.GetText() : "";
}

// Keys and values are siblings, each value right after its key. A key "a" in a dictionary "frames"
// is stored as "frames/a"; a repeated path keeps its last value.
void readDictionary(const tinyxml2::XMLElement& dictionary, const std::string& prefix, PropertyList& into) {
    for (const auto* key = dictionary.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        if (!value) return;
        if (std::string_view(value->Name()) == "dict") {
            readDictionary(*value, prefix + textOf(*key) + '/', into);
        } else {
            into[prefix + textOf(*key)] = textOf(*value);
        }
    }
}

}  // namespace

std::optional<PropertyList> readPropertyList(std::string_view file) {
    const auto text = files().read(file);
    if (!text) {
        logBadAsset(file, "the file is missing");
        return std::nullopt;
    }
    tinyxml2::XMLDocument document;
    document.Parse(text->data(), text->size());
    // The handle passes a null along, so a missing element at either level ends as a null
    // dictionary.
    const auto* dictionary =
        tinyxml2::XMLConstHandle(document).FirstChildElement("plist").FirstChildElement("dict").ToElement();
    if (document.Error() || !dictionary) {
        logBadAsset(file, "the file is not a property list");
        return std::nullopt;
    }
    PropertyList values;
    readDictionary(*dictionary, "", values);
    return values;
}

}  // namespace engine
