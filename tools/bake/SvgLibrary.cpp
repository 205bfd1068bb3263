/*
 * Loads all drawings when it is constructed and answers questions about them afterwards. Each file
 * is parsed, its ids are indexed and its style sheets split into properties of plain classes and
 * all other rules. Pictures and fonts are picked from the top level and can be referred to from
 * everywhere, as can everything in the common folder. Nodes point at their file and element, so a
 * loaded file must not move.
 */
#include "SvgLibrary.h"

#include <algorithm>

#include "Text.h"

namespace bake {
namespace {

using Declarations = std::vector<std::pair<std::string, std::string>>;

Declarations parseDeclarations(std::string_view text) {
    Declarations declarations;
    for (const std::string& piece : split(text, ";")) {
        // Only the first colon divides, so a value may contain more of them. Pieces without a
        // colon, such as a blank one at the end, are passed over.
        if (const size_t colon = piece.find(':'); colon != std::string::npos) {
            declarations.emplace_back(trim(piece.substr(0, colon)), trim(piece.substr(colon + 1)));
        }
    }
    return declarations;
}

std::string withoutComments(std::string css) {
    for (size_t start = css.find("/*"); start != std::string::npos; start = css.find("/*", start)) {
        const size_t end = css.find("*/", start + 2);
        css.erase(start, end == std::string::npos ? end : end + 2 - start);
    }
    return css;
}

bool isClassSelector(const std::string& selector) {
    // ".big" is a plain class, but ".big.red" and ".big:hover" are not. The search starts at 1 to
    // skip the leading dot.
    return selector.starts_with('.') && selector.find_first_of(" .>+~:[#", 1) == std::string::npos;
}

void readStyle(SvgFile& file, const SvgNode& style) {
    // An empty style element has no text, which comes as null.
    const char* css = style.element->GetText();
    for (const std::string& rule : split(withoutComments(css ? css : ""), "}")) {
        const size_t brace = rule.find('{');
        if (brace == std::string::npos) throw BakeError(style.location(), "bad style rule '" + rule + "'");
        for (const std::string& selector : split(rule.substr(0, brace), ",")) {
            if (!isClassSelector(selector)) {
                // Splitting took the closing brace away, so it is put back. From ".a, g.b { fill:
                // red }" the first selector becomes a class property, and the second is kept here
                // with a copy of the body.
                file.otherRules += selector + rule.substr(brace) + "}";
                continue;
            }
            for (const auto& [name, value] : parseDeclarations(rule.substr(brace + 1))) {
                // The style element is kept with the property, because references in the value are
                // looked up from there.
                file.classProperties.push_back({selector.substr(1), name, value, style});
            }
        }
    }
}

void addId(std::map<std::string, SvgNode>& ids, const std::string& id, const SvgNode& node) {
    // The map keeps the first entry when the id is taken, so the message can point to it.
    if (const auto [first, isNew] = ids.emplace(id, node); !isNew) {
        throw BakeError(node.location(),
                        "'" + id + "' is already defined at " + first->second.location().text());
    }
}

void indexElement(SvgFile& file, const XmlElement& element) {
    const SvgNode node{&file, &element};
    if (const char* id = element.Attribute("id")) addId(file.ids, id, node);
    if (std::string_view(element.Name()) == "style") readStyle(file, node);
    // Goes through the whole tree, so ids and style elements are found at any depth.
    for (const XmlElement* child : childElements(element)) indexElement(file, *child);
}

}  // namespace

Location SvgNode::location() const {
    return {file->path, element->GetLineNum()};
}

SvgLibrary::SvgLibrary(const fs::path& artFolder) {
    for (const fs::path& path : listFiles(artFolder)) {
        if (path.extension() != ".svg") continue;
        const fs::path relative = path.lexically_relative(artFolder);
        if (!relative.has_parent_path()) throw BakeError({path}, "art belongs in the folder of a sheet");
        // The first part of the path is the folder: "ui/icons/a.svg" belongs to "ui".
        load(path, relative.begin()->string());
    }
}

void SvgLibrary::load(const fs::path& path, const std::string& folder) {
    // The file is put in its final place before it is indexed, because every node made from here
    // on holds its address.
    SvgFile& file = files_.emplace_back(SvgFile{path, folder, loadXml(path), {}, {}, {}});
    const XmlElement& root = *file.document->RootElement();
    indexElement(file, root);
    for (const XmlElement* child : childElements(root)) addTopLevel({&file, child});
    if (folder == kCommonFolder) {
        commonFiles_.push_back(&file);
        // All ids of common files share one scope with the pictures and fonts, so any clash
        // between them is an error.
        for (const auto& [id, node] : file.ids) addId(shared_, id, node);
    }
}

void SvgLibrary::addTopLevel(const SvgNode& node) {
    const std::string_view tag = node.element->Name();
    const std::string id = attribute(*node.element, "id");
    const bool isPicture = tag == "symbol" && (id.ends_with(".png") || id.ends_with(".jpg"));
    const bool isFont = tag == "text" && id.ends_with(".fnt");
    // Other top-level elements need no entry, as resolve finds them among the ids of their own
    // file.
    if (!isPicture && !isFont) return;
    if (node.file->folder == kCommonFolder) {
        throw BakeError(node.location(), id + " belongs in the folder of a sheet");
    }
    addId(shared_, id, node);
    (isPicture ? pictures_ : fonts_).push_back(node);
}

SvgNode SvgLibrary::resolve(const std::string& id, const SvgNode& user) const {
    // The user's own file comes first, so its ids hide shared ones of the same name.
    for (const auto* scope : {&user.file->ids, &shared_}) {
        if (const auto found = scope->find(id); found != scope->end()) return found->second;
    }
    throw BakeError(user.location(), "unknown reference #" + id);
}

std::vector<const SvgFile*> SvgLibrary::styleSources(const SvgFile& file) const {
    // Common files come first, so that the file's own rules follow and win. A common file is in
    // this list already and must not be added twice.
    std::vector<const SvgFile*> sources = commonFiles_;
    if (file.folder != kCommonFolder) sources.push_back(&file);
    return sources;
}

std::vector<const ClassProperty*> SvgLibrary::classProperties(const SvgNode& node) const {
    std::vector<const ClassProperty*> properties;
    const std::vector<std::string> classes = split(attribute(*node.element, "class"));
    if (classes.empty()) return properties;
    for (const SvgFile* source : styleSources(*node.file)) {
        for (const ClassProperty& property : source->classProperties) {
            // In CSS a class would override an attribute. Here the attribute wins, so a class
            // property of that name is left out. The order is that of the rules, not of the names
            // in the class attribute.
            if (std::ranges::count(classes, property.className) > 0 &&
                !node.element->Attribute(property.name.c_str())) {
                properties.push_back(&property);
            }
        }
    }
    return properties;
}

// Later sources overwrite earlier ones: the attribute, then the classes, then the element's own
// style. Nothing is inherited from parents, and an empty result means that the property was not
// found.
std::string SvgLibrary::property(const SvgNode& node, const std::string& name) const {
    std::string found = attribute(*node.element, name.c_str());
    for (const ClassProperty* property : classProperties(node)) {
        if (property->name == name) found = property->value;
    }
    for (const auto& [key, value] : parseDeclarations(attribute(*node.element, "style"))) {
        if (key == name) found = value;
    }
    return found;
}

std::string SvgLibrary::otherRules(const SvgFile& file) const {
    std::string rules;
    for (const SvgFile* source : styleSources(file)) rules += source->otherRules;
    return rules;
}

}  // namespace bake
