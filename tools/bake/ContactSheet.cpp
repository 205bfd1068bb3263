/*
 * Renders the chosen pictures and lays them out on one page, which is itself an SVG picture
 * rendered through the same cache. Tiles are collected first, then rendered in parallel, then
 * arranged in rows, and last written as markup that refers to their renderings by file name. The
 * tiles carry the state from step to step.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "Art.h"
#include "Jobs.h"
#include "Text.h"

namespace bake {
namespace {

constexpr int kPageWidth = 1600;
constexpr int kGap = 12;
constexpr int kLabelLine = 15;
constexpr int kLetterWidth = 7;
/// A picture that would be larger is scaled down to this.
constexpr double kLongestSide = kPageWidth - 2 * kGap;

// Starts with a picture and its size; a job fills in the rendering and arrange() the position. The
// picture belongs to the Art that was read, which has to outlive the tile.
struct Tile {
    const Picture* picture;
    PixelSize size;
    int x = 0;
    int y = 0;
    fs::path rendering = {};
};

bool isWanted(const Picture& picture, const Folders& folders, const std::vector<std::string>& matches) {
    const std::string file = picture.source.file.lexically_relative(folders.project).string();
    return matches.empty() || std::ranges::any_of(matches, [&](const std::string& piece) {
               return picture.name.find(piece) != std::string::npos || file.find(piece) != std::string::npos;
           });
}

PixelSize tileSize(const ViewBox& box, double scale) {
    // Both sides share the reduced scale, so the shape is kept: a box of 1000 x 500 at scale 2 is
    // held to 1.576 and becomes 1576 x 788.
    scale = std::min(scale, kLongestSide / std::max(box.width, box.height));
    const auto side = [scale](double units) {
        return std::max(1, static_cast<int>(std::round(units * scale)));
    };
    return {side(box.width), side(box.height)};
}

/// Sets the tiles in rows and returns the size of the page.
PixelSize arrange(std::vector<Tile>& tiles) {
    PixelSize page;
    int x = kGap;
    int y = kGap;
    for (Tile& tile : tiles) {
        // The label's width is only estimated from its length, so a picture 40 pixels wide with a
        // name of 20 letters takes up 140.
        const int width =
            std::max(tile.size.width, kLetterWidth * static_cast<int>(tile.picture->name.size()));
        // The page height so far already includes the labels and the gap below the tallest tile,
        // so the next row starts there. The max keeps the top gap when the very first tile wraps
        // and the height is still 0.
        if (x + width + kGap > kPageWidth) {
            x = kGap;
            y = std::max(y, page.height);
        }
        tile.x = x;
        tile.y = y;
        x += width + kGap;
        // Here x already includes the gap on the right. A single tile of 100 x 50 with a short
        // name gives a page of 124 x 104.
        page = {std::max(page.width, x), std::max(page.height, y + tile.size.height + 2 * kLabelLine + kGap)};
    }
    return page;
}

/// The renderer reads only files beside its input, which lies in the cache as the renderings do.
std::string drawTile(const Tile& tile) {
    const auto [width, height] = tile.size;
    const ViewBox& box = tile.picture->box;
    std::ostringstream out;
    out << "<g transform='translate(" << tile.x << ' ' << tile.y << ")'>"
        << "<rect x='-.5' y='-.5' width='" << width + 1 << "' height='" << height + 1
        << "' fill='none' stroke='#8886'/>"
        << "<image width='" << width << "' height='" << height << "' href='"
        << tile.rendering.filename().string() << "'/>"
        << "<g font-size='14' font-weight='600' fill='#fff' stroke='#000a' stroke-width='2' "
           "paint-order='stroke'>"
        << "<text y='" << height + kLabelLine << "'>" << escapeXml(tile.picture->name) << "</text>"
        << "<text y='" << height + 2 * kLabelLine << "'>" << box.width << " x " << box.height
        << "</text></g></g>";
    return out.str();
}

}  // namespace

void writeContactSheet(const Folders& folders, const ContactSheetOptions& options) {
    const Art art = readArt(folders.project);
    std::vector<Tile> tiles;
    for (const Picture& picture : art.pictures) {
        if (isWanted(picture, folders, options.matches))
            tiles.push_back({&picture, tileSize(picture.box, options.scale)});
    }
    if (tiles.empty()) throw BakeError("no picture matches");

    Cache cache(folders.cache);
    std::vector<Job> jobs;
    // Each job writes only to its own tile, so no lock is needed. The jobs hold references into
    // the vector, which must not grow until they have run.
    for (Tile& tile : tiles)
        jobs.emplace_back([&] { tile.rendering = tile.picture->render(cache, tile.size); });
    runJobs(jobs);

    const PixelSize size = arrange(tiles);
    Picture page{
        .name = {},
        .folder = {},
        .source = {options.file},
        .box = {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)},
        .markup = "<rect width='100%' height='100%' fill=\"" + escapeXml(options.background) + "\"/>"};
    // The background comes first in the markup, so the tiles are painted over it.
    for (const Tile& tile : tiles) page.markup += drawTile(tile);
    writeFile(options.file, readFile(page.render(cache, size)));
}

}  // namespace bake
