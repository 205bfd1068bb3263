/*
 * Builds the title screen from a layout and runs its loading bar. `init` moves the buttons and the
 * logo out of the layout onto the layer, then a timer calls `updateLoading` each frame until the
 * bar is full and `begin` shows the start button. Guest play goes on to chapter select by
 * `goGame`, while the start button only begins a login.
 */
#include "menu/MenuLayer.h"

#include "core/OpenOtherActivity.h"
#include "core/Screens.h"
#include "menu/Covers.h"
#include "menu/MenuScene.h"

using namespace engine;

namespace {

namespace tag {
constexpr int kBarFrame = 13391;
constexpr int kBar = 13390;
constexpr int kLogo = 13388;
constexpr int kGameCenter = 23735;
}  // namespace tag

namespace z {
constexpr int kBackdrop = -2;
constexpr int kLayout = -1;
constexpr int kLogo = 0;
constexpr int kCast = 1;
constexpr int kButtons = 3;
}  // namespace z

constexpr float kStartButtonY = 178;
constexpr float kGuestButtonY = 75;
constexpr float kLogoBelowTop = 150;
constexpr float kCastScale = 0.8f * kArtScale;

constexpr std::string_view kLoadingTimer = "updateLoading";
constexpr float kFullBar = 100;

}  // namespace

template <class T>
T* MenuLayer::lift(int tag, float y, int z) {
    // Once lifted, the widget is a child of this layer and no longer of `rootLayout`, which is why
    // `begin` looks for the start button here.
    T* widget = rootLayout->child<T>(tag);
    widget->setPosition({hub()->getVisibleCenter().x, y});
    return addChild(widget, z);
}

bool MenuLayer::init() {
    addBackdrop();
    rootLayout = addCenteredLayout(this, "Big/beginLayer_0.ExportJson", z::kLayout);
    onTap(lift<Button>(kStartButtonTag, kStartButtonY, z::kButtons), [this] { beginGame(); });
    onTap(lift<Button>(kGuestButtonTag, kGuestButtonY, z::kButtons), [this] { guestGame(); });
    // A visible height of 750 puts the logo at 600.
    lift<Sprite>(tag::kLogo, hub()->getVisibleSize().height - kLogoBelowTop, z::kLogo);
    addCast();

    setUpGameCenterButton(rootLayout->child<Button>(tag::kGameCenter));

    loadingBar = rootLayout->child<LoadingBar>(tag::kBar);
    timers().everyFrame(kLoadingTimer, [this](float) { updateLoading(); });
    return true;
}

void MenuLayer::addBackdrop() {
    Sprite* backdrop = addChild(Sprite::create("ui/game/beij1334_750_black.png"), z::kBackdrop);
    backdrop->setPosition(hub()->getVisibleCenter());
    backdrop->setScale(CommonFunc::getWinScaleK() * kArtScale);
}

void MenuLayer::addCast() {
    // The menu's shared animation list lacks this one, so it has to be loaded before the armature
    // is made.
    animations().load("Animation/jiemTX/LoadingAnimation/J-Z-TX.ExportJson");
    Armature* cast = addCenteredArmature(rootLayout, "J-Z-TX", 0, z::kCast);
    cast->setAnchor(kCenter);
    cast->setScale(CommonFunc::getWinMinScaleK() * kCastScale);
}

void MenuLayer::updateLoading() {
    // The bar counts frames and measures no real loading: from 0 it is full after 100 frames.
    loadingBar->setPercent(loadingBar->percent() + 1);
    if (loadingBar->percent() < kFullBar) return;
    timers().cancel(kLoadingTimer);
    begin();
}

void MenuLayer::begin() {
    child(kStartButtonTag)->setVisible(true);
    rootLayout->child(tag::kBarFrame)->setVisible(false);
}

void MenuLayer::beginGame() {
    playClick();
    OpenOtherActivity::loginFaceBook();
}

void MenuLayer::guestGame() {
    playClick();
    goGame();
    OpenOtherActivity::loginGuest();
}

void MenuLayer::goGame() {
    if (MenuScene* menu = MenuScene::of(this)) {
        menu->changeToChooseBigLevel(hub()->getMapNum(CommonFunc::loadCurrentLevel()));
    }
}
