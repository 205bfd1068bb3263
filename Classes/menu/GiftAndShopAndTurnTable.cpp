/*
 * Builds one layer of corner buttons from a layout and pins them to the corners of the screen.
 * init shifts the buttons by the hub's design offset and gives some of them animations, then
 * refreshes the gift button once and again on every frame. A tap on the gift or game-centre button
 * is handled by another class, while the turntable opens its popup as a child of this layer.
 */
#include "menu/GiftAndShopAndTurnTable.h"

#include "core/OpenOtherActivity.h"
#include "core/Screens.h"
#include "menu/ChooseBigLevel.h"
#include "menu/ChooseLevel.h"
#include "menu/MenuScene.h"
#include "shop/ErnieLayer.h"

using namespace engine;

namespace {

namespace tag {
constexpr int kGift = 22444;
constexpr int kShop = 22447;
constexpr int kTurnTable = 22443;
constexpr int kGameCenter = 24683;
}  // namespace tag

constexpr int kGiftButtonZ = 3;
constexpr Vec2 kGiftAnimationShift{50, 0};

/// Shows an animation in place of the button's own picture.
Armature* showAnimation(Button* button, std::string_view name) {
    // Opacity hides the picture alone; setVisible(false) would take the animation, a child of the
    // button, with it.
    button->setOpacity(0);
    Armature* animation = addCenteredArmature(button, name);
    animation->setAnchor(kCenter);
    return animation;
}

}  // namespace

bool GiftAndShopAndTurnTable::init() {
    layout = addCenteredLayout(this, "Big/ShopAndTurnTable.ExportJson");
    initGiftButton();

    Button* shop = pinTopRight(tag::kShop);
    showAnimation(shop, "shangcheng_TX");
    shop->setVisible(false);

    Button* turnTable = pinTopRight(tag::kTurnTable);
    showAnimation(turnTable, "zhuanpanui_TX");
    onTap(turnTable, [this] { callTurnTable(); });

    Button* gameCenter = pinTopRight(tag::kGameCenter);
    onTap(gameCenter, OpenOtherActivity::toGameCenterBtn);
    gameCenter->setVisible(false);

    refreshGiftBtn();
    timers().everyFrame("refreshGiftBtn", [this](float) { refreshGiftBtn(); });
    return true;
}

void GiftAndShopAndTurnTable::initGiftButton() {
    giftButton = layout->child<Button>(tag::kGift);
    giftButton->setZ(kGiftButtonZ);
    onTap(giftButton, ChooseBigLevel::GoFirstGift);
    Armature* animation = showAnimation(giftButton, "libao_TX");
    animation->shift(kGiftAnimationShift);
    animation->setVisible(false);

    // The same offset as in pinTopRight with x turned round: an offset of 20, 30 moves the gift by
    // -20, 30.
    const Vec2 toTopLeft{-hub()->getDesignOffset().x, hub()->getDesignOffset().y};
    giftButton->shift(toTopLeft);
    giftPicture_ = layout->child("dailyGift");
    giftPicture_->shift(toTopLeft);
}

Button* GiftAndShopAndTurnTable::pinTopRight(int tag) {
    Button* button = layout->child<Button>(tag);
    button->shift(hub()->getDesignOffset());
    return button;
}

void GiftAndShopAndTurnTable::setTurnTableVisable(bool visible) {
    layout->child(tag::kTurnTable)->setVisible(visible);
    layout->child(tag::kGameCenter)->setVisible(visible);
}

void GiftAndShopAndTurnTable::refreshGiftBtn() {
    // The gift goes once the last gift day equals the current day, and comes back when the day
    // changes.
    const bool offered = CommonFunc::getLastGiftDay() != CommonFunc::getCurrentDay();
    giftButton->setVisible(offered);
    giftPicture_->setVisible(offered);
}

void GiftAndShopAndTurnTable::callTurnTable() {
    MenuScene* menu = MenuScene::of(this);
    // One turntable at a time: the hub is told of the popup below, and while it holds one a tap
    // does nothing.
    if (!menu || hub()->getTurnTableLayer()) return;
    ErnieLayer* popup = ErnieLayer::create();
    hub()->turnTableLayerOpened(popup);
    popup->setTurnTableID(menu->chooseLevel->mapNum);
    popup->setFreeTurnTable(false);
    addChild(popup);
}
