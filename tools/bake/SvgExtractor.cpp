/*
 * Writes a drawing out as text by walking its elements, and gives every reference on the way a new
 * id. The first mention of a target puts it in a list, and its place there is its number. The
 * drawing is copied first, then finish adds the style rules and works through the list until no
 * new target turns up. The list is never cleared, so a second drawing would bring along the
 * definitions of the first.
 */
#include "SvgExtractor.h"

#include <algorithm>

#include "Text.h"

namespace bake {
namespace {

// Begins with a blank, so that attributes can be strung together right after a tag name.
std::string markup(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + escapeXml(value) + "\"";
}

std::string definitionId(size_t index) {
    return "def" + std::to_string(index);
}

}  // namespace

std::string SvgExtractor::extractSymbol(const SvgNode& symbol) {
    const std::string attributes = copyAttributes(symbol, {"viewBox"});
    // A symbol is not drawn by itself, so its content goes into a plain group.
    return finish(*symbol.file, "<g" + attributes + ">" + copyChildren(symbol) + "</g>");
}

std::string SvgExtractor::extractLetter(const SvgNode& text, std::string_view letter, double x, double y) {
    const std::string place = markup("x", formatNumbers({x})) + markup("y", formatNumbers({y}));
    // The caller has already worked out the pen's position, and an anchor would shift the letter
    // away from it.
    const std::string attributes = copyAttributes(text, {"x", "y", "text-anchor", "letter-spacing"});
    return finish(*text.file, "<text" + place + attributes + ">" + escapeXml(letter) + "</text>");
}

std::string SvgExtractor::finish(const SvgFile& file, const std::string& drawing) {
    const SvgNode root{&file, file.document->RootElement()};
    // What the root element sets, such as a fill, applies to everything in the file, so it moves
    // to the outer group.
    const std::string inherited = copyAttributes(root, {"viewBox", "width", "height"});
    const std::string rules = renameUrls(library_.otherRules(file), root);
    std::string definitions;
    // Copying a definition may reach further ones.
    for (size_t index = 0; index < reached_.size(); ++index) {
        // A copy, not a reference: copying the element may add to the list and so move its
        // contents. For the same reason the loop asks for the size each time.
        const SvgNode definition = reached_[index];
        definitions += copyElement(definition, markup("id", definitionId(index)));
    }
    return "<style>" + escapeXml(rules) + "</style><g" + inherited + "><defs>" + definitions + "</defs>" +
           drawing + "</g>";
}

std::string SvgExtractor::copyElement(const SvgNode& node, const std::string& extraAttributes) {
    const std::string tag = node.element->Name();
    // Rules are added by finish, and definitions come along only when something refers to them.
    if (tag == "style" || tag == "defs") return {};
    // A statement of its own, because the operands of + may be evaluated in either order and the
    // numbering depends on which reference is met first.
    const std::string attributes = copyAttributes(node);
    return "<" + tag + extraAttributes + attributes + ">" + copyChildren(node) + "</" + tag + ">";
}

std::string SvgExtractor::copyChildren(const SvgNode& node) {
    std::string children;
    for (auto* child = node.element->FirstChild(); child; child = child->NextSibling()) {
        if (child->ToElement()) children += copyElement({node.file, child->ToElement()});
        // The parser has decoded the text, so it is escaped again. Comments are dropped.
        if (child->ToText()) children += escapeXml(child->Value());
    }
    return children;
}

std::string SvgExtractor::copyAttributes(const SvgNode& node, Names leftOut) {
    std::string style;
    // Class properties go in first, so that the element's own style, which is added behind them,
    // wins. References in them are looked up from the style element that holds the rule.
    for (const ClassProperty* property : library_.classProperties(node)) {
        style += property->name + ":" + renameUrls(property->value, property->style) + ";";
    }
    std::string copied;
    for (auto* each = node.element->FirstAttribute(); each; each = each->Next()) {
        const std::string_view name = each->Name();
        const std::string value = each->Value();
        if (name == "id" || name.starts_with("xmlns") || name.starts_with("data-") ||
            std::ranges::count(leftOut, name) > 0) {
            continue;
        }
        if (name == "style") {
            style += renameUrls(value, node);
        } else if (name == "href" || name == "xlink:href") {
            if (!value.starts_with('#')) throw BakeError(node.location(), "a reference has to start with #");
            // The xlink prefix is dropped along with the namespace declarations that it would
            // need.
            copied += markup("href", "#" + reach(value.substr(1), node));
        } else {
            // The class attribute is kept too, so the rules that finish adds can still match it.
            copied += markup(name, renameUrls(value, node));
        }
    }
    return style.empty() ? copied : copied + markup("style", style);
}

std::string SvgExtractor::renameUrls(std::string value, const SvgNode& user) {
    // In "url(#shade)" the hash is at 4 and the end at 10, so 5 characters are replaced, by "def0"
    // if this is the first target. Without a hash no end is found either, and the reference is
    // refused.
    for (size_t url = value.find("url("); url != std::string::npos; url = value.find("url(", url + 1)) {
        const size_t hash = value.find('#', url);
        const size_t end = value.find_first_of(")'\" ", hash);
        if (end == std::string::npos) throw BakeError(user.location(), "bad reference in '" + value + "'");
        const size_t length = end - hash - 1;
        value.replace(hash + 1, length, reach(value.substr(hash + 1, length), user));
    }
    return value;
}

std::string SvgExtractor::reach(const std::string& id, const SvgNode& user) {
    const SvgNode target = library_.resolve(id, user);
    // Compared by element, not by id, since two files may use the same id. A target that is not
    // found gets the index at which it is then added, so definitions that refer to each other are
    // still copied just once.
    const size_t index = std::ranges::find(reached_, target.element, &SvgNode::element) - reached_.begin();
    if (index == reached_.size()) reached_.push_back(target);
    return definitionId(index);
}

}  // namespace bake
