#pragma once

#include <GLES2/gl2.h>

#include <memory>
#include <span>
#include <unordered_map>

#include "engine/gfx/Texture.h"

namespace engine {

/// The pixels of the game's textures in the current context. No copy stays in main memory.
class GpuTextures {
public:
    struct Entry {
        std::weak_ptr<const Texture> source;
        GLuint id = 0;  ///< 0 when there are no pixels to be had.
        bool opaque = false;
    };

    GpuTextures() = default;
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;
    ~GpuTextures();

    /// Frees what the game has let go of, and everything if the surface now needs another sharpness.
    void beginFrame(float pixelsPerUnit);
    /// Decodes those that are new side by side.
    void fetchAll(std::span<const std::shared_ptr<const Texture>> fileTextures);
    /// Decodes or paints the texture if this is the first call for it.
    const Entry& fetch(const std::shared_ptr<const Texture>& texture);

private:
    bool sharp_ = false;
    std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace engine
