/*
 * Decodes pictures built in memory and checks their pixels, the reported problem and the cost in
 * bytes read, peak memory and scans. Valid PNG files come from libpng and valid JPEG files from
 * the JPEG library, so the decoder is measured against the libraries' own work. Damaged or
 * oversized files are pieced together from chunks and segments, and very long ones come from a
 * source that makes its bytes on demand. In the result, an empty problem goes with a filled
 * bitmap, while a refused file must leave the bitmap without pixels.
 */
#include "engine/gfx/PictureDecoder.h"

#include <png.h>

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/engine/PictureBytes.h"
#include "tests/engine/Pixels.h"

using namespace engine;
using namespace harness;

namespace {

using Size2 = std::optional<std::pair<int, int>>;

constexpr Color kPlum{150, 60, 120};

// Goes by the pixels, so a refused picture counts as having no size even if its width and height
// were filled in.
std::optional<std::pair<int, int>> sizeOf(const DecodedPicture& picture) {
    if (picture.bitmap.pixels.empty()) return std::nullopt;
    return std::pair{picture.bitmap.width, picture.bitmap.height};
}

/// What a file of one kind of PNG holds: its rows, of bytes that follow no pattern.
struct PngKind {
    const char* what;
    int colorType;
    int bitDepth;
    bool interlaced = false;
    // Zero means that no gAMA chunk is written, which is different from writing the usual gamma of
    // 1 / 2.2.
    double gamma = 0;
};

/// Written by libpng itself.
std::string pngWritten(const PngKind& kind, png_uint_32 width, png_uint_32 height) {
    std::string written;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &written,
        [](png_structp png, png_bytep data, std::size_t size) {
            static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, kind.bitDepth, kind.colorType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    constexpr int kColours = 16;
    std::vector<png_color> palette;
    std::vector<png_byte> opacities;
    // Entry 0 is fully transparent and entry 15, with 17 * 15 = 255, fully opaque. The red and
    // green values differ from entry to entry, so a wrong index shows up in the pixels.
    for (int i = 0; i < kColours; ++i) {
        palette.push_back({static_cast<png_byte>(16 * i), static_cast<png_byte>(255 - 9 * i), 77});
        opacities.push_back(static_cast<png_byte>(17 * i));
    }
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette.data(), kColours);
        png_set_tRNS(png, info, opacities.data(), kColours, nullptr);
    }
    // Palette, opacities and gamma have to be set before png_write_info, which writes their chunks
    // ahead of the pixels.
    if (kind.gamma > 0) png_set_gAMA(png, info, kind.gamma);
    png_write_info(png, info);

    const int channels = png_get_channels(png, info);
    // Rounded up to whole bytes, since a row may end inside one: 13 pixels of 2 bits are 26 bits
    // and take 4 bytes.
    const std::size_t rowBytes = (std::size_t{width} * channels * kind.bitDepth + 7) / 8;
    std::vector<png_byte> pixels(rowBytes * height);
    // A fixed start value gives the same picture in each run. The bytes are taken from bit 16
    // upwards because the lowest bits of such a generator repeat after a few steps.
    unsigned noise = 12345;
    for (png_byte& byte : pixels) {
        noise = noise * 1103515245 + 12345;
        byte = static_cast<png_byte>(noise >> 16);
        // Keeps the indexes inside the 16 colours. At 4 bits a byte holds two pixels, so the first
        // of each pair is then index 0.
        if (kind.colorType == PNG_COLOR_TYPE_PALETTE) byte %= kColours;
    }
    std::vector<png_bytep> rows;
    for (png_uint_32 y = 0; y < height; ++y) rows.push_back(&pixels[rowBytes * y]);
    // Takes whole rows even for an interlaced picture, as libpng picks out the pixels of each pass
    // itself.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return written;
}

