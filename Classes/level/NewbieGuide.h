#pragma once

#include "core/ScreenTypes.h"
#include "engine/Engine.h"

/// One step of the tutorial: a hand that taps where the player should. It lets every touch through.
class NewbieGuide : public engine::Layer {
public:
    static constexpr int kZ = 600;

    static NewbieGuide* create() { return engine::create<NewbieGuide>(); }
    bool init();

    /// Each slot of the level-start popup, counted from 0, has a lesson of three steps.
    static NEWBIEGUIDE_TYPE firstStepOf(int slot);
    static NEWBIEGUIDE_TYPE lastStepOf(int slot) { return firstStepOf(slot) + 2; }

    /// Builds the step and, unless it is the free bomb's hint, saves it as reached.
    void createNewbieGuide(NEWBIEGUIDE_TYPE step);
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void addBeginProp(int slot);
    void addBeginGame();
    void pointAt(engine::Vec2 designPoint);
    /// The tapping hand.
    void addShoudian(engine::Vec2 position);

    /// Invisible: the area that counts as a tap on what the hand points at.
    engine::Sprite* target = nullptr;
};
