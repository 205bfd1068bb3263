/*
 * Draws lists into an offscreen context and hands back the pixels, which savePng can write to a
 * file. Each capture makes its own context current first, so several of these objects can take
 * turns on a thread.
 */
#include "engine/gfx/Offscreen.h"

#include <png.h>

#include "engine/gfx/GpuTextures.h"
#include "engine/gfx/HeadlessContext.h"
#include "engine/gfx/Renderer.h"

namespace engine {

struct Offscreen::State {
    Size pixels;
    std::unique_ptr<HeadlessContext> context;
    // Declared after the context so that it is destroyed before it.
    std::unique_ptr<Renderer> renderer;
};

std::unique_ptr<Offscreen> Offscreen::create(Size pixels) {
    return create(pixels, nullptr);
}

std::unique_ptr<Offscreen> Offscreen::create(Size pixels, std::unique_ptr<TexturesAhead> ahead) {
    auto context = HeadlessContext::create(pixels);
    // The renderer is created only once a context is current.
    auto renderer = context ? Renderer::create(std::move(ahead)) : nullptr;
    if (!renderer) return nullptr;
    return std::unique_ptr<Offscreen>(
        new Offscreen(std::make_unique<State>(State{pixels, std::move(context), std::move(renderer)})));
}

Offscreen::Offscreen(std::unique_ptr<State> state) : state_(std::move(state)) {}

Offscreen::~Offscreen() {
    // Whatever the renderer frees as it goes must reach its own context.
    state_->context->makeCurrent();
}

Bitmap Offscreen::capture(const DrawList& list) {
    state_->context->makeCurrent();
    state_->renderer->render(list, state_->pixels);
    return state_->renderer->readPixels();
}

bool savePng(const Bitmap& bitmap, const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = bitmap.width;
    png.height = bitmap.height;
    png.format = PNG_FORMAT_RGBA;
    // A row stride of 0 means tightly packed rows.
    const bool saved = png_image_write_to_file(&png, path.c_str(), 0, bitmap.pixels.data(), 0, nullptr);
    png_image_free(&png);
    return saved;
}

}  // namespace engine
