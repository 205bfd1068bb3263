/*
 * Feeds jpegSize with small JPEG files put together byte by byte and compares the size it finds.
 * The helpers build markers, segments and frame headers, which the cases join into whole, unusual
 * or damaged files. None of the files holds a real picture, since what is tested is the walk from
 * marker to marker, not decoding. A second test runs through the codes that mark a frame header.
 */
#include "engine/gfx/JpegSize.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Found = std::optional<std::pair<unsigned, unsigned>>;

const std::string kStart("\xff\xd8", 2);

// High byte first, as JPEG stores its numbers: 480 becomes 01 e0.
std::string twoBytes(unsigned number) {
    return {static_cast<char>(number >> 8), static_cast<char>(number & 0xff)};
}

/// A marker with its length and what follows.
std::string segment(unsigned char code, const std::string& body) {
    // The length counts its own two bytes but not the marker, so an empty body gives 2 and the
    // longest possible one, 65533 bytes, gives 65535.
    return std::string{'\xff', static_cast<char>(code)} + twoBytes(body.size() + 2) + body;
}

std::string frameHeader(unsigned char code, unsigned width, unsigned height) {
    // Height comes before width. The body is 9 bytes long, so the length field reads 11.
    return segment(code, "\x08" + twoBytes(height) + twoBytes(width) + std::string("\x01\x01\x11\x00", 4));
}

// The size is passed along because the literal holds zero bytes, at which it would otherwise end.
const std::string kJfif = segment(0xe0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
const std::string kFrame = frameHeader(0xc0, 640, 480);
// After the scan's own segment come two bytes of pixel data, which have no length of their own,
// and the end marker.
const std::string kScan = segment(0xda, std::string("\x01\x01\x00\x00\x3f\x00", 6)) + "\x12\x34\xff\xd9";

TEST(JpegSize, WalksTheMarkersToTheFrameHeader) {
    struct Case {
        const char* what;
        std::string jpeg;
        Found size;
    };
    const Found vga = std::pair{640u, 480u};
    // Cutting kFrame to 7 bytes leaves ff c0 00 0b 08 01 e0, so the height is there but the width
    // is not. The length that runs past the end is 0x1000, which claims 4096 bytes where only a
    // few follow.
    const std::vector<Case> cases = {
        {"plain", kStart + kJfif + kFrame + kScan, vga},
        {"a fill byte before the frame header", kStart + kJfif + "\xff" + kFrame + kScan, vga},
        {"fill bytes before every marker", kStart + "\xff\xff\xff" + kJfif + "\xff\xff" + kFrame, vga},
        {"comment and application segments, empty to longest",
         kStart + segment(0xfe, "") + segment(0xe1, "x") + segment(0xed, std::string(300, 'a')) +
             segment(0xe2, std::string(65533, '\xff')) + kFrame,
         vga},
        {"a segment that holds the bytes of a frame header",
         kStart + segment(0xfe, frameHeader(0xc0, 9000, 9000)) + kFrame, vga},
        {"tables whose codes lie among the frame headers'",
         kStart + segment(0xc4, std::string(20, '\x50')) + segment(0xc8, std::string(8, '\x50')) +
             segment(0xcc, std::string(8, '\x50')) + segment(0xdb, std::string(65, '\x50')) + kFrame,
         vga},
        {"markers that stand alone", kStart + "\xff\xd0\xff\xd7\xff\x01" + kFrame, vga},
        {"the largest size", kStart + frameHeader(0xc2, 65535, 65535), std::pair{65535u, 65535u}},

        {"nothing", "", std::nullopt},
        {"only the start", kStart, std::nullopt},
        {"not a JPEG", "\x89PNG\r\n\x1a\n" + kFrame, std::nullopt},
        {"cut inside the frame header", kStart + kJfif + kFrame.substr(0, 7), std::nullopt},
        {"cut inside a length", kStart + kJfif.substr(0, 3), std::nullopt},
        {"cut after fill bytes", kStart + kJfif + "\xff\xff", std::nullopt},
        {"a length that runs past the end", kStart + std::string("\xff\xe0\x10\x00JFIF", 8) + kFrame,
         std::nullopt},
        {"a length too short to count itself", kStart + std::string("\xff\xe0\x00\x01", 4) + kFrame,
         std::nullopt},
        {"a frame header too short for a size", kStart + segment(0xc0, "\x08\x01\xe0"), std::nullopt},
        {"a stray byte before a marker", kStart + kJfif + "!" + kFrame, std::nullopt},
        {"a stuffed zero where a marker belongs", kStart + std::string("\xff\x00", 2) + kFrame, std::nullopt},
        {"the end before any frame", kStart + kJfif + "\xff\xd9" + kFrame, std::nullopt},
        {"a scan before any frame", kStart + kJfif + kScan + kFrame, std::nullopt},
        {"no frame header at all", kStart + kJfif + segment(0xdb, std::string(65, '\x01')), std::nullopt},
        {"a height left to a later marker", kStart + frameHeader(0xc0, 640, 0), std::nullopt},
        {"no width", kStart + frameHeader(0xc1, 0, 480), std::nullopt},
    };
    for (const Case& test : cases) EXPECT_EQ(jpegSize(test.jpeg), test.size) << test.what;
}

TEST(JpegSize, ReadsEveryKindOfFrameHeader) {
    // The gaps at 0xc4, 0xc8 and 0xcc are deliberate: the tables case above expects those segments
    // to be skipped.
    for (const unsigned char code :
         {0xc0, 0xc1, 0xc2, 0xc3, 0xc5, 0xc6, 0xc7, 0xc9, 0xca, 0xcb, 0xcd, 0xce, 0xcf}) {
        // The width depends on the code, 492 for 0xc0 up to 507 for 0xcf, so no two codes expect
        // the same answer.
        const std::string jpeg = kStart + kJfif + frameHeader(code, 300 + code, 200) + kScan;
        EXPECT_EQ(jpegSize(jpeg), std::pair(300u + code, 200u)) << std::hex << int{code};
    }
}

}  // namespace
