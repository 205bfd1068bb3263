/*
 * Turns SVG symbols into checked pictures and pictures into PNG files. Reading validates the
 * attributes and extracts the markup; rendering wraps that markup in a document of the wanted size
 * and hands it to rsvg-convert, unless the cache already has the result.
 */
#include "Picture.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "Process.h"
#include "SvgExtractor.h"
#include "Text.h"

namespace bake {
namespace {

/// 480 units on a screen 1080 pixels wide.
constexpr double kPixelsPerUnit = 2.25;
// Keeps a product that lands a hair above an even number from being rounded up by two more pixels.
constexpr double kRoundingSlack = 1e-6;

// Text that does not parse comes back as an empty list, so the callers' size checks reject it as
// well.
std::vector<double> readNumbers(const SvgNode& node, const char* name) {
    return parseNumbers(attribute(*node.element, name)).value_or(std::vector<double>());
}

ViewBox readViewBox(const SvgNode& symbol) {
    const std::vector<double> numbers = readNumbers(symbol, "viewBox");
    if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) {
        throw BakeError(symbol.location(), "viewBox has to be x, y and a width and height above 0");
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::vector<double> readSlice(const SvgNode& symbol, const ViewBox& box) {
    if (!symbol.element->Attribute("data-slice")) return {};
    std::vector<double> insets = readNumbers(symbol, "data-slice");
    // The size is tested first because the minimum of an empty list is undefined. Insets 0 and 2
    // share the width, 1 and 3 the height.
    if (insets.size() != 4 || std::ranges::min(insets) < 0 || insets[0] + insets[2] > box.width ||
        insets[1] + insets[3] > box.height) {
        throw BakeError(symbol.location(), "data-slice has to be four insets that fit the picture");
    }
    return insets;
}

}  // namespace

PixelSize Picture::pixels() const {
    const auto side = [this](double units) {
        // Rounds up to an even number, which Image::halved() needs: 33 units shown at 1 are 74.25
        // pixels and become 76. A tiling picture goes on to the next power of two, 128.
        const double even = 2 * std::ceil(units * kPixelsPerUnit * shown / 2 - kRoundingSlack);
        const auto length = static_cast<unsigned>(std::clamp<double>(even, 2, kMaxPixels));
        return static_cast<int>(tile ? std::bit_ceil(length) : length);
    };
    return {side(box.width), side(box.height)};
}

fs::path Picture::render(Cache& cache, PixelSize size) const {
    // This text is both the renderer's input and the cache recipe, so a change of size, box or
    // markup makes a new file. The sides are rounded separately, and without
    // preserveAspectRatio='none' the drawing could leave a thin strip empty.
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Dosis" font-weight="800")"
                            R"( preserveAspectRatio="none" width=")" +
                            std::to_string(size.width) + R"(" height=")" + std::to_string(size.height) +
                            R"(" viewBox=")" + formatNumbers({box.x, box.y, box.width, box.height}) +
                            R"(">)" + markup + "</svg>";
    return cache.fetch(svg, ".png", [&](const fs::path& target) {
        // Placed in the cache folder so that markup can name other renderings there by file name
        // alone, as the contact sheet does.
        const ScratchPath input = cache.scratch(".svg");
        writeFile(input.path(), svg);
        runProgram({"rsvg-convert", "--output", target, input.path()}, source);
    });
}

Picture readPicture(const SvgLibrary& library, const SvgNode& symbol) {
    const ViewBox box = readViewBox(symbol);
    const bool tile = symbol.element->Attribute("data-tile") != nullptr;
    if (tile && symbol.file->folder != kLooseFolder) {
        throw BakeError(symbol.location(), "only a loose picture can tile");
    }
    return {.name = attribute(*symbol.element, "id"),
            .folder = symbol.file->folder,
            .source = symbol.location(),
            .box = box,
            .markup = SvgExtractor(library).extractSymbol(symbol),
            .shown = readShownScale(symbol),
            .slice = readSlice(symbol, box),
            .tile = tile};
}

// A factor on the resolution, 1 if the attribute is absent: 40 units shown at 1.5 are 135 pixels,
// rounded to 136.
double readShownScale(const SvgNode& node) {
    if (!node.element->Attribute("data-shown")) return 1;
    const std::vector<double> numbers = readNumbers(node, "data-shown");
    if (numbers.size() != 1 || numbers[0] <= 0) {
        throw BakeError(node.location(), "data-shown has to be a number above 0");
    }
    return numbers[0];
}

}  // namespace bake
