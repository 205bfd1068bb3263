#include "engine/gfx/PictureDecoder.h"

// The JPEG library's header needs FILE and size_t declared before it.
#include <cstdio>

#include <jpeglib.h>
// After the library's header, which it needs.
#include <jerror.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::size_t kChannels = 4;
/// Only the pixels of a PNG may come in a larger chunk. libpng's own default is about as much.
constexpr png_alloc_size_t kLargestPngChunk = 8 << 20;
/// What a PNG may hold besides its pixels. Its compressed pixels may take up to twice what they unpack to.
constexpr std::uint64_t kPngBytesBesidesPixels = 16 << 20;
/// Encoders write a dozen scans or so. Each scan is decoded over the whole picture, so a file that repeats
/// one could hold the game for minutes.
constexpr int kMostJpegScans = 64;
/// Enough for the coefficients of the largest progressive JPEG that fits a texture.
constexpr long kJpegWorkingBytes = 128L << 20;
constexpr std::size_t kReadPiece = 16 << 10;

/// A damaged header may claim any size, so the size is checked before the pixels are given room.
bool fitsATexture(std::uint64_t width, std::uint64_t height, std::string& problem) {
    const auto side = static_cast<std::uint64_t>(kLargestTextureSide);
    if (width <= side && height <= side) return true;
    problem = format("%llu x %llu pixels is more than a texture can hold (%d on a side)",
                     static_cast<unsigned long long>(width), static_cast<unsigned long long>(height),
                     kLargestTextureSide);
    return false;
}

/// Gives as much as the room holds unless the file ends first.
std::size_t fill(const ByteSource& bytes, std::span<std::uint8_t> room, DecodeCost& cost) {
    std::size_t got = 0;
    while (got < room.size()) {
        const std::size_t more = bytes(room.subspan(got));
        if (more == 0) break;
        got += more;
    }
    cost.bytesRead += got;
    return got;
}

/// Counts what a decode holds, to know its peak.
class Holdings {
public:
    explicit Holdings(DecodeCost& cost) : cost_(cost) {}
    void take(std::size_t bytes) {
        held_ += bytes;
        cost_.peakBytes = std::max(cost_.peakBytes, held_);
    }
    void giveBack(std::size_t bytes) { held_ -= bytes; }

private:
    DecodeCost& cost_;
    std::size_t held_ = 0;
};

/// Gives the pixels room.
void makeRoom(DecodedPicture& picture, Holdings& holdings, unsigned width, unsigned height) {
    picture.bitmap = {static_cast<int>(width), static_cast<int>(height), {}};
    holdings.take(kChannels * width * height);
    picture.bitmap.pixels.resize(kChannels * width * height);
}

// PNG. libpng jumps back to the frame that set its jump on any refusal, so that frame and the
// callbacks below it keep nothing that would need destroying.

struct PngReading {
    explicit PngReading(const ByteSource& source) : bytes(source), holdings(picture.cost) {}

    /// Once they are, nothing after them is read, for the rest of a file could unpack to gigabytes.
    bool allRowsRead() const {
        if (!rowsBegun) return false;
        if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
            return png_get_current_pass_number(png) >= 7;
        return png_get_current_row_number(png) >= png_get_image_height(png, info);
    }

    /// How much of the file may be read: once the header gives the size, it includes the pixels.
    std::uint64_t budget() const {
        const std::uint64_t width = png_get_image_width(png, info);
        const std::uint64_t bits = width * png_get_channels(png, info) * png_get_bit_depth(png, info);
        // Each row begins with the byte that says how it is filtered.
        const std::uint64_t unpacked = png_get_image_height(png, info) * (1 + (bits + 7) / 8);
        return kPngBytesBesidesPixels + 2 * unpacked;
    }

    const ByteSource& bytes;
    DecodedPicture picture;
    Holdings holdings;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<png_bytep> rows;
    bool rowsBegun = false;
};

PngReading& readingOf(png_const_structrp png) {
    return *static_cast<PngReading*>(png_get_error_ptr(png));
}

Holdings& holdingsOf(png_const_structrp png) {
    return static_cast<PngReading*>(png_get_mem_ptr(png))->holdings;
}

[[noreturn]] void refusePng(png_structp png, png_const_charp message) {
    std::string& problem = readingOf(png).picture.problem;
    if (problem.empty()) problem = std::string("not a PNG that can be read (") + message + ")";
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}

/// Each block keeps its size in front of it.
png_voidp allocateForPng(png_structp png, png_alloc_size_t size) {
    auto* block = static_cast<std::max_align_t*>(std::malloc(sizeof(std::max_align_t) + size));
    if (!block) return nullptr;
    *reinterpret_cast<png_alloc_size_t*>(block) = size;
    holdingsOf(png).take(size);
    return block + 1;
}

