/*
 * Packs pictures into one texture by trying widths from the largest texture side down in even
 * steps and keeping the cheapest result. Each try pads the cells, lets stb_rect_pack place them
 * and cuts the sheet down to what they cover. If no width works, the error tells how full the
 * sheet is. The finished sheet can describe itself as a property list.
 */
#include "Sheet.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <optional>

#include "Text.h"

namespace bake {
namespace {

/// The widths tried are this far apart.
constexpr int kWidthStep = 32;

int area(PixelSize size) {
    return size.width * size.height;
}

/// Among sheets of nearly the same area the squarer one wins.
int cost(const Sheet& sheet) {
    // 512 by 512 costs 262144 + 16384 = 278528, while 1024 by 256 has the same area but costs
    // 262144 + 32768 = 294912.
    return area(sheet.size) + kWidthStep * std::max(sheet.size.width, sheet.size.height);
}

/// All sides are even, so all places are.
std::optional<Sheet> packWithin(const std::vector<const Picture*>& pictures, int width) {
    std::vector<stbrp_rect> cells;
    for (const Picture* picture : pictures) {
        stbrp_rect& cell = cells.emplace_back();
        // Padding goes on both sides: a picture 60 pixels wide takes a cell of 64.
        cell.w = picture->pixels().width + 2 * kFramePadding;
        cell.h = picture->pixels().height + 2 * kFramePadding;
    }
    // With a node for each pixel of width the packer never has to round widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context packer;
    stbrp_init_target(&packer, width, kMaxPixels, nodes.data(), width);
    if (!stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()))) return std::nullopt;

    Sheet sheet;
    // The packer hands the cells back in the order they came in, so an index still finds its
    // picture.
    for (size_t index = 0; index < cells.size(); ++index) {
        const stbrp_rect& cell = cells[index];
        // A frame's place is that of the picture itself, inside the padding: a cell at 64 gives
        // 66.
        sheet.frames.push_back({pictures[index], cell.x + kFramePadding, cell.y + kFramePadding});
        sheet.size = {std::max(sheet.size.width, cell.x + cell.w),
                      std::max(sheet.size.height, cell.y + cell.h)};
    }
    if (sheet.size.height > kMaxPixels) return std::nullopt;
    return sheet;
}

BakeError overfull(const std::vector<const Picture*>& pictures) {
    // The sum is multiplied by 100 below, which would overflow an int from about 21.5 million
    // pixels on. A full texture has 16777216.
    long long total = 0;
    for (const Picture* picture : pictures) total += area(picture->pixels());
    const Picture* largest =
        std::ranges::max(pictures, {}, [](const Picture* each) { return area(each->pixels()); });
    // Padding and gaps are not counted, so the share can be below 100 % though nothing fits.
    return {largest->source, "sheet " + largest->folder + " is overfull: its pictures alone take " +
                                 std::to_string(total * 100 / area({kMaxPixels, kMaxPixels})) +
                                 " % of the largest texture, and " + largest->name + " takes most"};
}

std::string entry(const std::string& key, const std::string& value) {
    return "<key>" + escapeXml(key) + "</key><string>" + escapeXml(value) + "</string>\n";
}

std::string formatPair(int first, int second) {
    return std::to_string(first) + " " + std::to_string(second);
}

}  // namespace

std::string Sheet::describe(const std::string& texture) const {
    std::string plist = "<plist><dict>\n" + entry("texture", texture) +
                        entry("pixels", formatPair(size.width, size.height)) + "<key>frames</key><dict>\n";
    for (const auto& [picture, x, y] : frames) {
        // A frame's value is its place, its size in pixels and its size in design units, six
        // numbers in all. A sliced picture has its four insets after them.
        std::vector<double> units = {picture->box.width, picture->box.height};
        for (const double inset : picture->slice) units.push_back(inset);
        const auto [width, height] = picture->pixels();
        plist += entry(picture->name,
                       formatPair(x, y) + " " + formatPair(width, height) + " " + formatNumbers(units));
    }
    return plist + "</dict>\n</dict></plist>\n";
}

Sheet packSheet(const std::vector<const Picture*>& pictures) {
    std::optional<Sheet> best;
    for (int width = kMaxPixels; width > 0; width -= kWidthStep) {
        std::optional<Sheet> sheet = packWithin(pictures, width);
        // Only a lower cost replaces the best, so of two equal sheets the one tried at the greater
        // width stays.
        if (sheet && (!best || cost(*sheet) < cost(*best))) best = std::move(sheet);
    }
    if (!best) throw overfull(pictures);
    return *best;
}

}  // namespace bake
