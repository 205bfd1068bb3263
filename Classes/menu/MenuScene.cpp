/*
 * Holds the screens of the menu and switches between them. `init` makes the main ones and
 * `assemble` puts them into a scene; props, store and role list are made when first shown. A
 * change goes through `showOnly`, closes popups where needed, prepares the new screen and records
 * it in `layerStack`. Going back pops that stack and calls the same change methods, whose push
 * then finds its tag on top and adds nothing.
 */
#include "menu/MenuScene.h"

#include "core/MouseJointLayer.h"
#include "core/MyStatisticsLog.h"
#include "core/Screens.h"
#include "core/SwllowTouchesLayer.h"
#include "core/TopLayout.h"
#include "menu/ChooseBigLevel.h"
#include "menu/ChooseLevel.h"
#include "menu/Covers.h"
#include "menu/LeftBottomBtn.h"
#include "menu/MenuLayer.h"
#include "shop/CSelectRoleNew.h"
#include "shop/StoreLayer.h"
#include "shop/UpPropLayer.h"

using namespace engine;
using enum CurrentLayerTag;

namespace {

namespace z {
constexpr int kBackground = -1;
constexpr int kProps = 2;
constexpr int kTopBar = 10;
// One below the top bar, which therefore stays visible over the store.
constexpr int kStore = kTopBar - 1;
constexpr int kStoreBlocker = -1;
constexpr int kCornerMenu = 11;
constexpr int kSparkles = 99999999;
}  // namespace z

constexpr int kStoreBlockerTag = 123456;

template <class Screen>
Screen* createHidden(bool takesTouches = false) {
    // Created hidden, since `showOnly` decides what is seen. It switches the touches of the two
    // map screens as well, but for the corner menu only the visibility, so that one needs its
    // touches on from the start.
    Screen* screen = Screen::create();
    screen->setVisible(false);
    screen->setTouchEnabled(takesTouches);
    return screen;
}

}  // namespace

MenuScene* MenuScene::of(Node* node) {
    MenuScene* menu = hub()->readyMenuScene();
    // Comparing the scenes matters while one menu replaces another: a node of the outgoing scene
    // must not steer the controller of the new one.
    return menu && menu->scene_ == node->scene() ? menu : nullptr;
}

void MenuScene::init() {
    initBackground();
    menuLayer = MenuLayer::create();
    // `makeCurrent` puts the title on the stack as its first entry. `backToLastLayer` relies on
    // that entry, as it reads the top without a check for an empty stack.
    hub()->startScreensAt(Title);
    makeCurrent(Title);
    playMusic(ManageMusic::soundMenuBGM);

    initChooseBigLevel();
    initChooseLevel();
    initLeftBottomBtn();
    initTopLayout();
}

void MenuScene::initBackground() {
    background = Layer::create();
    addParticles(background->addChild(createNightSky()), "xingkong_TX.plist", {});
}

void MenuScene::initTopLayout() {
    // The builders only fill their members, and `assemble` does the adding. Called after it, a
    // builder would leave the old screen in the scene and the new one outside.
    topLayout = createHidden<TopLayout>();
}

void MenuScene::initLeftBottomBtn() {
    leftBottomBtn = createHidden<LeftBottomBtn>(true);
}

void MenuScene::initChooseLevel() {
    chooseLevel = createHidden<ChooseLevel>();
}

void MenuScene::initChooseBigLevel() {
    chooseBigLevel = createHidden<ChooseBigLevel>();
}

Scene* MenuScene::assemble() {
    // The controller only watches the scene, so the caller has to hand it to the director to keep
    // it alive.
    scene_ = Scene::create();
    scene_->addChild(background, z::kBackground);
    scene_->addChild(menuLayer);
    scene_->addChild(topLayout, z::kTopBar);
    scene_->addChild(leftBottomBtn, z::kCornerMenu);
    scene_->addChild(chooseLevel);
    scene_->addChild(chooseBigLevel);
    scene_->addChild(MouseJointLayer::create(), z::kSparkles);
    return scene_;
}

void MenuScene::createUpPropLayer() {
    upPropLayer = scene_->addChild(createHidden<UpPropLayer>(), z::kProps);
}

void MenuScene::createStoreLayer() {
    storeLayer = scene_->addChild(createHidden<StoreLayer>(), z::kStore);
    // The screen under the store keeps its touches on. The blocker lies behind the store's own
    // content and keeps touches from reaching that screen.
    CommonFunc::addSwllowLayer(z::kStoreBlocker, storeLayer, kStoreBlockerTag);
}

void MenuScene::createSelectRoleLayer() {
    selectRoleLayer = scene_->addChild(createHidden<CSelectRoleNew>());
}

// A hidden screen gets no touches, and neither do its page views and blockers.

void MenuScene::setUpPropLayerVisable(bool visible) {
    // Hiding a screen that was never shown must not create it, hence the two separate tests.
    if (visible && !upPropLayer) createUpPropLayer();
    if (upPropLayer) upPropLayer->setVisible(visible);
}

void MenuScene::setStoreLayerVisable(bool visible) {
    if (visible && !storeLayer) createStoreLayer();
    if (storeLayer) storeLayer->setVisible(visible);
}

void MenuScene::setSelectRoleLayerVisable(bool visible) {
    if (visible && !selectRoleLayer) createSelectRoleLayer();
    if (selectRoleLayer) selectRoleLayer->setVisible(visible);
}