/// What libpng's own reader of whole pictures makes of a PNG, in 8-bit sRGB RGBA.
Bitmap readWhole(const std::string& png) {
    png_image image{};
    // libpng expects the structure zeroed except for this version and refuses to begin otherwise.
    image.version = PNG_IMAGE_VERSION;
    Bitmap bitmap;
    // If libpng cannot read the header, the bitmap stays empty, which the caller's check of the
    // pixel count catches.
    if (png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        // Must be set between the two calls: it tells libpng what to convert to, and
        // PNG_IMAGE_SIZE below depends on it.
        image.format = PNG_FORMAT_RGBA;
        bitmap = {static_cast<int>(image.width), static_cast<int>(image.height),
                  std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
        // The stride of 0 means that rows follow one another without gaps, as in the decoder's
        // bitmap.
        png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr);
    }
    png_image_free(&image);
    return bitmap;
}

/// Rows of one colour, as deflate that stores them, for a picture of this size.
std::string storedRows(png_uint_32 width, png_uint_32 height, bool interlaced, Color color) {
    std::string rows;
    const auto addRows = [&](png_uint_32 count, png_uint_32 pixels) {
        // Each row starts with its filter type, and 0 means that the bytes are not filtered. A row
        // of 16 pixels thus takes 1 + 4 * 16 = 65 bytes.
        std::string row(1, '\0');
        for (png_uint_32 x = 0; x < pixels; ++x)
            row += {static_cast<char>(color.r), static_cast<char>(color.g), static_cast<char>(color.b),
                    static_cast<char>(color.a)};
        for (png_uint_32 y = 0; y < count; ++y) rows += row;
    };
    if (!interlaced) addRows(height, width);
    for (int pass = 0; interlaced && pass < 7; ++pass) {
        // A pass without columns has no rows in the data, not even their filter bytes, so writing
        // any would shift all that follows.
        if (PNG_PASS_COLS(width, pass) > 0) addRows(PNG_PASS_ROWS(height, pass), PNG_PASS_COLS(width, pass));
    }
    std::string blocks;
    // A stored block keeps its length in 16 bits, so 65535 bytes is the most it can hold. The 1024
    // x 1024 picture has 1024 * 4097 = 4195328 bytes of rows and needs 65 blocks.
    for (std::size_t at = 0; at < rows.size(); at += 65535)
        blocks += storedBlock(std::string_view(rows).substr(at, 65535));
    return blocks;
}

constexpr std::uint64_t kGigabyte = std::uint64_t{1} << 30;
constexpr std::size_t kKilobyte = 1 << 10;

std::string twoBytes(unsigned number) {
    return {static_cast<char>(number >> 8), static_cast<char>(number & 0xff)};
}

/// A marker with its length and what follows.
std::string segment(unsigned char code, const std::string& body) {
    // The two added bytes are the length field itself, which JPEG includes in the count.
    return std::string{'\xff', static_cast<char>(code)} + twoBytes(body.size() + 2) + body;
}

// Serves here as the content of a comment segment, which the decoder has to step over without
// taking its size.
std::string frameHeader(unsigned char code, unsigned width, unsigned height) {
    return segment(code, "\x08" + twoBytes(height) + twoBytes(width) + std::string("\x01\x11\x00", 3));
}

