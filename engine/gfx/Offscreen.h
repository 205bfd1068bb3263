#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/gfx/Texture.h"

namespace engine {

class DrawList;
class TexturesAhead;

/// A renderer that needs no display, for tests and tools.
class Offscreen {
public:
    /// Null, with the reason logged, when no context can be had.
    static std::unique_ptr<Offscreen> create(Size pixels);
    /// The same, drawing with what was decoded ahead.
    static std::unique_ptr<Offscreen> create(Size pixels, std::unique_ptr<TexturesAhead> ahead);
    ~Offscreen();

    Bitmap capture(const DrawList& list);

private:
    struct State;
    explicit Offscreen(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

bool savePng(const Bitmap& bitmap, const std::string& path);

}  // namespace engine
