#pragma once

#include <tinyxml2.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bake {

using XmlElement = tinyxml2::XMLElement;

/// A well-formed document that has a root element.
std::unique_ptr<tinyxml2::XMLDocument> loadXml(const std::filesystem::path& file);

std::vector<const XmlElement*> childElements(const XmlElement& parent);

/// Empty if the element has no such attribute.
std::string attribute(const XmlElement& element, const char* name);

}  // namespace bake