// The JPEG library reads the header; these are the ways in which one may be written or broken.
TEST(PictureDecoder, ReadsTheSizeFromAJpegsFrameHeader) {
    const std::string jpeg = jpegOf(24, 16, kPlum);
    const std::string start = jpeg.substr(0, 2);
    const std::string rest = jpeg.substr(2);
    // Offsets such as this one are counted in rest, after the two bytes of the start marker.
    const std::size_t frame = rest.find("\xff\xc0");
    ASSERT_NE(frame, std::string::npos);
    const auto withFrame = [&](const std::string& before, unsigned char code, unsigned width,
                               unsigned height) {
        std::string changed = rest;
        changed[frame + 1] = static_cast<char>(code);
        // Five bytes precede the sizes: the marker's two, the length's two and the precision.
        // Height and width then take two bytes each, so the four replaced bytes leave the file's
        // length unchanged.
        changed.replace(frame + 5, 4, twoBytes(height) + twoBytes(width));
        // Inserted last, since text put in front of the frame header would make the offsets used
        // above wrong.
        return changed.insert(frame, before);
    };
    const auto inserted = [&](const std::string& before) { return withFrame(before, 0xc0, 24, 16); };

    struct Case {
        const char* what;
        std::string jpeg;
        Size2 size;
    };
    const Size2 whole = std::pair{24, 16};
    // The frame header cut at 7 bytes still holds its height but lacks its width. The case with 40
    // columns keeps the pixel data of 24, so its scan runs out early, yet the file is complete up
    // to its end marker and is accepted.
    const std::vector<Case> cases = {
        {"plain", jpeg, whole},
        {"fill bytes before markers", start + "\xff\xff" + inserted("\xff"), whole},
        {"comment and application segments, empty to longest",
         start + segment(0xfe, "") + segment(0xe1, "x") + segment(0xed, std::string(300, 'a')) +
             segment(0xe2, std::string(65533, '\xff')) + rest,
         whole},
        {"a segment that holds the bytes of a frame header",
         start + segment(0xfe, frameHeader(0xc0, 9000, 9000)) + rest, whole},
        {"markers that stand alone", start + "\xff\xd0\xff\xd7\xff\x01" + rest, whole},
        {"an extended frame header", start + withFrame("", 0xc1, 24, 16), whole},
        {"a stray byte before a marker, which is skipped", start + inserted("!"), whole},
        {"a frame header larger than what follows", start + withFrame("", 0xc0, 40, 16), std::pair{40, 16}},

        {"nothing", "", std::nullopt},
        {"only the start", start, std::nullopt},
        {"a PNG", pngClaiming(24, 16), std::nullopt},
        {"cut inside the frame header", start + inserted("").substr(0, frame + 7), std::nullopt},
        {"cut inside a length", start + rest.substr(0, 3), std::nullopt},
        {"a length that runs past the end", start + std::string("\xff\xe0\x10\x00JFIF", 8), std::nullopt},
        {"a frame header too short for a size", start + segment(0xc0, "\x08\x01\xe0"), std::nullopt},
        {"the end before any frame", start + "\xff\xd9" + rest, std::nullopt},
        {"a scan before any frame", start + rest.substr(rest.find("\xff\xda")), std::nullopt},
        {"no frame header at all", start + rest.substr(0, frame), std::nullopt},
        {"a height left to a later marker", start + withFrame("", 0xc0, 24, 0), std::nullopt},
        {"no width", start + withFrame("", 0xc0, 0, 16), std::nullopt},
        {"a lossless frame header", start + withFrame("", 0xc3, 24, 16), std::nullopt},
        {"a hierarchical frame header", start + withFrame("", 0xc5, 24, 16), std::nullopt},
        {"more than a texture holds", start + withFrame("", 0xc0, 4097, 16), std::nullopt},
    };
    for (const Case& test : cases) {
        const DecodedPicture decoded = decodePicture("test.jpg", bytesOf(test.jpeg));
        EXPECT_EQ(sizeOf(decoded), test.size) << test.what;
        // Either a picture or a problem must come back, never both and never neither.
        EXPECT_EQ(decoded.problem.empty(), test.size.has_value()) << test.what << ": " << decoded.problem;
        if (sizeOf(decoded) && test.size) {
            // Pixel 3, 3 lies in the first block of the picture, which is there even when the
            // header claims more columns than the data fill.
            EXPECT_THAT(pixelAt(decoded.bitmap, 3, 3), IsRgb(kPlum.r, kPlum.g, kPlum.b)) << test.what;
        }
    }
}

