#pragma once

#include "engine/base/Geometry.h"

/// The paddle as the model sees it: what catches props and what balls are aimed from.
class ControlBar {
public:
    static constexpr engine::Size kNormalSize{130, 11};

    void init(engine::Vec2 center);
    void setPosition(engine::Vec2 center) { position = center; }

    void setBarScale(float scale) { barScale = scale; }
    float getBarScaleAfterChange() const { return barScale; }
    /// Applies `barScale` to the width.
    void setBarLonger() { barSize.width = kNormalSize.width * barScale; }
    void resetBarData() { barSize = kNormalSize; }

    engine::Rect getBoundingBox() const { return engine::Rect::around(position, barSize); }
    /// The way a ball at `point` leaves: the farther from the middle, the flatter.
    engine::Vec2 directionTo(engine::Vec2 point) const;

    engine::Vec2 getPosition() const { return position; }
    engine::Size getBarSize() const { return barSize; }

private:
    engine::Vec2 position;
    engine::Size barSize;
    float barScale = 1;
};
