#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// With straight alpha.
struct Pixel {
    std::uint8_t red, green, blue, alpha;
};

/// Pixels in rows from the top left.
class Image {
public:
    /// All transparent.
    explicit Image(PixelSize size);
    static Image load(const std::filesystem::path& file);

    /// As a JPEG if the path ends in .jpg, else as a PNG.
    void save(const std::filesystem::path& file) const;

    /// Copies `source` to x, y and repeats its edge pixels `padding` times all round.
    void paste(const Image& source, int x, int y, int padding);

    /// Each pixel from four, their colours weighted by alpha. Both sides have to be even.
    Image halved() const;

    PixelSize size() const { return size_; }
    Pixel& at(int x, int y) { return pixels_[y * size_.width + x]; }
    const Pixel& at(int x, int y) const { return pixels_[y * size_.width + x]; }

private:
    void savePng(const std::filesystem::path& file) const;
    void saveJpeg(const std::filesystem::path& file) const;

    PixelSize size_;
    std::vector<Pixel> pixels_;
};

}  // namespace bake
