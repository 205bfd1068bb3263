#pragma once

#include <memory>
#include <string>

#include "engine/gfx/Renderer.h"
#include "hosts/desktop/Window.h"
#include "tests/support/Game.h"

namespace bench {

/// Shows a simulated game in the desktop's window, and sends its sounds to the real mixer.
class Display {
public:
    /// Ends the program when there is nothing to draw with.
    explicit Display(harness::Game& game);

    /// Returns once the frame is complete.
    void show();

private:
    void playSounds();

    harness::Game& game_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::Audio> audio_ = engine::openAudioDevice();
    std::string music_;
};

/// At 480 x 800. Ends the program when it cannot be opened.
std::unique_ptr<Window> openWindow();

}  // namespace bench
