#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/gfx/Pictures.h"

namespace engine {

/// A fragment shader for the standard vertex shader, which hands on `v_color` and `v_texCoord`. The
/// texture is `u_texture`; colours are premultiplied.
struct ShaderEffect {
    struct Uniform {
        std::string name;
        std::vector<float> values;  ///< One to four.
    };
    std::string fragmentFile;
    std::vector<Uniform> uniforms;
};

/// How a picture is put on the screen.
struct Paint {
    Color tint;
    float alpha = 1;
    /// Adds light. It needs no blend mode of its own: premultiplied, it is colour without alpha.
    bool additive = false;
    std::shared_ptr<const ShaderEffect> effect{};
};

/// One frame as quads in design units, back to front, in as few batches as their textures allow.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 texCoord;
        Color color;  ///< Premultiplied.
    };
    /// One draw call. Each quad is four vertices: lower left, lower right, upper left, upper right.
    struct Batch {
        std::shared_ptr<const Texture> texture;  ///< Null for flat colour.
        std::shared_ptr<const ShaderEffect> effect;
        std::optional<Rect> clip;
        int firstQuad = 0;
        int quadCount = 0;
    };

    /// Starts a frame. What lies wholly outside the visible area is left out.
    void reset(Size visibleSize);

    /// Fills `area` with the picture, repeating or slicing it if it asks for that.
    void addPicture(const Picture& picture, const Rect& area, const Affine& toWorld, const Paint& paint);
    void addFill(const Rect& area, const Affine& toWorld, Color color, float alpha);
    /// Runs `command` once all nodes have been visited, before the frame is shown.
    void addCommand(std::function<void()> command) { commands_.push_back(std::move(command)); }
    void runCommands();

    void pushClip(const Rect& worldArea);
    void popClip() { clips_.pop_back(); }

    Size visibleSize() const { return visibleSize_; }
    bool isInView(const Rect& worldArea) const;
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    void addSliced(const Picture& picture, const Rect& area, const Affine& toWorld, const Paint& paint);
    void addQuad(const std::shared_ptr<const Texture>& texture, const Rect& region, const Rect& area,
                 const Affine& toWorld, const Paint& paint);

    Size visibleSize_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<Rect> clips_;
    std::vector<std::function<void()>> commands_;
};

}  // namespace engine
