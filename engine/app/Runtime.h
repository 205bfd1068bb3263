#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Touch.h"

namespace engine {

class Audio;
class DrawList;
class HostBridge;
class Store;

/// The engine, as a host sees it. While one exists, and only one may, `director()`, `files()`,
/// `store()` and their kin work. All calls belong on one thread.
class Runtime {
public:
    /// The store, the audio and the bridge have to outlive the runtime.
    struct Setup {
        std::vector<std::string> assetFolders;
        std::string writableFolder;
        Size framePixels;
        Store& store;
        Audio& audio;
        HostBridge& host;
    };

    explicit Runtime(const Setup& setup);
    ~Runtime();

    bool launch(std::unique_ptr<Application> application);
    /// Each tells the application once, however often the host repeats itself.
    void enterBackground();
    void enterForeground();

    /// Runs one step of the logic, unless the director has stopped animating.
    void step();
    /// Runs the steps that `seconds` of real time are worth, but only a few after a stall, and says
    /// how many.
    int advance(double seconds);
    /// Real time until `advance` has a step to run.
    double secondsUntilStep() const;

    /// Locations are in design units. One beyond the screen is held at its edge; one that is no place at
    /// all is ignored, but a finger lifted there still ends its touch where it was last.
    void touch(TouchPhase phase, std::span<const TouchPoint> points);
    /// What is on screen now, ready for a `Renderer`. Valid until the next call.
    const DrawList& draw();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
