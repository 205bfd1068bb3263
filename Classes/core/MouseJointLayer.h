#pragma once

#include "engine/scene/Layer.h"

/// Sparkles wherever the player touches the screen, and lets the touch through.
class MouseJointLayer : public engine::Layer {
public:
    static MouseJointLayer* create() { return engine::create<MouseJointLayer>(); }
    bool init();

    bool onTouchBegan(const engine::Touch& touch) override;
};
