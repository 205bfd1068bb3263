#pragma once

#include "engine/scene/Layer.h"

/// The prop screen: six props that winning levels unlocks, each with an introduction. It only reads the
/// player's state, and only when it is built. The menu's controller owns it, and shows and hides it.
class UpPropLayer : public engine::Layer {
public:
    static constexpr int kBackTag = 71;
    static constexpr int kPopupTag = 25025;
    static constexpr int kOkTag = 25029;

    static UpPropLayer* create() { return engine::create<UpPropLayer>(); }
    bool init();

    /// Opens the introduction that belongs to the button with this tag.
    void callAlertLayer(int introTag);
    /// The screen also does this by itself once it is hidden.
    void closeAlertLayer();

private:
    void initPanels();
    void initPopup();
    void initPropState();
    void setLockState(int index, bool locked);
    void IntroBtn(int introTag);
    void okBtn();
    void backToMenuLayer();

    engine::Node* root_ = nullptr;
    engine::Node* popup_ = nullptr;
    engine::Node* dimLayer_ = nullptr;
};
