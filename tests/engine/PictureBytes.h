#pragma once

// Builds the bytes of pictures, whole or damaged, for the tests of their decoding.

#include <cstdio>

#include <jpeglib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/gfx/PictureDecoder.h"

namespace harness {

inline void appendBigEndian(std::string& bytes, std::uint32_t number) {
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(number >> shift);
}

/// The check sum that ends each chunk of a PNG.
inline std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320 & -(crc & 1));
    }
    return ~crc;
}

/// A chunk of a PNG; its length may claim more than it holds.
inline std::string pngChunk(std::string_view type, std::string_view data, std::uint32_t claimed = 0) {
    std::string chunk;
    appendBigEndian(chunk, claimed ? claimed : data.size());
    chunk += std::string(type) + std::string(data);
    appendBigEndian(chunk, crc32(std::string_view(chunk).substr(4)));
    return chunk;
}

inline const std::string kPngSignature("\x89PNG\r\n\x1a\n", 8);

/// The signature and a header for 8-bit RGBA pixels.
inline std::string pngStart(std::uint32_t width, std::uint32_t height, bool interlaced = false) {
    std::string header;
    for (const std::uint32_t side : {width, height}) appendBigEndian(header, side);
    header += std::string("\x08\x06\0\0", 4) + (interlaced ? '\x01' : '\0');
    return kPngSignature + pngChunk("IHDR", header);
}

/// A PNG whose header claims this size, and whose pixels are missing.
inline std::string pngClaiming(std::uint32_t width, std::uint32_t height) {
    return pngStart(width, height) + pngChunk("IDAT", "") + pngChunk("IEND", "");
}

/// A block of deflate that stores its bytes as they are. A stream of them never ends.
inline std::string storedBlock(std::string_view bytes) {
    const auto length = static_cast<std::uint16_t>(bytes.size());
    return std::string{'\0', static_cast<char>(length & 0xff), static_cast<char>(length >> 8),
                       static_cast<char>(~length & 0xff), static_cast<char>(~length >> 8 & 0xff)} +
           std::string(bytes);
}

/// The header of a zlib stream.
inline const std::string kZlibStart("\x78\x01", 2);

/// A JPEG of one colour, from the library itself.
inline std::string jpegOf(int width, int height, engine::Color color, bool progressive = false) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = width;
    jpeg.image_height = height;
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    if (progressive) jpeg_simple_progression(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> row;
    for (int x = 0; x < width; ++x) row.insert(row.end(), {color.r, color.g, color.b});
    while (jpeg.next_scanline < jpeg.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    std::string jpegBytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&jpeg);
    std::free(buffer);
    return jpegBytes;
}

/// A progressive JPEG whose last scan comes again and again.
inline std::string withLastScanRepeated(const std::string& jpeg, int times) {
    const std::string untilTheEnd = jpeg.substr(0, jpeg.size() - 2);
    std::string repeated = untilTheEnd;
    const std::string scan = untilTheEnd.substr(untilTheEnd.rfind("\xff\xda"));
    for (int i = 0; i < times; ++i) repeated += scan;
    return repeated + "\xff\xd9";
}

/// Bytes that hold `head`, then `unit` again and again, `total` bytes in all, without keeping them.
inline engine::ByteSource endlessBytes(std::string head, std::string unit, std::uint64_t total) {
    return [head = std::move(head), unit = std::move(unit), total,
            at = std::uint64_t{0}](std::span<std::uint8_t> room) mutable {
        std::size_t given = 0;
        while (given < room.size() && at < total) {
            const bool inHead = at < head.size();
            const std::string& from = inHead ? head : unit;
            const std::uint64_t offset = inHead ? at : (at - head.size()) % unit.size();
            const std::size_t count =
                std::min<std::uint64_t>({room.size() - given, from.size() - offset, total - at});
            std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(offset), count, room.begin() + given);
            given += count;
            at += count;
        }
        return given;
    };
}

inline engine::ByteSource bytesOf(std::string bytes) {
    const std::uint64_t size = bytes.size();
    return endlessBytes(std::move(bytes), "", size);
}

}  // namespace harness
