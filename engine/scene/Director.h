#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace engine {

/// Holds the view and the running scene, and decides whether time passes.
class Director {
public:
    explicit Director(Size framePixels) : framePixels_(framePixels), visibleSize_(framePixels) {}

    /// The view is the game's claim on the host's surface; a host may show its title.
    bool hasView() const { return !viewTitle_.empty(); }
    void createView(std::string title) { viewTitle_ = std::move(title); }
    /// The surface's size when the game was launched.
    Size framePixels() const { return framePixels_; }
    /// The visible area in design units. Hosts scale it to fit their surface.
    Size visibleSize() const { return visibleSize_; }
    void setVisibleSize(Size size) { visibleSize_ = size; }

    /// `scene` enters and is the running one from this call on. The screen fades to black and back;
    /// both scenes run meanwhile, and neither gets touches.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    Scene* runningScene() const { return running_; }
    bool isFading() const { return fadeLeft_ > 0; }

    /// Scales the time of all actions, animations, particles and timers, but for timers that keep real
    /// time. Physics has its own speed.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// While the director is not animating, no step runs and hosts draw nothing.
    bool isAnimating() const { return animating_ && !ended_; }
    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }
    /// Asks the host to shut the runtime down. No step runs after it.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// The runtime's part: physics and the fade, once a step.
    void step();
    void draw(DrawList& list);

private:
    void dropOutgoing();

    Size framePixels_;
    Size visibleSize_;
    std::string viewTitle_;
    Ptr<Scene> running_;
    Ptr<Scene> outgoing_;
    float fadeSeconds_ = 0;
    float fadeLeft_ = 0;
    float timeScale_ = 1;
    bool animating_ = true;
    bool ended_ = false;
};

Director& director();

}  // namespace engine