TEST(PictureDecoder, DecodesEveryKindOfPngAsLibpngsReaderOfWholePicturesDoes) {
    const std::vector<PngKind> kinds = {
        {"RGBA", PNG_COLOR_TYPE_RGBA, 8},
        {"RGB", PNG_COLOR_TYPE_RGB, 8},
        {"grey", PNG_COLOR_TYPE_GRAY, 8},
        {"grey of 2 bits", PNG_COLOR_TYPE_GRAY, 2},
        {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"a palette with opacities", PNG_COLOR_TYPE_PALETTE, 8},
        {"a palette of 4 bits", PNG_COLOR_TYPE_PALETTE, 4},
        {"RGBA of 16 bits, which without a gamma are linear", PNG_COLOR_TYPE_RGBA, 16},
        {"RGB of 16 bits with the gamma of sRGB", PNG_COLOR_TYPE_RGB, 16, false, 1 / 2.2},
        {"RGB with a gamma of its own", PNG_COLOR_TYPE_RGB, 8, false, 0.8},
        {"interlaced RGBA", PNG_COLOR_TYPE_RGBA, 8, true},
        {"interlaced grey, too small for some passes", PNG_COLOR_TYPE_GRAY, 8, true},
    };
    for (const PngKind& kind : kinds) {
        // Interlacing's second pass starts at column 4, so a picture 3 wide has nothing in it. The
        // width of 13 makes rows of less than 8 bits a pixel end inside a byte.
        const png_uint_32 width = kind.interlaced && kind.colorType == PNG_COLOR_TYPE_GRAY ? 3 : 13;
        const std::string png = pngWritten(kind, width, 7);
        const DecodedPicture decoded = decodePicture("kind.png", bytesOf(png));
        const Bitmap whole = readWhole(png);
        // Stops the test if the reference could not be read, as two empty bitmaps would otherwise
        // compare equal.
        ASSERT_EQ(whole.pixels.size(), 4 * width * 7) << kind.what;
        EXPECT_EQ(decoded.problem, "") << kind.what;
        EXPECT_EQ(decoded.bitmap.width, whole.width) << kind.what;
        EXPECT_EQ(decoded.bitmap.height, whole.height) << kind.what;
        EXPECT_EQ(decoded.bitmap.pixels, whole.pixels) << kind.what;
    }
}

TEST(PictureDecoder, DecodesAFileOnlyAsTheFormatOfItsName) {
    const std::string jpeg = jpegOf(8, 8, kPlum);
    const std::string png = pngWritten({"RGBA", PNG_COLOR_TYPE_RGBA, 8}, 8, 8);
    // Valid as an SVG but huge: at four bytes a pixel, 16000 x 16000 would take 1,024,000,000
    // bytes.
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="16000" height="16000"><rect width="16000" )"
        R"(height="16000" fill="#936"/></svg>)";
    // A frame header of 257 x 257 whose segment runs on into the SVG, so that no zero byte comes first.
    std::string jpegThenSvg =
        "\xff\xd8\xff\xc0" + twoBytes(0x111) + "\x08\x01\x01\x01\x01\x01\x01\x11\x01" + svg;
    // The segment's length of 0x111 includes its own two bytes and starts after the first four, so
    // padding to this size makes the segment end exactly where the file does.
    jpegThenSvg.resize(4 + 0x111, ' ');

    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;
    };
    const std::vector<Case> cases = {
        {"plum.jpg", jpeg, ""},
        {"plum.jpeg", jpeg, ""},
        {"noise.png", png, ""},
        {"plum.png", jpeg, "not a PNG that can be read"},
        {"noise.jpg", png, "not a JPEG that can be read"},
        {"map.jpg", jpegThenSvg, "not a JPEG that can be read"},
        {"map.svg", svg, "only a .png or a .jpg is decoded"},
        {"plum.jpg.gif", jpeg, "only a .png or a .jpg is decoded"},
    };
    for (const Case& test : cases) {
        const DecodedPicture decoded = decodePicture(test.name, bytesOf(test.bytes));
        EXPECT_THAT(decoded.problem, testing::StartsWith(test.problem)) << test.name;
        // The first character is the terminating zero when no problem is expected, so pixels are
        // demanded in just those cases.
        EXPECT_EQ(decoded.bitmap.pixels.empty(), *test.problem != 0) << test.name;
        // An 8 x 8 picture needs only 256 bytes of pixels. The bound also shows that the SVG was
        // not drawn at its full size under any of the names.
        EXPECT_LT(decoded.cost.peakBytes, 64 * kKilobyte) << test.name;
    }
}

