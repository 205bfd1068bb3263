// The controller's life: its build, its speed, its frame loop and its clock.

#include "level/GameScene.h"

#include <ctime>

#include "core/Screens.h"
#include "core/TopLayout.h"
#include "engine/physics/Physics.h"
#include "level/FuhuoLayer.h"
#include "level/JiesuanLayer.h"
#include "level/PauseLayer.h"
#include "playfield/GameData.h"
#include "playfield/GameLayer.h"
#include "playfield/TouchLayer.h"
#include "shop/StoreLayer.h"

using namespace engine;

namespace {

/// This speed and all below it count as slow motion.
constexpr float kSlowMotionLimit = 0.9f;

template <class T>
T* hidden(T* layer) {
    layer->setVisible(false);
    return layer;
}

/// Runs a step of the frame loop; a verbose log is told how much processor time it took.
template <class Step>
void timed(const char* name, Step step) {
    if (!isVerboseLog()) return step();
    const std::clock_t start = std::clock();
    step();
    logInfo("%s : %d", name, static_cast<int>(std::clock() - start));
}

}  // namespace

GameScene::GameScene() = default;

GameScene::~GameScene() {
    // The speed belongs to the director, so slow motion would outlast the level.
    director().setTimeScale(1);
}

void GameScene::init() {
    // The model and the view meet once, here: from then on each reports to the controller alone.
    gameData = std::make_unique<GameData>(*this);
    gameLayer = GameLayer::create(this, gameData.get());
    gameData->setView(*gameLayer);
    gameData->reset();
    touchLayer = TouchLayer::create(this);
}

void GameScene::initJieSuanLayer() {
    JiesuanLayer::loadAnimations();
}

void GameScene::initFuhuoLayer() {
    fuhuoLayer = hidden(FuhuoLayer::create(this));
}

void GameScene::initPauseLayer() {
    pauseLayer = hidden(PauseLayer::create(this));
}

void GameScene::initStoreLayer() {
    storeLayer = hidden(StoreLayer::create());
}

void GameScene::initTopLayout() {
    topLayout = hidden(TopLayout::create());
    // The bar comes up over the HUD, whose numbers would show between its own.
    hudCover_ = topLayout->addChild(Sprite::create("kit/hud.png"), -1);
    hudCover_->setSize({hub()->getVisibleSize().width, hudCover_->size().height});
    hudCover_->setAnchor({0, 1});
    hudCover_->setY(hub()->getVisibleSize().height);
}

void GameScene::BeginGameSchedule() {
    timers_.everyFrame("update", [this](float dt) { update(dt); });
    hub()->enterScreen(CurrentLayerTag::Playing);
}

void GameScene::setTimeScale(float scale) {
    timeScale = scale;
    isNormalSpeed = scale > kSlowMotionLimit;
    isNormalSpeed ? gameLayer->removeTimeScaleLayer() : gameLayer->addTimeScaleLayer();
    director().setTimeScale(scale);
    gameLayer->setPhysicsSpeed(scale);
}

bool GameScene::armSlowMotion() {
    return std::exchange(isNormalSpeed, false);
}

void GameScene::pauseGame() {
    hub()->setBackBtnEnable(false);
    hub()->levelPauses();
    gameLayer->pauseGame();
    pauseGridBall();
    holdOpening(true);
    touchLayer->setTouchEnabled(false);
    isPaused = true;
}

void GameScene::resumGame() {
    if (hasEnded()) return;
    hub()->setBackBtnEnable(true);
    hub()->levelPlays();
    resumeGridBall();
    holdOpening(false);
    gameLayer->resumGame();
    isPaused = false;
    // A pause may have come during the goal banner or a blast, which both keep the input off.
    setTouchLayerEnable(!banner_ && !isLaserRunning);
}

void GameScene::update(float dt) {
    if (isPaused || lives <= 0) return;
    timed("BALLTIME", [&] { updateBall(dt); });
    timed("GRIDBALLTIME", [&] { updateGridBall(); });
    timed("GOLDTIME", [&] { updateGold(); });
    timed("PROPTIME", [&] { updateProp(); });
    timed("gridTIME", [&] { updateGrid(dt); });
}

void GameScene::initClock(int seconds) {
    timeRating = kBestTimeRating;
    remainingTime = timeLimit = timeAddition(seconds);
    gameLayer->setgameTime(remainingTime);
}

void GameScene::startClock() {
    timers_.every("clock", 1, [this](float) { updateLoadingBar(); });
}

void GameScene::updateLoadingBar() {
    if (isPaused) return;
    if (remainingTime > 0) {
        --remainingTime;
        timeRating = 1 + remainingTime * kBestTimeRating / timeLimit;
        gameLayer->setgameTime(remainingTime);
        gameLayer->updateTimeLoadingBar();
    } else if (!isAsGoodAsWon()) {
        fuhuoLayer->setReason(FuhuoLayer::Reason::TimeOut);
        gameDefeat();
    }
}
