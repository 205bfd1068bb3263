#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "SvgLibrary.h"

namespace bake {

/// Copies one drawing out of the library, as markup that needs nothing else.
///
/// Only the definitions that the drawing reaches come along, numbered in the order they are met. So ids of
/// different files cannot collide, and an edit elsewhere leaves the markup, and with it the cached
/// rendering, as it was. Use one extractor for one drawing.
class SvgExtractor {
public:
    explicit SvgExtractor(const SvgLibrary& library) : library_(library) {}

    std::string extractSymbol(const SvgNode& symbol);

    /// One letter in the style of `text`, with the pen at x, y.
    std::string extractLetter(const SvgNode& text, std::string_view letter, double x, double y);

private:
    using Names = std::initializer_list<std::string_view>;

    std::string finish(const SvgFile& file, const std::string& drawing);
    std::string copyElement(const SvgNode& node, const std::string& extraAttributes = {});
    std::string copyChildren(const SvgNode& node);
    std::string copyAttributes(const SvgNode& node, Names leftOut = {});
    std::string renameUrls(std::string value, const SvgNode& user);
    std::string reach(const std::string& id, const SvgNode& user);

    const SvgLibrary& library_;
    std::vector<SvgNode> reached_;
};

}  // namespace bake