TEST(PictureDecoder, RefusesAPngThatWouldTakeFarMoreThanItsSizeNeeds) {
    const std::string emptyBlocks = [] {
        // An empty stored block is five bytes that yield no output, so the loop ends after 13108
        // of them, at 65540 bytes.
        std::string blocks;
        while (blocks.size() < 64 * kKilobyte) blocks += storedBlock("");
        return blocks;
    }();
    const std::string start = pngStart(16, 16);
    struct Case {
        const char* what;
        ByteSource bytes;
        const char* problem;
        // The bytes read must stay below this. It is small where the header or a chunk's claimed
        // length is enough for a refusal, and larger where compressed data must first be followed
        // for a while.
        std::uint64_t mostRead;
    };
    // The chunks of 2 GB claim 0x7ffffff0 bytes, and the bound of 1 KB means that they are refused
    // by that claim instead of being read through. The streams of empty blocks or chunks never
    // complete a row, so they have to be stopped by how much has been read, within 32 MB of their
    // gigabyte.
    const std::vector<Case> cases = {
        {"a text chunk that claims 2 GB, in 141 bytes",
         bytesOf(start + pngChunk("tEXt", std::string("Comment\0", 8) + std::string(76, 'x'), 0x7ffffff0) +
                 pngChunk("IEND", "")),
         "not a PNG that can be read (tEXt: chunk data is too large)", kKilobyte},
        {"a chunk of its own of 2 GB",
         endlessBytes(start + pngChunk("prVt", "", 0x7ffffff0), "x", 2 * kGigabyte),
         "not a PNG that can be read (prVt: chunk data is too large)", kKilobyte},
        {"a gigabyte of compressed blocks that hold nothing",
         endlessBytes(start + pngChunk("IDAT", kZlibStart), pngChunk("IDAT", emptyBlocks), kGigabyte),
         "its data run past", 32 << 20},
        {"a gigabyte of empty chunks of pixels",
         endlessBytes(start + pngChunk("IDAT", kZlibStart), pngChunk("IDAT", ""), kGigabyte),
         "its data run past", 32 << 20},
        {"a header wider than a texture", bytesOf(pngClaiming(4097, 16)),
         "4097 x 16 pixels is more than a texture can hold", kKilobyte},
        {"a header as tall as a PNG can claim", bytesOf(pngClaiming(16, 0x7fffffff)),
         "16 x 2147483647 pixels is more than a texture can hold", kKilobyte},
    };
    for (const Case& test : cases) {
        const DecodedPicture decoded = decodePicture("hostile.png", test.bytes);
        EXPECT_THAT(decoded.problem, testing::StartsWith(test.problem)) << test.what;
        EXPECT_TRUE(decoded.bitmap.pixels.empty()) << test.what;
        EXPECT_LT(decoded.cost.bytesRead, test.mostRead) << test.what;
        // The pixels of a 16 x 16 picture take 1 KB; the rest of the allowance is for the
        // library's working memory, and is far below what the files claim.
        EXPECT_LT(decoded.cost.peakBytes, 256 * kKilobyte) << test.what;
    }
}

// Compressed data may go on for gigabytes past the last row; none of that is read.
TEST(PictureDecoder, ReadsAPngOnlyUpToItsLastRow) {
    // Continues the same deflate stream with further stored data. One such chunk is 65535 bytes, 5
    // for the block's header and 12 for the chunk's frame, 65552 in all.
    const std::string zeros = pngChunk("IDAT", storedBlock(std::string(65535, '\0')));
    struct Case {
        const char* what;
        png_uint_32 side;
        bool interlaced;
    };
    for (const Case& test :
         {Case{"small", 16, false}, Case{"large", 1024, false}, Case{"interlaced", 16, true}}) {
        // Holds all the rows the picture needs, so whatever follows head is surplus.
        const std::string head =
            pngStart(test.side, test.side, test.interlaced) +
            pngChunk("IDAT", kZlibStart + storedRows(test.side, test.side, test.interlaced, kPlum));
        const DecodedPicture decoded = decodePicture("long.png", endlessBytes(head, zeros, kGigabyte));
        EXPECT_EQ(decoded.problem, "") << test.what;
        ASSERT_EQ(sizeOf(decoded), std::pair(int(test.side), int(test.side))) << test.what;
        EXPECT_EQ(pixelAt(decoded.bitmap, 0, 0), kPlum) << test.what;
        // The last pixel shows that decoding did not stop before the final row, or before the
        // final pass when interlaced.
        EXPECT_EQ(pixelAt(decoded.bitmap, test.side - 1, test.side - 1), kPlum) << test.what;
        // Leaves room for reading ahead by less than two chunks, 131104 bytes, out of a gigabyte.
        EXPECT_LT(decoded.cost.bytesRead, head.size() + 2 * zeros.size()) << test.what;
        // Four bytes a pixel for the bitmap plus a fixed allowance: the large picture may use 4 MB
        // and 256 KB, so its rows may not be held a second time.
        EXPECT_LT(decoded.cost.peakBytes, 4 * test.side * test.side + 256 * kKilobyte) << test.what;
    }
}

