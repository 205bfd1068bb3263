#pragma once

#include <memory>

#include "engine/base/Geometry.h"
#include "engine/gfx/Texture.h"

namespace engine {

class DrawList;
class TexturesAhead;

/// Where the visible area lies on a surface: as large as fits, centred. Drawing and the pointer share it.
struct Letterbox {
    Letterbox(Size surfacePixels, Size visibleSize);

    /// From surface pixels, counted from the top left, to design units.
    Vec2 toDesign(Vec2 pixel) const;

    Size surface;
    Rect area;  ///< In pixels, from the bottom left.
    float pixelsPerUnit = 1;
};

/// Draws frames with OpenGL ES 2. It belongs to the context that was current when it was made, and
/// keeps a texture there for as long as the game holds on to it.
class Renderer {
public:
    /// Null, with the reason logged, when the context cannot run the standard program.
    static std::unique_ptr<Renderer> create();
    /// The same, taking over what was decoded ahead.
    static std::unique_ptr<Renderer> create(std::unique_ptr<TexturesAhead> ahead);
    ~Renderer();

    void render(const DrawList& list, Size surfacePixels);
    /// What the last `render` drew.
    Bitmap readPixels() const;

private:
    struct State;
    explicit Renderer(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace engine
