/*
 * Keeps GL textures for the pictures in use and brings their pixels there. Files are decoded to
 * premultiplied pixels, PNGs mostly on other threads, while the GL calls stay on the caller's.
 * Within a frame `beginFrame` comes first and drops stale entries; `fetchAll` then registers file
 * textures, starts decodes and uploads what is done, and `fetch` hands out one texture, waiting
 * for its pixels if it must. A file texture on its way sits in one of the collections of
 * `Arrivals` and leaves it when it is loaded.
 */
#include "engine/gfx/GpuTextures.h"

#include <cstdint>
#include <future>
#include <optional>
#include <unordered_set>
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
        // Adding 127 rounds to the nearest: 101 at alpha 128 is (12928 + 127) / 255 = 51, where
        // plain division gives 50.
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
    // No mipmaps are uploaded, and GL's default minifying filter needs them; with it the texture
    // would count as incomplete.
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
Decoded decode(const Files& assets, const std::string& file, bool sharp) {
    // The log names the file that was read, which may be the half-size one.
    std::string asset = "half/" + file;
    std::optional<std::string> path = sharp ? std::nullopt : assets.locate(asset);
    if (!path) {
        asset = file;
        path = assets.locate(asset);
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
    // A file that failed adds no pixels, but its entry's source is already set, so it is not read
    // again until `beginFrame` drops the entry.
    if (bitmap.pixels.empty()) return;
    entry.opaque = decoded.opaque;
    entry.id = upload(bitmap.pixels.data(), bitmap.width, bitmap.height, texture.repeats);
}

void paint(GpuTextures::Entry& entry, const Texture& texture, bool sharp) {
    const Bitmap bitmap = texture.paint(sharp ? kSharpPaintedPixelsPerUnit : kPaintedPixelsPerUnit);
    if (bitmap.pixels.empty()) return;
    entry.id = upload(bitmap.pixels.data(), bitmap.width, bitmap.height, texture.repeats);
}

/// A PNG is decoded on a thread of its own; anything else when it is asked for.
std::future<Decoded> startDecoding(const Files& assets, const std::string& file, bool sharp) {
    const std::launch when = isPng(file) ? std::launch::async : std::launch::deferred;
    // The decode holds `assets` by reference, so that object must outlive the future; the file
    // name is copied.
    return std::async(when, decode, std::cref(assets), file, sharp);
}

bool hasArrived(const std::future<Decoded>& decoded) {
    // A deferred decode reports `deferred`, not `timeout`, and so counts as arrived. It has to,
    // since it runs only when `get` is called, on the calling thread.
    return decoded.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

/// Those that are decoded behind the picture go in a few at a time, so that no frame waits long for them.
constexpr std::size_t kUploadedBytesPerFrame = 8 << 20;

}  // namespace

struct TexturesAhead::Decodes {
    // Declared before the futures, hence destroyed after them: a future from `std::async` waits
    // for its thread, which may still be reading these.
    Files files;
    bool sharp = false;
    std::unordered_map<std::string, std::future<Decoded>> byFile;
};

TexturesAhead::TexturesAhead(Files files, const std::vector<std::string>& textureFiles, float pixelsPerUnit)
    : decodes_(new Decodes{std::move(files), pixelsPerUnit > kSharpAbove, {}}) {
    for (const std::string& file : textureFiles) {
        if (isPng(file))
            decodes_->byFile.try_emplace(file, startDecoding(decodes_->files, file, decodes_->sharp));
    }
}

TexturesAhead::~TexturesAhead() = default;

struct GpuTextures::Arrivals {
    // Declared first, so destroyed last: decodes moved from it into `decodedAhead` still refer to
    // its files.
    std::unique_ptr<TexturesAhead> ahead;
    /// Known, but waiting for the first picture before they are decoded.
    std::unordered_set<const Texture*> waiting;
    std::unordered_map<const Texture*, std::future<Decoded>> decoding;
    /// Those decoded ahead go in first, as the first screen is about to draw them.
    std::unordered_map<const Texture*, std::future<Decoded>> decodedAhead;

    /// The decoding of the file, if it was started ahead at this sharpness.
    std::optional<std::future<Decoded>> takeAhead(const std::string& file, bool sharp) {
        if (!ahead || ahead->decodes_->sharp != sharp) return std::nullopt;
        auto found = ahead->decodes_->byFile.extract(file);
        if (found.empty()) return std::nullopt;
        return std::move(found.mapped());
    }

    void forget(const Texture* texture) {
        waiting.erase(texture);
        // Dropping the future of a PNG that is still being decoded blocks until its thread ends.
        decoding.erase(texture);
        decodedAhead.erase(texture);
    }
};

GpuTextures::GpuTextures(std::unique_ptr<TexturesAhead> ahead) : arrivals_(std::make_unique<Arrivals>()) {
    arrivals_->ahead = std::move(ahead);
}

GpuTextures::~GpuTextures() {
    for (const auto& [texture, entry] : entries_) glDeleteTextures(1, &entry.id);
}

void GpuTextures::beginFrame(float pixelsPerUnit) {
    const bool wasSharp = sharp_;
    sharp_ = pixelsPerUnit > kSharpAbove;
    std::erase_if(entries_, [&](const auto& item) {
        // Crossing the sharpness limit makes every entry stale. An expired source must go too: the
        // keys are bare addresses, and a new texture at the same one could receive the old one's
        // decode.
        const bool stale = sharp_ != wasSharp || item.second.source.expired();
        if (stale) {
            glDeleteTextures(1, &item.second.id);
            arrivals_->forget(item.first);
        }
        return stale;
    });
}

void GpuTextures::fetchAll(std::span<const std::shared_ptr<const Texture>> fileTextures) {
    Arrivals& arrivals = *arrivals_;
    for (const auto& texture : fileTextures) {
        // One step sets the source and tests the one before. A new entry's empty pointer counts as
        // expired, so only textures not known yet go on.
        if (!std::exchange(entries_[texture.get()].source, texture).expired()) continue;
        if (auto ahead = arrivals.takeAhead(texture->file, sharp_)) {
            arrivals.decodedAhead.emplace(texture.get(), std::move(*ahead));
        } else {
            arrivals.waiting.insert(texture.get());
        }
    }
    // Until a picture has been shown these stay put, and `fetch` decodes just the ones being
    // drawn.
    if (pictureShown_) {
        for (const Texture* texture : std::exchange(arrivals.waiting, {})) {
            arrivals.decoding.emplace(texture, startDecoding(files(), texture->file, sharp_));
        }
    }
    uploadArrived();
}

std::vector<GpuTextures::Entry> GpuTextures::inContext() const {
    std::vector<Entry> present;
    for (const auto& [texture, entry] : entries_) {
        if (entry.id) present.push_back(entry);
    }
    return present;
}

void GpuTextures::uploadArrived() {
    Arrivals& arrivals = *arrivals_;
    for (auto item = arrivals.decodedAhead.begin(); item != arrivals.decodedAhead.end();) {
        if (!hasArrived(item->second)) {
            ++item;
            continue;
        }
        // The lock is not checked, so textures that are gone must have been dropped by
        // `beginFrame` before this runs.
        load(entries_[item->first], *entries_[item->first].source.lock(), item->second.get());
        item = arrivals.decodedAhead.erase(item);
    }
    std::size_t uploaded = 0;
    for (auto item = arrivals.decoding.begin();
         item != arrivals.decoding.end() && uploaded < kUploadedBytesPerFrame;) {
        if (!hasArrived(item->second)) {
            ++item;
            continue;
        }
        const Decoded decoded = item->second.get();
        // The budget is tested before each upload, so the last one may overshoot it. Two pictures
        // of 1024 by 1024 take 4 MiB each, which reaches the 8 MiB and ends this frame's share.
        uploaded += std::max<std::size_t>(1, decoded.bitmap.pixels.size());
        load(entries_[item->first], *entries_[item->first].source.lock(), decoded);
        item = arrivals.decoding.erase(item);
    }
}

const GpuTextures::Entry& GpuTextures::fetch(const std::shared_ptr<const Texture>& texture) {
    Entry& entry = entries_[texture.get()];
    Arrivals& arrivals = *arrivals_;
    if (entry.source.expired()) {
        entry.source = texture;
        if (texture->paint) {
            paint(entry, *texture, sharp_);
        } else {
            auto ahead = arrivals.takeAhead(texture->file, sharp_);
            // A texture first met here gets its pixels before the call returns, even if that means
            // waiting for a thread.
            load(entry, *texture, ahead ? ahead->get() : decode(files(), texture->file, sharp_));
        }
        return entry;
    }
    // Drawn before its pixels arrived, it waits for them.
    for (auto* pending : {&arrivals.decodedAhead, &arrivals.decoding}) {
        // `get` waits for the thread, and taking the future out keeps `uploadArrived` from loading
        // it again.
        if (auto found = pending->extract(texture.get())) load(entry, *texture, found.mapped().get());
    }
    // Its decode was never started, so it is done here, and leaving `waiting` keeps `fetchAll`
    // from starting one.
    if (arrivals.waiting.erase(texture.get())) load(entry, *texture, decode(files(), texture->file, sharp_));
    return entry;
}

}  // namespace engine
