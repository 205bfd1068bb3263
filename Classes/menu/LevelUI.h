#pragma once

#include "engine/Engine.h"

/// The marker of one level: its number and stars, or a lock. The map keeps the marker and places `node`,
/// whose button only watches the marker.
class LevelUI : public engine::Object {
public:
    static constexpr int kButtonTag = 123456;

    void initLayout(int levelNumber, int stars, bool unlocked);

    engine::Ptr<engine::Node> node;
    int level = 0;

private:
    void initStars(int stars, bool isBoss);
    void enterGame();
};