// A file cut short would leave the rest of its picture grey; one that lacks only its last marker is whole.
TEST(PictureDecoder, RefusesAJpegWhoseFileEndsInsideItsPixels) {
    // Both kinds matter because a progressive file spreads the whole picture over several scans,
    // while a baseline file stores it from top to bottom.
    for (const bool progressive : {false, true}) {
        const std::string jpeg = jpegOf(256, 256, kPlum, progressive);
        const std::size_t firstScan = jpeg.find("\xff\xda");
        ASSERT_NE(firstScan, std::string::npos);
        struct Case {
            const char* what;
            std::string jpeg;
            const char* problem;
        };
        // Forty bytes after the first scan's marker the file still lacks most of its data. The
        // last two bytes of a JPEG are its end marker, so removing them loses no pixels.
        const std::vector<Case> cases = {
            {"cut inside its first scan", jpeg.substr(0, firstScan + 40), "the file ends too soon"},
            {"without the marker that ends it", jpeg.substr(0, jpeg.size() - 2), ""},
        };
        for (const Case& test : cases) {
            const DecodedPicture decoded = decodePicture("cut.jpg", bytesOf(test.jpeg));
            EXPECT_EQ(decoded.problem, test.problem) << test.what << (progressive ? ", progressive" : "");
            EXPECT_EQ(decoded.bitmap.pixels.empty(), *test.problem != 0) << test.what;
            if (!decoded.bitmap.pixels.empty()) {
                // The bottom right corner is decoded last, so its colour shows that nothing is
                // missing.
                EXPECT_THAT(pixelAt(decoded.bitmap, 255, 255), IsRgb(kPlum.r, kPlum.g, kPlum.b)) << test.what;
            }
        }
    }
}

TEST(PictureDecoder, RefusesAJpegOfMoreScansThanAPictureHas) {
    const std::string progressive = jpegOf(64, 64, kPlum, true);
    const DecodedPicture real = decodePicture("real.jpg", bytesOf(progressive));
    EXPECT_EQ(real.problem, "");
    // jpegOf uses the library's standard progression, which makes ten scans of a colour picture. A
    // file like this has to stay below the decoder's limit.
    EXPECT_EQ(real.cost.scans, 10);
    EXPECT_THAT(pixelAt(real.bitmap, 63, 63), IsRgb(kPlum.r, kPlum.g, kPlum.b));

    // Each repeat of the last scan would be decoded over the whole picture again.
    const std::string repeated = withLastScanRepeated(progressive, 10'000);
    const DecodedPicture refused = decodePicture("repeated.jpg", bytesOf(repeated));
    // Only the ending is compared, which leaves the number in the message open.
    EXPECT_THAT(refused.problem, testing::EndsWith("scans, which no picture needs"));
    EXPECT_TRUE(refused.bitmap.pixels.empty());
    EXPECT_LT(refused.cost.scans, 100);
    // Together with the count of scans, this shows that the refusal comes while the file is being
    // read and not after all 10,000 repeats have been taken in.
    EXPECT_LT(refused.cost.bytesRead, repeated.size() / 4);
}

}  // namespace
