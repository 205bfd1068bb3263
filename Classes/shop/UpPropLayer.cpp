/*
 * Builds the prop screen from its layout and runs the popup that introduces a prop. One table,
 * kIntroductions, ties a prop to its panel, button and picture, and both the tap handlers and the
 * lock states come from it. A tap on an introduction button passes that button's tag to
 * callAlertLayer, which picks the picture and shows popup and dimmer together; closeAlertLayer
 * hides them together. Init loads the layout first, because the later steps look their nodes up
 * under root_.
 */
#include "shop/UpPropLayer.h"

#include "core/Screens.h"
#include "core/SwllowTouchesLayer.h"
#include "menu/MenuScene.h"
#include "playfield/FieldCodes.h"

using namespace engine;

namespace {

struct Introduction {
    PropId prop;
    int panelTag;
    int buttonTag;
    const char* picture;
};

constexpr Introduction kIntroductions[] = {
    {kPropStickyBar, 20809, 25045, "stop"},       {kPropMagnet, 20839, 25048, "citie"},
    {kPropLongBar, 20834, 25050, "jiachang"},     {kPropSafetyLine, 20829, 25051, "jiusheng"},
    {kPropExtraBalls, 20824, 25053, "shuangqiu"}, {kPropFireBall, 20819, 25047, "huoqiu"},
};

constexpr int kLockedIconOpacity = 100;

}  // namespace

bool UpPropLayer::init() {
    root_ = addChild(layouts().load("Big/upPropLayer.ExportJson"));
    root_->setPosition(hub()->getDesignOffset());
    onTap(root_->child<Button>(kBackTag), [this] { backToMenuLayer(); });
    initPanels();
    initPopup();
    initPropState();

    // The back key hides the screen without telling it.
    timers().everyFrame("closeWhenHidden", [this](float) {
        // Without this, an introduction left open when the screen is hidden would still be there
        // when it is shown again.
        if (!isVisible() && popup_->isVisible()) closeAlertLayer();
    });
    return true;
}

void UpPropLayer::initPanels() {
    for (const Introduction& introduction : kIntroductions) {
        auto* button = root_->child(introduction.panelTag)->child<Button>("intro");
        // The tag comes from the layout, so it has to equal buttonTag in the table for
        // callAlertLayer to find the picture.
        onTap(button, [this, introTag = button->tag()] { IntroBtn(introTag); });
    }
}

void UpPropLayer::initPopup() {
    popup_ = root_->child(kPopupTag);
    onTap(popup_->child<Button>(kOkTag), [this] { okBtn(); });

    // One z below the popup, so it darkens the panels but not the introduction.
    dimLayer_ = root_->addChild(ColorLayer::create(kDimColor), popup_->z() - 1);
    dimLayer_->setName("ColorLayer");
    // Undoes the offset given to root_, its parent.
    dimLayer_->setPosition(-hub()->getDesignOffset());
    // Like all of the popup, the blocker gets touches only while it is shown.
    popup_->addChild(SwllowTouchesLayer::create(), -1)->setName("Swllow");
    closeAlertLayer();
}

void UpPropLayer::initPropState() {
    for (int index = 0; index < std::ssize(kIntroductions); ++index) {
        setLockState(index, !hub()->getPropCanUse(kIntroductions[index].prop));
    }
}

void UpPropLayer::setLockState(int index, bool locked) {
    Node* panel = root_->child(kIntroductions[index].panelTag);
    panel->child("Image_8_0_0")->setVisible(!locked);
    panel->child("Image_55")->setVisible(!locked);
    panel->child("Image_54")->setOpacity(locked ? kLockedIconOpacity : 255);
}

void UpPropLayer::callAlertLayer(int introTag) {
    for (const Introduction& introduction : kIntroductions) {
        // Sets all six pictures, so the one from the previous introduction disappears. A tag that
        // is not in the table opens the popup with no picture.
        popup_->child(introduction.picture)->setVisible(introduction.buttonTag == introTag);
    }
    dimLayer_->setVisible(true);
    popup_->setVisible(true);
    popup_->run(popIn());
}

void UpPropLayer::closeAlertLayer() {
    dimLayer_->setVisible(false);
    // Stopped before the scale is reset, so that a pop-in still under way cannot go on changing
    // it.
    popup_->stopAllActions();
    popup_->setScale(0);
    popup_->setVisible(false);
}

void UpPropLayer::IntroBtn(int introTag) {
    playClick();
    callAlertLayer(introTag);
}

void UpPropLayer::okBtn() {
    playClick();
    closeAlertLayer();
}

void UpPropLayer::backToMenuLayer() {
    playClose();
    closeAlertLayer();
    if (MenuScene* menu = MenuScene::of(this)) menu->backToLastLayer();
}
