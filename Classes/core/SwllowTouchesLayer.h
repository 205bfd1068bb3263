#pragma once

#include "engine/scene/Layer.h"

/// Takes every touch, so that nothing below it reacts.
class SwllowTouchesLayer : public engine::Layer {
public:
    static SwllowTouchesLayer* create() { return engine::create<SwllowTouchesLayer>(); }

    bool init() {
        setTouchMode(engine::TouchMode::OneByOne);
        setTouchEnabled(true);
        return true;
    }
};
