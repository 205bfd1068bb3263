#include "engine/gfx/Offscreen.h"

#include <SDL_image.h>

#include "engine/gfx/HeadlessContext.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Surface.h"

namespace engine {

struct Offscreen::State {
    Size pixels;
    std::unique_ptr<HeadlessContext> context;
    std::unique_ptr<Renderer> renderer;
};

std::unique_ptr<Offscreen> Offscreen::create(Size pixels) {
    auto context = HeadlessContext::create(pixels);
    auto renderer = context ? Renderer::create() : nullptr;
    if (!renderer) return nullptr;
    return std::unique_ptr<Offscreen>(
        new Offscreen(std::make_unique<State>(State{pixels, std::move(context), std::move(renderer)})));
}

Offscreen::Offscreen(std::unique_ptr<State> state) : state_(std::move(state)) {}

Offscreen::~Offscreen() {
    state_->context->makeCurrent();
}

Bitmap Offscreen::capture(const DrawList& list) {
    state_->context->makeCurrent();
    state_->renderer->render(list, state_->pixels);
    return state_->renderer->readPixels();
}

bool savePng(const Bitmap& bitmap, const std::string& path) {
    const Surface image(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()),
                                                           bitmap.width, bitmap.height, 32, 4 * bitmap.width,
                                                           SDL_PIXELFORMAT_RGBA32));
    return image && IMG_SavePNG(image.get(), path.c_str()) == 0;
}

}  // namespace engine
