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
    /// Make it before the game is launched. Ends the program when there is nothing to draw with.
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

/// At 480 x 800. No game may be running: the application that is asked for the format would end it.
std::unique_ptr<Window> openWindow();

}  // namespace bench
