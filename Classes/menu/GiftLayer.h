#pragma once

#include "engine/Engine.h"

/// The popup of the daily gift. It only asks for the advertisement: the hub pays when that has been
/// watched, and closes the popup.
class GiftLayer : public engine::Layer {
public:
    static GiftLayer* create() { return engine::create<GiftLayer>(); }
    bool init();

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void close();
    void buy();

    engine::Panel* rootLayout = nullptr;
};
