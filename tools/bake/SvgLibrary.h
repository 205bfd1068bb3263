#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "BakeError.h"
#include "Files.h"
#include "Xml.h"

namespace bake {

/// The art folder whose ids and styles every file may use.
inline constexpr std::string_view kCommonFolder = "common";

struct SvgFile;

/// An element and the file in whose terms its references and classes are read.
struct SvgNode {
    const SvgFile* file;
    const XmlElement* element;

    Location location() const;
};

/// One declaration of a `.class { ... }` rule.
struct ClassProperty {
    std::string className;
    std::string name;
    std::string value;
    SvgNode style;
};

struct SvgFile {
    fs::path path;
    std::string folder;  ///< Its folder directly below art/.
    std::unique_ptr<tinyxml2::XMLDocument> document;
    std::map<std::string, SvgNode> ids;
    std::vector<ClassProperty> classProperties;
    std::string otherRules;  ///< The style rules with any other kind of selector.
};

/// All the SVG sources, parsed, and the rules by which they see each other.
class SvgLibrary {
public:
    explicit SvgLibrary(const fs::path& artFolder);

    /// The top-level symbols that are pictures and texts that are bitmap fonts, in file order.
    const std::vector<SvgNode>& pictures() const { return pictures_; }
    const std::vector<SvgNode>& fonts() const { return fonts_; }

    /// What `#id` means where `user` stands: an id of its file, a common one or a picture.
    SvgNode resolve(const std::string& id, const SvgNode& user) const;

    /// What a node's classes give it, weakest first, less the properties that it has as attributes.
    std::vector<const ClassProperty*> classProperties(const SvgNode& node) const;

    /// A property as the node's own style, attributes or classes set it; empty if they do not.
    std::string property(const SvgNode& node, const std::string& name) const;

    /// The common rules and those of the file that are left to the renderer.
    std::string otherRules(const SvgFile& file) const;

private:
    void load(const fs::path& path, const std::string& folder);
    void addTopLevel(const SvgNode& node);
    std::vector<const SvgFile*> styleSources(const SvgFile& file) const;

    std::deque<SvgFile> files_;
    std::vector<const SvgFile*> commonFiles_;
    std::map<std::string, SvgNode> shared_;
    std::vector<SvgNode> pictures_;
    std::vector<SvgNode> fonts_;
};

}  // namespace bake
