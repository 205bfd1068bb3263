#include "engine/gfx/GpuTextures.h"

#include <cstdint>
#include <future>
#include <utility>

#include "engine/base/Log.h"
#include "engine/gfx/PictureDecoder.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// Surfaces with more pixels to the unit than this get the full pictures, the others their halves.
constexpr float kSharpAbove = 1.3f;
constexpr float kPaintedPixelsPerUnit = 2;
constexpr float kSharpPaintedPixelsPerUnit = 3;
constexpr std::size_t kChannels = 4;

/// Returns whether every pixel is opaque.
bool premultiply(std::span<std::uint8_t> pixels) {
    bool opaque = true;
    for (std::size_t at = 0; at < pixels.size(); at += kChannels) {
        const unsigned alpha = pixels[at + 3];
        if (alpha == 255) continue;
        opaque = false;
        for (std::uint8_t& channel : pixels.subspan(at, 3)) channel = (channel * alpha + 127) / 255;
    }
    return opaque;
}

GLuint upload(const void* pixels, int width, int height, bool repeats) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return id;
}

/// Premultiplied pixels, or none.
struct Decoded {
    Bitmap bitmap;
    bool opaque = false;
};

bool isPng(const std::string& file) {
    return file.ends_with(".png");
}

/// For a PNG, this may run on any thread.
Decoded decode(const std::string& file, bool sharp) {
    // The log names the file that was read, which may be the half-size one.
    std::string asset = "half/" + file;
    std::optional<std::string> path = sharp ? std::nullopt : files().locate(asset);
    if (!path) {
        asset = file;
        path = files().locate(asset);
    }
    DecodedPicture decoded = path ? decodePictureFile(*path) : DecodedPicture{{}, "no such file", {}};
    if (decoded.bitmap.pixels.empty()) {
        logBadAsset(asset, decoded.problem);
        return {};
    }
    const bool opaque = premultiply(decoded.bitmap.pixels);
    return {std::move(decoded.bitmap), opaque};
}

void load(GpuTextures::Entry& entry, const Texture& texture, const Decoded& decoded) {
    const Bitmap& bitmap = decoded.bitmap;
    if (bitmap.pixels.empty()) return;
    entry.opaque = decoded.opaque;
    entry.id = upload(bitmap.pixels.data(), bitmap.width, bitmap.height, texture.repeats);
}

void paint(GpuTextures::Entry& entry, const Texture& texture, bool sharp) {
    const Bitmap bitmap = texture.paint(sharp ? kSharpPaintedPixelsPerUnit : kPaintedPixelsPerUnit);
    if (bitmap.pixels.empty()) return;
    entry.id = upload(bitmap.pixels.data(), bitmap.width, bitmap.height, texture.repeats);
}

}  // namespace

GpuTextures::~GpuTextures() {
    for (const auto& [texture, entry] : entries_) glDeleteTextures(1, &entry.id);
}

void GpuTextures::beginFrame(float pixelsPerUnit) {
    const bool wasSharp = sharp_;
    sharp_ = pixelsPerUnit > kSharpAbove;
    std::erase_if(entries_, [&](const auto& item) {
        const bool stale = sharp_ != wasSharp || item.second.source.expired();
        if (stale) glDeleteTextures(1, &item.second.id);
        return stale;
    });
}

void GpuTextures::fetchAll(std::span<const std::shared_ptr<const Texture>> fileTextures) {
    std::vector<std::pair<const Texture*, std::future<Decoded>>> arriving;
    for (const auto& texture : fileTextures) {
        if (!std::exchange(entries_[texture.get()].source, texture).expired()) continue;
        const std::launch when = isPng(texture->file) ? std::launch::async : std::launch::deferred;
        arriving.emplace_back(texture.get(), std::async(when, decode, texture->file, sharp_));
    }
    for (auto& [texture, decoded] : arriving) load(entries_[texture], *texture, decoded.get());
}

const GpuTextures::Entry& GpuTextures::fetch(const std::shared_ptr<const Texture>& texture) {
    Entry& entry = entries_[texture.get()];
    if (entry.source.expired()) {
        entry.source = texture;
        texture->paint ? paint(entry, *texture, sharp_)
                       : load(entry, *texture, decode(texture->file, sharp_));
    }
    return entry;
}

}  // namespace engine
