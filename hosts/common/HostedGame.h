#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/app/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/base/Exported.h"
#include "engine/gfx/Renderer.h"
#include "engine/io/Store.h"

/// The game on a host's surface, with its store, its sound and its renderer: what both hosts have in
/// common. Before `launch` it ignores frames, touches and the life cycle. The library exports its calls to a
/// host in C++.
class HostedGame {
public:
    struct Folders {
        std::string assets;
        std::string data;
    };

    /// Null, with the reason logged, when there are no assets or another copy of the game has the store.
    /// The bridge has to outlive the game.
    SUGAR_ORBIT_API static std::unique_ptr<HostedGame> open(const Folders& folders,
                                                            engine::HostBridge& bridge);
    SUGAR_ORBIT_API ~HostedGame();

    /// Starts decoding what the application shows first, on threads of its own, for a surface of this
    /// shape. The first context takes it over.
    SUGAR_ORBIT_API void decodeAhead(const engine::Application& application, engine::Size framePixels);
    /// Draws with the current GL context from now on. Call it again when that was lost and replaced.
    SUGAR_ORBIT_API bool adoptContext();
    /// The screens are laid out once, for a surface of this shape. It may run on another thread than the
    /// calls that follow, and beside `decodeAhead` and `adoptContext`; its sounds are heard from the
    /// first frame.
    SUGAR_ORBIT_API bool launch(std::unique_ptr<engine::Application> application, engine::Size framePixels);
    void resize(engine::Size surfacePixels) { surface_ = surfacePixels; }

    SUGAR_ORBIT_API bool isAnimating() const;
    /// The game is over, and waits to be destroyed.
    SUGAR_ORBIT_API bool hasEnded() const;
    SUGAR_ORBIT_API void enterBackground();
    SUGAR_ORBIT_API void enterForeground();

    /// Runs the steps that this much real time is worth. False when that is none.
    SUGAR_ORBIT_API bool advance(double seconds);
    SUGAR_ORBIT_API double secondsUntilStep() const;
    SUGAR_ORBIT_API void draw();
    /// The place is in surface pixels, from the top left. A touch cannot begin beside the picture.
    SUGAR_ORBIT_API void touch(engine::TouchPhase phase, int finger, engine::Vec2 pixel);

private:
    class HeldAudio;

    HostedGame(Folders folders, std::unique_ptr<engine::Store> store, engine::HostBridge& bridge);

    Folders folders_;
    engine::HostBridge& bridge_;
    engine::Size surface_;
    std::unique_ptr<engine::Store> store_;
    std::unique_ptr<HeldAudio> audio_;
    std::optional<engine::Runtime> runtime_;
    std::unique_ptr<engine::TexturesAhead> ahead_;
    std::unique_ptr<engine::Renderer> renderer_;
};
