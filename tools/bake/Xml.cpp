/*
 * Wraps tinyxml2 so that callers get exceptions and empty strings in place of error codes and null
 * pointers. The document owns its elements, so the pointers from childElements are good only as
 * long as it lives.
 */
#include "Xml.h"

#include <algorithm>

#include "BakeError.h"
#include "Files.h"

namespace bake {

std::unique_ptr<tinyxml2::XMLDocument> loadXml(const fs::path& file) {
    const std::string text = readFile(file);
    auto document = std::make_unique<tinyxml2::XMLDocument>();
    if (document->Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        throw BakeError({file, std::max(1, document->ErrorLineNum())},
                        std::string("malformed XML: ") + document->ErrorName());
    }
    // A text with nothing but a comment parses without an error, yet has no root.
    if (!document->RootElement()) throw BakeError({file, 1}, "malformed XML: no root element");
    return document;
}

std::vector<const XmlElement*> childElements(const XmlElement& parent) {
    std::vector<const XmlElement*> children;
    for (auto* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        children.push_back(child);
    }
    return children;
}

std::string attribute(const XmlElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? value : "";
}

}  // namespace bake
