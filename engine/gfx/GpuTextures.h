#pragma once

#include <GLES2/gl2.h>

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gfx/Texture.h"
#include "engine/io/Files.h"

namespace engine {

/// Texture files that are decoded on threads of their own before there is a context to put them in, so
/// that the first screen need not wait for them. The textures of the next context take them over.
class TexturesAhead {
public:
    /// For a surface with this many pixels to the design unit. Only what the renderer then needs is used.
    TexturesAhead(Files files, const std::vector<std::string>& textureFiles, float pixelsPerUnit);
    TexturesAhead(const TexturesAhead&) = delete;
    TexturesAhead& operator=(const TexturesAhead&) = delete;
    /// Waits for the decoding that is under way.
    ~TexturesAhead();

private:
    friend class GpuTextures;
    struct Decodes;
    std::unique_ptr<Decodes> decodes_;
};

/// The pixels of the game's textures in the current context. No copy stays in main memory.
class GpuTextures {
public:
    struct Entry {
        std::weak_ptr<const Texture> source;
        GLuint id = 0;  ///< 0 when there are no pixels to be had.
        bool opaque = false;
    };

    explicit GpuTextures(std::unique_ptr<TexturesAhead> ahead = nullptr);
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;
    ~GpuTextures();

    /// Frees what the game has let go of, and everything if the surface now needs another sharpness.
    void beginFrame(float pixelsPerUnit);
    /// Takes in those that are new. Once a picture has been shown, each is decoded on a thread of its own
    /// and put in the context in a later frame, a few at a time, before it is drawn; one that was decoded
    /// ahead goes in as soon as it is there.
    void fetchAll(std::span<const std::shared_ptr<const Texture>> fileTextures);
    /// Puts the texture in the context now if this is the first call for it, waiting for its pixels if they
    /// are still on their way.
    const Entry& fetch(const std::shared_ptr<const Texture>& texture);
    /// Those in the context now.
    std::vector<Entry> inContext() const;
    /// A frame has shown a picture: from the next one on, what is not yet drawn is decoded behind it.
    void pictureShown() { pictureShown_ = true; }

private:
    struct Arrivals;

    void uploadArrived();

    bool sharp_ = false;
    bool pictureShown_ = false;
    std::unordered_map<const Texture*, Entry> entries_;
    std::unique_ptr<Arrivals> arrivals_;
};

}  // namespace engine
