/*
 * Holds pixels with straight alpha in one tightly packed array and moves them between files and
 * images. Loading converts whatever SDL_image reads to RGBA; saving goes through libpng or, for
 * JPEG, SDL_image. Pasting and halving work directly on the rows, and leave it to the caller to
 * give coordinates and sizes that fit.
 */
#include "Image.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "BakeError.h"

namespace bake {
namespace {

constexpr int kJpegQuality = 90;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Left to itself SDL_image starts a codec on first use, which is not safe from several threads.
void startCodecs() {
    // A local static is initialised once even if several threads arrive together, and the others
    // wait until it is done.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// Colours are weighted by alpha so that the hidden colour of transparent pixels does not bleed
// into edges. One opaque red pixel and three transparent ones give full red, 255, with alpha (255
// + 2) / 4 = 64.
Pixel average(const std::array<Pixel, 4>& pixels) {
    int red = 0, green = 0, blue = 0, alpha = 0;
    for (const Pixel& pixel : pixels) {
        red += pixel.red * pixel.alpha;
        green += pixel.green * pixel.alpha;
        blue += pixel.blue * pixel.alpha;
        alpha += pixel.alpha;
    }
    // Four transparent pixels have no weight to divide by.
    if (alpha == 0) return {};
    const auto divide = [](int sum, int weight) {
        return static_cast<std::uint8_t>((sum + weight / 2) / weight);
    };
    return {divide(red, alpha), divide(green, alpha), divide(blue, alpha), divide(alpha, 4)};
}

}  // namespace

Image::Image(PixelSize size) : size_(size), pixels_(static_cast<size_t>(size.width) * size.height) {}

Image Image::load(const std::filesystem::path& file) {
    startCodecs();
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    // A failed load is passed on as null, so one check covers both steps.
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) throw BakeError("cannot read " + file.string() + ": " + SDL_GetError());
    Image image({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because SDL may pad its rows: the pitch can be more than four bytes
        // times the width. RGBA32 has the byte order of Pixel on every platform.
        std::memcpy(&image.at(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    rgba->w * sizeof(Pixel));
    }
    return image;
}

void Image::save(const std::filesystem::path& file) const {
    if (file.extension() == ".jpg") {
        saveJpeg(file);
    } else {
        savePng(file);
    }
}

// Through libpng itself, because SDL_image cannot trade size for speed and a full sheet takes it seconds.
void Image::savePng(const std::filesystem::path& file) const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = size_.width;
    png.height = size_.height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&png, file.c_str(), 0, pixels_.data(), 0, nullptr)) {
        throw BakeError("cannot write " + file.string() + ": " + png.message);
    }
}

void Image::saveJpeg(const std::filesystem::path& file) const {
    startCodecs();
    // JPEG has no alpha, so each colour is blended with black: 200 at alpha 128 becomes 100. The
    // surface only borrows this buffer, which therefore has to outlive it.
    std::vector<std::uint8_t> overBlack;
    overBlack.reserve(pixels_.size() * 3);
    for (const Pixel& pixel : pixels_) {
        for (const int channel : {pixel.red, pixel.green, pixel.blue})
            overBlack.push_back(channel * pixel.alpha / 255);
    }
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(overBlack.data(), size_.width, size_.height, 24,
                                                             size_.width * 3, SDL_PIXELFORMAT_RGB24),
                          SDL_FreeSurface);
    if (!surface || IMG_SaveJPG(surface.get(), file.c_str(), kJpegQuality) != 0) {
        throw BakeError("cannot write " + file.string() + ": " + SDL_GetError());
    }
}

void Image::paste(const Image& source, int x, int y, int padding) {
    const auto [width, height] = source.size();
    // With a padding of 2 and a height of 10, the rows run from -2 to 11; the first two repeat row
    // 0 and the last two row 9. The target needs that much room around x, y, and the source at
    // least one pixel.
    for (int row = -padding; row < height + padding; ++row) {
        const Pixel* from = &source.at(0, std::clamp(row, 0, height - 1));
        Pixel* to = &at(x - padding, y + row);
        to = std::fill_n(to, padding, from[0]);
        to = std::copy_n(from, width, to);
        std::fill_n(to, padding, from[width - 1]);
    }
}

Image Image::halved() const {
    Image half({size_.width / 2, size_.height / 2});
    for (int y = 0; y < size_.height; y += 2) {
        for (int x = 0; x < size_.width; x += 2) {
            // Reads one pixel to the right and one below, which is why both sides have to be even.
            half.at(x / 2, y / 2) = average({at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)});
        }
    }
    return half;
}

}  // namespace bake
