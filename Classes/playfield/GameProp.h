#pragma once

#include "engine/base/Object.h"
#include "playfield/FieldGeometry.h"

class ControlBar;
class FieldController;

/// A power-up that falls toward the paddle. The controller applies it once it is caught.
class GameProp : public engine::Object {
public:
    static constexpr engine::Size kDefaultSize{56, 56};

    explicit GameProp(FieldController& controller) : controller_(controller) {}

    /// One frame of falling.
    void propupdate();
    /// Marks it caught, which scores, or missed.
    void checkCollision(const ControlBar* bar);
    void resetProp();

    // What the controller, the view and the tools read. Only the prop itself, its model and, in the
    // tests, `GameDataSeam` write these.

    engine::Vec2 getPosition() const { return position; }
    engine::Vec2 getDrawPosition() const { return drawPosition; }
    engine::Size getPropSize() const { return propSize; }
    int getPropId() const { return propId; }
    int getTag() const { return tag; }
    float getFallSpeed() const { return fallSpeed; }
    bool wasCaught() const { return isCaught; }
    bool wasMissed() const { return isMissed; }
    bool isPulled() const { return isAttracted; }

    /// A new one at `point`, for the sprite with `spriteTag`.
    void setUp(int spriteTag, engine::Vec2 point, int id, engine::Size size);
    /// The magnet takes hold of it, or lets go.
    void setPulled(bool pulled) { isAttracted = pulled; }
    /// One frame of the magnet's pull toward `target`; should the magnet end now, it falls from there.
    void pullToward(engine::Vec2 target, float step);

protected:
    friend struct GameDataSeam;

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
    FieldController& controller_;
};

/// A falling coin.
class CGameGold : public GameProp {
public:
    using GameProp::GameProp;

    int getGoldValue() const { return goldValue; }
    void setGoldValue(int value) { goldValue = value; }

private:
    friend struct GameDataSeam;

    int goldValue = kGold100;
};