void freeForPng(png_structp png, png_voidp pointer) {
    if (!pointer) return;
    std::max_align_t* block = static_cast<std::max_align_t*>(pointer) - 1;
    holdingsOf(png).giveBack(*reinterpret_cast<png_alloc_size_t*>(block));
    std::free(block);
}

void readForPng(png_structp png, png_bytep into, std::size_t size) {
    PngReading& reading = readingOf(png);
    if (reading.allRowsRead()) png_error(png, "the rows are read");
    DecodeCost& cost = reading.picture.cost;
    if (cost.bytesRead + size > reading.budget()) {
        reading.picture.problem =
            format("its data run past %llu bytes, far more than %u x %u pixels need",
                   static_cast<unsigned long long>(reading.budget()), png_get_image_width(png, reading.info),
                   png_get_image_height(png, reading.info));
        png_error(png, "too much data");
    }
    if (fill(reading.bytes, {into, size}, cost) < size) png_error(png, "the file ends too soon");
}

/// True once every row is read.
bool readPngRows(PngReading& reading) {
    png_structp png = reading.png;
    png_infop info = reading.info;
    if (setjmp(png_jmpbuf(png))) return reading.allRowsRead();

    png_set_read_fn(png, nullptr, readForPng);
    png_set_user_limits(png, kLargestTextureSide, kLargestTextureSide);
    png_set_chunk_malloc_max(png, kLargestPngChunk);
    // A chunk beyond the limits is a benign error, which libpng would only warn about and then allocate.
    png_set_benign_errors(png, 0);
    // So is an sRGB profile that libpng knows to be slightly wrong, which some editors still embed.
    png_set_option(png, PNG_SKIP_sRGB_CHECK_PROFILE, PNG_OPTION_ON);
    png_read_info(png, info);
    if (!fitsATexture(png_get_image_width(png, info), png_get_image_height(png, info),
                      reading.picture.problem))
        return false;

    // Colours as sRGB, from the gamma that the file gives. Without one, 16 bits hold linear light.
    png_set_alpha_mode(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    if (png_get_bit_depth(png, info) == 16 &&
        !png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_sRGB | PNG_INFO_iCCP))
        png_set_gamma(png, PNG_DEFAULT_sRGB, PNG_GAMMA_LINEAR);
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != kChannels * width) png_error(png, "its rows are not RGBA");

    makeRoom(reading.picture, reading.holdings, width, height);
    reading.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        reading.rows[y] = &reading.picture.bitmap.pixels[kChannels * width * y];
    reading.rowsBegun = true;
    png_read_image(png, reading.rows.data());
    return true;
}

DecodedPicture decodePng(const ByteSource& bytes) {
    PngReading reading(bytes);
    reading.png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &reading, refusePng, ignorePngWarning,
                                           &reading, allocateForPng, freeForPng);
    if (reading.png) reading.info = png_create_info_struct(reading.png);
    if (!reading.info) {
        png_destroy_read_struct(&reading.png, nullptr, nullptr);
        return {{}, "there is no memory to read it", {}};
    }
    if (readPngRows(reading)) {
        reading.picture.problem.clear();
    } else {
        // libpng refuses a size beyond its limits in words of its own.
        fitsATexture(png_get_image_width(reading.png, reading.info),
                     png_get_image_height(reading.png, reading.info), reading.picture.problem);
        reading.picture.bitmap = {};
    }
    png_destroy_read_struct(&reading.png, &reading.info, nullptr);
    return std::move(reading.picture);
}

// JPEG. Its library too jumps back to the frame that set the jump.

struct JpegReading {
    explicit JpegReading(const ByteSource& source) : bytes(source), holdings(picture.cost) {}

    const ByteSource& bytes;
    DecodedPicture picture;
    Holdings holdings;
    jpeg_decompress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg_source_mgr source{};
    jpeg_progress_mgr progress{};
    std::jmp_buf escape{};
    std::array<std::uint8_t, kReadPiece> buffer{};
    bool fileEnded = false;
};

JpegReading& readingOf(j_common_ptr jpeg) {
    return *static_cast<JpegReading*>(jpeg->client_data);
}

[[noreturn]] void refuseJpeg(j_common_ptr jpeg) {
    JpegReading& reading = readingOf(jpeg);
    if (reading.picture.problem.empty()) {
        std::array<char, JMSG_LENGTH_MAX> message{};
        jpeg->err->format_message(jpeg, message.data());
        reading.picture.problem = std::string("not a JPEG that can be read (") + message.data() + ")";
    }
    std::longjmp(reading.escape, 1);
}

/// The library would print its warnings past the log. A picture that it can make something of is shown,
/// unless its file ends inside its pixels: the rest of it would be grey.
void heedJpegWarning(j_common_ptr jpeg, int level) {
    JpegReading& reading = readingOf(jpeg);
    if (level >= 0 || jpeg->err->msg_code != JWRN_HIT_MARKER || !reading.fileEnded) return;
    reading.picture.problem = "the file ends too soon";
    std::longjmp(reading.escape, 1);
}

