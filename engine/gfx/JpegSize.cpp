#include "engine/gfx/JpegSize.h"

#include <cstdint>

namespace engine {
namespace {

constexpr std::uint8_t kMarker = 0xff;
constexpr std::uint8_t kStartOfImage = 0xd8;
constexpr std::uint8_t kEndOfImage = 0xd9;
constexpr std::uint8_t kStartOfScan = 0xda;
/// The length, precision, height, width and number of components.
constexpr unsigned kShortestFrameHeader = 8;

/// Frame headers are C0 to CF, but for C4, C8 and CC, which are other things.
bool isFrameHeader(std::uint8_t code) {
    return code >= 0xc0 && code <= 0xcf && code != 0xc4 && code != 0xc8 && code != 0xcc;
}

/// The restart markers and TEM stand alone: no length follows them.
bool standsAlone(std::uint8_t code) {
    return code == 0x01 || (code >= 0xd0 && code <= 0xd7);
}

}  // namespace

std::optional<std::pair<unsigned, unsigned>> jpegSize(std::string_view jpeg) {
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(jpeg[at]); };
    const auto number = [&](std::size_t at) { return unsigned{byte(at)} << 8 | byte(at + 1); };
    if (jpeg.size() < 2 || byte(0) != kMarker || byte(1) != kStartOfImage) return std::nullopt;
    for (std::size_t at = 2;;) {
        // Any number of fill bytes may come before a marker's code.
        if (at >= jpeg.size() || byte(at) != kMarker) return std::nullopt;
        while (at < jpeg.size() && byte(at) == kMarker) ++at;
        if (at >= jpeg.size()) return std::nullopt;
        const std::uint8_t code = byte(at++);
        if (standsAlone(code)) continue;
        // A zero is a stuffed byte of the pixels; a second start, an end or a scan means no frame came first.
        if (code == 0 || code == kStartOfImage || code == kEndOfImage || code == kStartOfScan)
            return std::nullopt;
        if (at + 2 > jpeg.size()) return std::nullopt;
        const unsigned length = number(at);
        if (length < 2 || at + length > jpeg.size()) return std::nullopt;
        if (isFrameHeader(code)) {
            if (length < kShortestFrameHeader) return std::nullopt;
            const unsigned height = number(at + 3);
            const unsigned width = number(at + 5);
            if (width == 0 || height == 0) return std::nullopt;
            return std::pair{width, height};
        }
        at += length;
    }
}

}  // namespace engine
