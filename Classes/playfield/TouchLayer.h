#pragma once

#include <map>

#include "engine/scene/Layer.h"

class FieldController;

/// Turns fingers into play: a drag moves the paddle, a tap launches, and two seconds without a finger
/// slow the level down. It does nothing once its controller is gone.
class TouchLayer : public engine::Layer {
public:
    static TouchLayer* create(FieldController* controller) { return engine::create<TouchLayer>(controller); }
    bool init(FieldController* controller);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    /// Starts the wait for slow motion.
    void changeTimeScale();
    /// Ends that wait.
    void setTimeScale();

    // Debuffs. Starting one that is running gives it its full time again.
    void setQiaoKeLi();
    void closeQiaoKeLi() { isQiaoKeLi = false; }
    void setReverseControl(float seconds);
    bool isControlReversed() const { return isReverseControl; }
    void CloseReverseControl();
    void resetProp();

    /// Drags turn the role but do not move the paddle.
    bool isReverseControl = false;
    /// Chocolate: drags do nothing.
    bool isQiaoKeLi = false;

private:
    struct Finger {
        engine::Vec2 lastPoint;
        /// It has become a drag, so it will not launch.
        bool isMoved = false;
    };

    bool isPlaying() const;
    void lift(int finger);

    engine::Weak<FieldController> controller_;
    std::map<int, Finger> fingers_;
};
