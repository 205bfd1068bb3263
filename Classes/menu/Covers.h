#pragma once

#include "engine/Engine.h"

/// What hides a change of screen. Each cover lies over the running scene and takes all its touches.
namespace covers {

/// The spaceship's directions: to the next chapter, and to the one before.
constexpr int kForward = 0;
constexpr int kBackward = 1;

/// Black, with the loading animation. It goes only with its scene.
engine::Node* addLoading();
/// Each removes itself, and returns the seconds after which the screen under it may change.
float addClouds();
float addSpaceship(bool backward);

}  // namespace covers

/// Backdrops, maps and the title's cast are drawn for a screen 750 wide.
constexpr float kArtScale = 480.0f / 750;

/// The menu's night sky, large enough to fill any screen and standing on its lower edge.
engine::Sprite* createNightSky();
