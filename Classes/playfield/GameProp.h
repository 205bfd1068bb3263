#pragma once

#include "engine/base/Object.h"
#include "playfield/FieldGeometry.h"

class ControlBar;
class GameScene;

/// A power-up that falls toward the paddle. The controller applies it once it is caught.
class GameProp : public engine::Object {
public:
    static constexpr engine::Size kDefaultSize{56, 56};

    explicit GameProp(GameScene& scene) : scene_(scene) {}

    /// One frame of falling.
    void propupdate();
    /// Marks it caught, which scores, or missed.
    void checkCollision(const ControlBar* bar);
    void resetProp();

    /// Where it started; it falls straight down from there.
    engine::Vec2 position;
    engine::Vec2 drawPosition;
    engine::Size propSize = kDefaultSize;
    /// A coin has none.
    int propId = kPropNone;
    int tag = -1;
    /// Units a frame.
    float fallSpeed = 3;
    bool isCaught = false;
    bool isMissed = false;
    /// The magnet has hold of it.
    bool isAttracted = false;

private:
    GameScene& scene_;
};

/// A falling coin.
class CGameGold : public GameProp {
public:
    using GameProp::GameProp;

    int goldValue = kGold100;
};