boolean fillJpegInput(j_decompress_ptr jpeg) {
    JpegReading& reading = readingOf(reinterpret_cast<j_common_ptr>(jpeg));
    std::size_t got = fill(reading.bytes, reading.buffer, reading.picture.cost);
    // As in the library's own sources, a file that ends too soon ends as if its picture did.
    if (got == 0) {
        reading.fileEnded = true;
        reading.buffer[0] = 0xff;
        reading.buffer[1] = JPEG_EOI;
        got = 2;
    }
    jpeg->src->next_input_byte = reading.buffer.data();
    jpeg->src->bytes_in_buffer = got;
    return TRUE;
}

void skipJpegInput(j_decompress_ptr jpeg, long count) {
    if (count <= 0) return;
    jpeg_source_mgr& source = *jpeg->src;
    while (static_cast<std::size_t>(count) > source.bytes_in_buffer) {
        count -= static_cast<long>(source.bytes_in_buffer);
        fillJpegInput(jpeg);
    }
    source.next_input_byte += count;
    source.bytes_in_buffer -= count;
}

void startJpegInput(j_decompress_ptr) {}

void countJpegScans(j_common_ptr common) {
    JpegReading& reading = readingOf(common);
    const int scans = reinterpret_cast<j_decompress_ptr>(common)->input_scan_number;
    reading.picture.cost.scans = scans;
    if (scans <= kMostJpegScans) return;
    reading.picture.problem = format("it has more than %d scans, which no picture needs", kMostJpegScans);
    std::longjmp(reading.escape, 1);
}

/// True once every row is read.
bool readJpegRows(JpegReading& reading) {
    jpeg_decompress_struct& jpeg = reading.jpeg;
    if (setjmp(reading.escape)) return false;

    jpeg_create_decompress(&jpeg);
    jpeg.mem->max_memory_to_use = kJpegWorkingBytes;
    jpeg.src = &reading.source;
    jpeg.progress = &reading.progress;
    jpeg_read_header(&jpeg, TRUE);
    if (!fitsATexture(jpeg.image_width, jpeg.image_height, reading.picture.problem)) return false;

    jpeg.out_color_space = JCS_EXT_RGBA;
    // A progressive picture is read whole here, scan by scan.
    jpeg_start_decompress(&jpeg);
    if (jpeg.output_width != jpeg.image_width || jpeg.output_height != jpeg.image_height ||
        jpeg.output_components != static_cast<int>(kChannels)) {
        reading.picture.problem = format("it decodes to %u x %u pixels of %d channels", jpeg.output_width,
                                         jpeg.output_height, jpeg.output_components);
        return false;
    }
    makeRoom(reading.picture, reading.holdings, jpeg.output_width, jpeg.output_height);
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = &reading.picture.bitmap.pixels[kChannels * jpeg.output_width * jpeg.output_scanline];
        if (jpeg_read_scanlines(&jpeg, &row, 1) != 1) return false;
    }
    // Whatever follows the last row is never read.
    return true;
}

DecodedPicture decodeJpeg(const ByteSource& bytes) {
    JpegReading reading(bytes);
    reading.jpeg.err = jpeg_std_error(&reading.errors);
    reading.errors.error_exit = refuseJpeg;
    reading.errors.emit_message = heedJpegWarning;
    reading.jpeg.client_data = &reading;
    reading.source.init_source = startJpegInput;
    reading.source.fill_input_buffer = fillJpegInput;
    reading.source.skip_input_data = skipJpegInput;
    reading.source.resync_to_restart = jpeg_resync_to_restart;
    reading.source.term_source = startJpegInput;
    reading.progress.progress_monitor = countJpegScans;

    if (readJpegRows(reading)) {
        reading.picture.problem.clear();
    } else {
        if (reading.picture.problem.empty()) reading.picture.problem = "not a JPEG that can be read";
        reading.picture.bitmap = {};
    }
    jpeg_destroy_decompress(&reading.jpeg);
    return std::move(reading.picture);
}

}  // namespace

DecodedPicture decodePicture(std::string_view name, const ByteSource& bytes) {
    if (name.ends_with(".png")) return decodePng(bytes);
    if (name.ends_with(".jpg") || name.ends_with(".jpeg")) return decodeJpeg(bytes);
    return {{}, "only a .png or a .jpg is decoded", {}};
}

DecodedPicture decodePictureFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {{}, "the file cannot be read", {}};
    return decodePicture(path, [&](std::span<std::uint8_t> room) {
        file.read(reinterpret_cast<char*>(room.data()), static_cast<std::streamsize>(room.size()));
        return static_cast<std::size_t>(file.gcount());
    });
}

}  // namespace engine
