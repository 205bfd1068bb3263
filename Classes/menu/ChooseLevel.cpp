/*
 * Runs the level map screen around the map itself: shortcuts, popups, scrolling and the way out.
 * `init` builds what outlasts a chapter, and `setMapNum` replaces the map inside it. Leaving goes
 * through `afterCover`, which waits until the clouds hide the map before it changes the screen,
 * while `dismiss` breaks off that wait and closes the popups. `back` first asks `isBusy`, so it
 * cannot cut into a flight, a spin or another departure.
 */
#include "menu/ChooseLevel.h"

#include <algorithm>

#include "core/BigLevelDict.h"
#include "core/Screens.h"
#include "core/YBViewport.h"
#include "level/TaskLayer.h"
#include "menu/GiftAndShopAndTurnTable.h"
#include "menu/LevelUI.h"
#include "menu/MenuScene.h"
#include "menu/SelectRolePetBtn.h"
#include "menu/TreasureBox.h"
#include "menu/TreasureBoxAlert.h"
#include "shop/ErnieLayer.h"

using namespace engine;

namespace {

constexpr int kTopTrimZ = 10;
constexpr int kBottomTrimZ = 19;
constexpr int kButtonsZ = 20;

/// Where the top of the map goes for the chapter's later levels, on a screen that is no taller.
constexpr float kMapTopY = 850;

}  // namespace

bool ChooseLevel::init() {
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    mapContainer = addChild(Layer::create());
    initShipAndPortals();

    roleButton = addShortcut(LAYER_TYPE::Roles);
    petButton = addShortcut(LAYER_TYPE::Pets);
    propButton = addShortcut(LAYER_TYPE::Props);
    addTrim("ui/game/topUI.png", 1, kTopTrimZ);
    addTrim("ui/game/bottomUI.png", 0, kBottomTrimZ);
    addChild(GiftAndShopAndTurnTable::create(), kButtonsZ);

    timers().everyFrame("refreshTreasureBoxState", [this](float) { refreshTreasureBoxState(); });
    return true;
}

Ptr<SelectRolePetBtn> ChooseLevel::addShortcut(LAYER_TYPE kind) {
    Ptr<SelectRolePetBtn> shortcut = new SelectRolePetBtn();
    shortcut->initLayout(kind, true);
    shortcut->refreshBtn();
    // Only the layout joins the screen, so the caller must keep the returned pointer to hold on to
    // the shortcut itself.
    addChild(shortcut->layout, kButtonsZ);
    return shortcut;
}

void ChooseLevel::addTrim(const char* picture, float edge, int z) {
    Sprite* trim = addChild(Sprite::create(picture), z);
    // `edge` serves as anchor and as position, so the picture lies flush inside the screen: 1
    // hangs it from the top, 0 stands it on the bottom.
    trim->setAnchor({0.5f, edge});
    trim->setPosition({size().width / 2, size().height * edge});
}

void ChooseLevel::setMapNum(int map) {
    if (map == kKeepChapter) return;
    mapNum = map;
    refreshMap();
}

void ChooseLevel::decideMapPos(int level) {
    // Back to the start first, which is where the early returns below leave the map.
    mapContainer->setPosition({});
    if (!mapScrolls) return;
    // Scrolling still scheduled by the viewport could move the map away again.
    viewport->unscheduleAll();

    const BigLevelConfig* chapter = BigLevelDict::getInstance()->getLevelConfig(mapNum);
    // The later half begins at the middle, rounded down: with first level 16 and 15 levels, 16 + 7
    // = 23 is the first to scroll up.
    if (!chapter || hub()->getMapNum(level) != mapNum || level < chapter->firstLevel + chapter->levels / 2)
        return;
    const float top = std::max(kMapTopY, size().height);
    // On a screen 800 high, a map of 1600 goes to 850 - 1600 = -750. One shorter than `top` would
    // come out positive and stays at 0.
    mapContainer->setY(std::min(0.0f, top - shownMapHeight()));
}

void ChooseLevel::addTaskLayer(int level) {
    endFlight();
    // The old popup goes at once, without its closing animation, before the hub is given the new
    // one.
    if (TaskLayer* open = hub()->getTaskLayer()) open->removeFromParent();

    TaskLayer* popup = TaskLayer::create();
    hub()->taskLayerOpened(popup);
    popup->initLabel(level);
    addChild(popup, TaskLayer::kZ);
    addDimBackdrop(popup);
}

void ChooseLevel::refreshRoleBtn() {
    roleButton->refreshBtn();
}

void ChooseLevel::refreshPetBtn() {
    petButton->refreshBtn();
}

void ChooseLevel::refreshTreasureBoxState() {
    for (TreasureBox* chest : treasureBoxes) chest->refreshState();
}

LevelUI* ChooseLevel::markerOf(int level) const {
    const auto marker =
        std::ranges::find(levelMarkers, level, [](const LevelUI* each) { return each->level; });
    return marker == levelMarkers.end() ? nullptr : marker->get();
}

void ChooseLevel::back() {
    if (isBusy()) return;
    playClose();
    afterCover(hub()->addLoadingLayer_yun(), [this](MenuScene& menu) {
        menu.changeToChooseBigLevel(mapNum);
        hub()->removeLayer();
    });
}

void ChooseLevel::afterCover(float seconds, std::function<void(MenuScene&)> change) {
    leaving_ = true;
    const auto whenCovered = [this, change = std::move(change)] {
        leaving_ = false;
        if (MenuScene* menu = MenuScene::of(this)) change(*menu);
    };
    // The tag lets `dismiss` cancel the call. `whenCovered` then does not run, which is why
    // `dismiss` clears `leaving_` itself.
    run(sequence(delay(seconds), call(whenCovered)), kTravelAction);
}

bool ChooseLevel::isBusy() {
    const ErnieLayer* wheel = hub()->getTurnTableLayer();
    return leaving_ || inputBlocker || (wheel && wheel->isSpinning());
}

void ChooseLevel::dismiss() {
    stopActions(kTravelAction);
    leaving_ = false;
    endFlight();
    removeChild(TreasureBoxAlert::kTag);
    hub()->removeTurnTableLayer();
    hub()->removeTaskLayer();
}

bool ChooseLevel::onTouchBegan(const Touch& touch) {
    // A map that fits the screen has no viewport to move it, so the touch is not claimed.
    if (!mapScrolls) return false;
    logInfo("x,%f,y,%f", touch.location.x, touch.location.y);
    viewport->onTouchesBegan({&touch, 1});
    return true;
}

// A finger may outlast the map that it went down on.

void ChooseLevel::onTouchMoved(const Touch& touch) {
    if (viewport) viewport->onTouchesMoved({&touch, 1});
}

void ChooseLevel::onTouchEnded(const Touch& touch) {
    if (viewport) viewport->onTouchesEnded({&touch, 1});
}

void ChooseLevel::onTouchCancelled(const Touch& touch) {
    if (viewport) viewport->onTouchesCancelled({&touch, 1});
}
