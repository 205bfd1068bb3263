/*
 * Shows a chest on the level map, closed or open, and opens its popup on a tap. `initLayout` reads
 * the chest's table entry and ends with `refreshState`, which turns a chest that was opened
 * earlier into its open form.
 */
#include "menu/TreasureBox.h"

#include "core/Screens.h"
#include "core/TreasureBoxDict.h"
#include "menu/ChooseLevel.h"
#include "menu/MenuScene.h"
#include "menu/TreasureBoxAlert.h"

using namespace engine;

namespace {

namespace tag {
constexpr int kChest = 22471;
constexpr int kStarsPanel = 22570;
constexpr int kStarsOwned = 22571;
constexpr int kStarsNeeded = 22572;
}  // namespace tag

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;
/// Over the map's own buttons.
constexpr int kPopupZ = 21;

}  // namespace

void TreasureBox::initLayout(int id) {
    boxId = id;
    const TreasureBoxInfo& info = *TreasureBoxDict::getInstance()->getTreaBoxConfig(id);
    layout = layouts().load("Big/treasureBox.ExportJson");
    layout->setPosition({info.posX, info.posY});

    // The button's own picture is the open chest.
    button = layout->child<Button>(tag::kChest);
    // The closed chest is the armature on top; the button's own picture stays invisible until
    // `refreshState` restores it.
    button->setOpacity(0);
    addCenteredArmature(button, "TreasureBox");
    onTapWhileAlive(button, this, [](TreasureBox& chest) { chest.click(); });

    starsPanel_ = layout->child(tag::kStarsPanel);
    starsPanel_->child<BitmapLabel>(tag::kStarsNeeded)->setText(format("/%d", info.openStars));
    starsText = starsPanel_->child<BitmapLabel>(tag::kStarsOwned);
    starsText->setNumber(hub()->getTotalStars());
    // Exactly enough stars will do: 20 owned of 20 needed starts the pulse.
    canOpen = hub()->getTotalStars() >= info.openStars;
    if (canOpen) {
        starsText->run(
            repeatForever(sequence(scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, 1))));
    }
    refreshState();
}

void TreasureBox::refreshState() {
    // A disabled button means that the chest is shown open already, so repeated calls change
    // nothing.
    if (!button->isTouchEnabled() || !CommonFunc::isChestOpened(boxId)) return;
    button->setTouchEnabled(false);
    button->setOpacity(255);
    button->removeAllChildren();
    starsPanel_->setVisible(false);
}

void TreasureBox::click() {
    MenuScene* menu = MenuScene::of(layout);
    if (!menu) return;
    TreasureBoxAlert* popup = TreasureBoxAlert::create();
    // Passed for every chest, even with too few stars: `TreasureBoxAlert::get` does the counting.
    popup->setCanOpen(true);
    popup->setTag(TreasureBoxAlert::kTag);
    popup->setTreasureInfo(TreasureBoxDict::getInstance()->getTreaBoxConfig(boxId));
    menu->chooseLevel->addChild(popup, kPopupZ);
}
