#pragma once

#include <vector>

#include "engine/Engine.h"

/// The menu that fans out of the bottom-left corner, in the menu scene and in the pause popup. Any
/// touch beside its buttons folds it, and goes on to the screen below.
class LeftBottomBtn : public engine::Layer {
public:
    static constexpr int kMainButtonTag = 14869;
    static constexpr int kBackButtonTag = 14877;

    static LeftBottomBtn* create() { return engine::create<LeftBottomBtn>(); }
    bool init();

    void btnOut();
    void btnIn();
    /// Each shows the switch and applies it.
    void setMusicState(bool on);
    void setEffectState(bool on);

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    engine::Button* addToFan(int tag, std::function<void()> handler);
    /// Where a button turns round on its way out or in.
    engine::Vec2 overshoot(std::size_t index) const;
    void animateButton(std::size_t index, float scale, engine::ActionPtr path);
    void showSwitches();

    void leftBottomBtn();
    void rate();
    void about();
    void soundButtonCallback(engine::Button* button);
    void back();

    bool isOpen = false;
    bool musicOn = true;
    bool effectOn = true;
    engine::Button* musicButton = nullptr;
    engine::Button* effectButton = nullptr;
    engine::Panel* rootLayout = nullptr;
    std::vector<engine::Vec2> openPositions;
    std::vector<engine::Button*> buttons;
    engine::Vec2 homePosition;
};
