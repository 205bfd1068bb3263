/*
 * Gives a simulated game a real window, renderer and mixer. Each show first passes on the sounds
 * that the game has noted since the last one, then draws, presents and waits for the graphics to
 * finish.
 */
#include "tools/bench/Display.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>

#include "core/NativeEntry.h"
#include "core/Screens.h"

using namespace engine;

namespace bench {
namespace {

[[noreturn]] void giveUp() {
    std::fprintf(stderr, "There is nothing to draw with. %s\n", SDL_GetError());
    std::exit(EXIT_FAILURE);
}

}  // namespace

std::unique_ptr<Window> openWindow() {
    auto window = Window::open(kDesignSize, native::createApplication()->surfaceFormat());
    if (!window) giveUp();
    return window;
}

Display::Display(harness::Game& game) : game_(game), window_(openWindow()), renderer_(Renderer::create()) {
    if (!renderer_) giveUp();
    // Waiting for the screen's refresh would hide how long a frame really takes.
    SDL_GL_SetSwapInterval(0);
}

void Display::show() {
    playSounds();
    renderer_->render(game_.runtime().draw(), window_->pixels());
    window_->present();
    // Presenting may return while drawing is still queued; this waits, so a stopwatch read
    // afterwards includes it.
    glFinish();
}

void Display::playSounds() {
    // Taking the list leaves the game an empty one, so no effect plays twice.
    for (const std::string& effect : std::exchange(game_.audio.effects, {})) audio_->playEffect(effect);
    // Restarting the same music at every frame would keep it at its beginning.
    if (music_ == game_.audio.music) return;
    music_ = game_.audio.music;
    audio_->playMusic(music_, game_.audio.musicLoops);
}

}  // namespace bench