void MenuScene::showOnly(CurrentLayerTag screen) {
    menuLayer->setVisible(screen == Title);
    topLayout->setVisible(screen != Title);
    leftBottomBtn->setVisible(screen == ChapterSelect || screen == LevelMap);
    setStoreLayerVisable(screen == Store);
    // Leaves the screen below as it is, both visible and touchable. The next call for another
    // screen sets all of them again.
    if (screen == Store) return;

    chooseLevel->setVisible(screen == LevelMap);
    chooseLevel->setTouchEnabled(screen == LevelMap);
    chooseBigLevel->setVisible(screen == ChapterSelect);
    chooseBigLevel->setTouchEnabled(screen == ChapterSelect);
    setUpPropLayerVisable(screen == Props);
    setSelectRoleLayerVisable(screen == RoleList);
}

void MenuScene::makeCurrent(CurrentLayerTag screen) {
    hub()->enterScreen(screen);
    pushbackLayer(screen);
}

void MenuScene::changeToMenuLayer() {
    showOnly(Title);
    chooseBigLevel->dismiss();
    chooseLevel->dismiss();
    hub()->removeGiftLayer();
    // The title has to be on the stack before `goGame` adds chapter select. For a logged-in
    // player, going back from [Title, ChapterSelect] pops to [Title] and ends at [Title,
    // ChapterSelect] again.
    makeCurrent(Title);
    hub()->isLogin();
    if (hub()->isLoggedIn()) menuLayer->goGame();
}

void MenuScene::changeToChooseBigLevel(int map) {
    // The chapter is set first because the shared switch then resets the map buttons.
    chooseBigLevel->setMapNum(map);
    changeToChooseBigLevel();
}

void MenuScene::changeToChooseBigLevel() {
    showOnly(ChapterSelect);
    chooseLevel->dismiss();
    chooseBigLevel->resetMapBtn();
    makeCurrent(ChapterSelect);
}

void MenuScene::changeToChooseLevel(int map) {
    showOnly(LevelMap);
    chooseBigLevel->dismiss();
    chooseLevel->setMapNum(map);
    chooseLevel->refreshPetBtn();
    chooseLevel->refreshRoleBtn();
    if (hub()->takeNewBestLevel()) chooseLevel->enterLevel(hub()->getBestLevel());
    // The map is placed by the current level, even when a new best level has just been entered.
    chooseLevel->decideMapPos(hub()->getCurrentLevel());
    makeCurrent(LevelMap);
}

void MenuScene::changeToUpPropLayer() {
    showOnly(Props);
    chooseBigLevel->dismiss();
    makeCurrent(Props);
}

void MenuScene::changeToStoreLayer(STORELAYER_TYPE type) {
    // Has to come first: it creates the store on the first visit, and the page change needs it.
    showOnly(Store);
    storeLayer->changeToStorePage(type);
    // Only the gold and stamina pages are counted. Going back to the store opens the diamonds page
    // and so adds no count.
    if (type == STORELAYER_TYPE::Gold) MyStatisticsLog::sendGoStoreCount("GoGoldsStore");
    if (type == STORELAYER_TYPE::Stamina) MyStatisticsLog::sendGoStoreCount("GoTilisStore");
    makeCurrent(Store);
}

void MenuScene::changeToSelectroleLayer(LAYER_TYPE kind) {
    // Also creates the screen on the first visit, so `setLayerType` has to follow it.
    backToSelectRoleLayer(kind);
    hub()->enterScreen(RoleList);
    selectRoleLayer->setLayerType(kind);
}

void MenuScene::backToSelectRoleLayer(LAYER_TYPE kind) {
    const bool pets = kind == LAYER_TYPE::Pets;
    showOnly(RoleList);
    chooseBigLevel->dismiss();
    // Roles and pets share one screen but have separate tags, so that the way back knows which of
    // the two was open.
    pushbackLayer(pets ? PetList : RoleList);
    MyStatisticsLog::sendGoSelectRoleCount(pets ? "GoSelectPet" : "GoSelectRole");
}

void MenuScene::pushbackLayer(CurrentLayerTag tag) {
    // Only the top is compared, so a tag can occur again further up: [Title, ChapterSelect,
    // LevelMap] followed by chapter select gives four entries.
    if (layerStack.empty() || layerStack.back() != tag) layerStack.push_back(tag);
}

void MenuScene::backToLastLayer() {
    if (hub()->getCurrentLayer() == LevelMap && chooseLevel->isBusy()) return;
    // The title is never popped. From [Title, ChapterSelect, LevelMap] the map goes, and the
    // switch below opens chapter select.
    if (layerStack.size() > 1) layerStack.pop_back();

    switch (layerStack.back()) {
        case Props: return changeToUpPropLayer();
        case ChapterSelect:
            // From a map, on the planet just left, which a swipe or a portal may have changed.
            return hub()->getCurrentLayer() == LevelMap ? changeToChooseBigLevel(chooseLevel->mapNum)
                                                        : changeToChooseBigLevel();
        case LevelMap: return changeToChooseLevel(kKeepChapter);
        case Store: return changeToStoreLayer(STORELAYER_TYPE::Diamonds);
        case RoleList: return backToSelectRoleLayer(LAYER_TYPE::Roles);
        case PetList: return backToSelectRoleLayer(LAYER_TYPE::Pets);
        default: return changeToMenuLayer();
    }
}
