/*
 * Creates and ends the hub, tracks the open popups and the current screen, and forwards input to
 * the level's controller. Creation has two stages: the constructor loads progress and asks the
 * host, then init builds the parts that may need the hub itself. Forwarded calls go through
 * readyGameScene or readyMenuScene, so they are dropped while a scene is still being assembled.
 */
#include "core/MyGame.h"

#include <utility>

#include "core/CommonFunc.h"
#include "core/GameBeginProp.h"
#include "core/KVRConfigDataDict.h"
#include "core/ManageMusic.h"
#include "core/Screens.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "level/GameScene.h"
#include "level/NewbieGuide.h"
#include "level/TaskLayer.h"
#include "menu/GiftLayer.h"
#include "menu/MenuScene.h"
#include "playfield/GameLayer.h"
#include "shop/ErnieLayer.h"

using namespace engine;

namespace {

// Clears the member before the popup leaves its parent, so code that runs during the removal
// already finds no popup. For the owning guide pointer, the local copy keeps the layer alive until
// the call is over.
template <class Pointer>
void removePopup(Pointer& pointer) {
    if (const Pointer popup = std::exchange(pointer, nullptr)) popup->removeFromParent();
}

void appendUtf8(std::string& text, char32_t code) {
    constexpr char32_t kLastCodePoint = 0x10FFFF;
    constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Also catches a negative wchar_t, which becomes a huge value in the cast to char32_t.
    if (code > kLastCodePoint) code = '?';
    // Each comparison that holds adds one following byte: 0x20AC passes the first two and gets 2.
    // Its lead byte is 0xE0 | 0x2 = 0xE2, and the loop adds 0x82 and 0xAC, six bits at a time.
    const int followers = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    text += static_cast<char>(kLeadBits[followers] | code >> 6 * followers);
    for (int i = followers - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

}  // namespace

MyGame* MyGame::getInstance() {
    if (!instance_) {
        // instance_ is set before init runs, so anything init calls can use getInstance. The
        // constructor runs while it is still null, so nothing called from there may ask for the
        // hub.
        instance_ = new MyGame();
        instance_->init();
    }
    return instance_;
}

void MyGame::destroyInstance() {
    if (!instance_) return;
    // Controllers and nodes may call the hub as they go, so they go first.
    instance_->removeNewBieLayer();
    instance_->gameScene.reset();
    instance_->menuScene.reset();
    // Objects waiting in the pool are released while the hub still exists.
    drainReleasePool();
    // The pointer is null before the destructor starts, so existing() answers null from then on.
    delete std::exchange(instance_, nullptr);
}

MyGame::MyGame() {
    loadProgress();
    isShowGameCenter();
    isLogin();
}

MyGame::~MyGame() = default;

void MyGame::init() {
    gameRandom() = Random(wallClockSeconds());
    aboutText = KVRConfigDataDict::getInstance()->getStringData(KVRConfigDataDict::kAboutText);

    // A player who got no further than the first step is given it again.
    guideStep = CommonFunc::loadCurGuideType();
    if (guideStep == kGuideFirstStep) guideStep = 0;

    manageMusic = std::make_unique<ManageMusic>();
    initGoldDiamonds();
    initGameProp();
    initupPropPay();
    initPropLevel();
    initBeginProp();
    initRoleLevel();
    initPetData();
    initRoleIsCanBuy();
    timers_.every("huifuTili", 1, [this](float) { huifuTili(); });
    timers_.every("tellOfSavingTrouble", 1, [](float) { tellOfSavingTrouble(); });
}

void MyGame::initBeginProp() {
    beginProp = std::make_unique<GameBeginProp>();
    beginProp->loadData();
}

GameScene* MyGame::readyGameScene() const {
    return gameScene && gameScene->isReady() ? gameScene.get() : nullptr;
}

MenuScene* MyGame::readyMenuScene() const {
    return menuScene && menuScene->isReady() ? menuScene.get() : nullptr;
}

void MyGame::playEffect() {
    manageMusic->playEffect(ManageMusic::soundJinbiWav);
}

void MyGame::setSoundIsOn(bool on) {
    soundIsOn_ = on;
    if (on) {
        audio().resumeMusic();
    } else {
        audio().pauseMusic();
    }
}

std::string MyGame::WStrToUTF8(const std::wstring& text) {
    std::string result;
    for (const wchar_t code : text) appendUtf8(result, static_cast<char32_t>(code));
    return result;
}

void MyGame::placeDesignBox(Size visible) {
    visibleSize = visible;
    visibleCenter = visibleSize.center();
    // The distance between the two centres: a visible area 100 units wider than the design box
    // gives an x of 50.
    designOffset = visibleCenter - kDesignSize.center();
}

void MyGame::moveOnToScreen(CurrentLayerTag screen) {
    previousLayer = std::exchange(currentLayer, screen);
}

void MyGame::startScreensAt(CurrentLayerTag screen) {
    previousLayer = currentLayer = screen;
}

void MyGame::taskLayerOpened(TaskLayer* popup) {
    taskLayer = popup;
}

void MyGame::taskLayerClosed(const TaskLayer* popup) {
    // A popup that finishes closing after another has opened must not clear the newer one's
    // pointer.
    if (taskLayer == popup) taskLayer = nullptr;
}

void MyGame::giftLayerOpened(GiftLayer* popup) {
    giftLayer = popup;
}

void MyGame::turnTableLayerOpened(ErnieLayer* popup) {
    turnTableLayer = popup;
}

void MyGame::removeTaskLayer() {
    // The pointer stays set while the closing animation runs; taskLayerClosed clears it.
    if (taskLayer) taskLayer->closeAction();
}

void MyGame::removeNewBieLayer() {
    removePopup(guideLayer);
}

void MyGame::removeGiftLayer() {
    removePopup(giftLayer);
}

void MyGame::removeAboutLayer() {
    removePopup(aboutLayer);
}

void MyGame::removeTurnTableLayer() {
    removePopup(turnTableLayer);
}

void MyGame::removeLayer() {
    removeTurnTableLayer();
    removeTaskLayer();
    removeGiftLayer();
    removeAboutLayer();
    removeNewBieLayer();
}

NewbieGuide* MyGame::createNewbieGuide(NEWBIEGUIDE_TYPE step) {
    // With guideStep at 4, only step 5 is accepted. guideStep does not move here, so the same step
    // can be created again until reachGuideStep records it.
    if (step != guideStep + 1) return nullptr;
    removeNewBieLayer();
    guideLayer = NewbieGuide::create();
    if (guideLayer) guideLayer->createNewbieGuide(step);
    return guideLayer;
}

bool MyGame::containsControlBar(Vec2 point) {
    GameScene* level = readyGameScene();
    return level && level->containsControlBar(point);
}

void MyGame::controlBarMoveBy(Vec2 offset) {
    if (GameScene* level = readyGameScene()) level->controlBarMoveBy(offset);
}

void MyGame::setRoleScaleAndAnimation(int dragX) {
    if (GameScene* level = readyGameScene()) level->setRoleScaleAndAnimation(dragX);
}

void MyGame::setRolePlayIndex(int index) {
    if (GameScene* level = readyGameScene()) level->setRolePlayIndex(index);
}

void MyGame::shoot() {
    if (GameScene* level = readyGameScene()) level->shoot();
}

void MyGame::gridOnHited(int tag, int type) {
    if (GameScene* level = readyGameScene()) level->gridOnHited(tag, type);
}

void MyGame::pauseLevel() {
    GameScene* level = readyGameScene();
    if (!level) return;
    level->getGameLayer()->addcolorLayer();
    level->changeToPauseLayer();
    level->pauseGame();
    level->getGameLayer()->stopActionAndSchedule();
}

void MyGame::openStore(STORELAYER_TYPE page) {
    // At most one controller exists, so the order of the checks does not matter. While neither is
    // ready, the request is dropped.
    if (MenuScene* menu = readyMenuScene()) {
        menu->changeToStoreLayer(page);
    } else if (GameScene* level = readyGameScene()) {
        level->callStoreLayer(page);
    }
}
