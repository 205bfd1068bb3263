#pragma once

#include "engine/app/Application.h"

/// Brings the game up, and takes it to the background and back. Every singleton but the statistics
/// client ends with it.
class AppDelegate : public engine::Application {
public:
    ~AppDelegate() override;

    engine::SurfaceFormat surfaceFormat() const override;
    engine::FirstTextures firstTextures(engine::Size framePixels) const override;
    bool finishLaunching() override;
    void enterBackground() override;
    void enterForeground() override;
};
