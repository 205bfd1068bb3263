// Switching between the screens of a level, and leaving it.

#include <utility>

#include "core/MyStatisticsLog.h"
#include "core/OpenOtherActivity.h"
#include "core/Screens.h"
#include "core/TopLayout.h"
#include "level/FuhuoLayer.h"
#include "level/GameScene.h"
#include "level/JiesuanLayer.h"
#include "level/PauseLayer.h"
#include "menu/ChooseLevel.h"
#include "menu/MenuScene.h"
#include "playfield/GameLayer.h"
#include "playfield/TouchLayer.h"
#include "shop/StoreLayer.h"

using namespace engine;

namespace {

constexpr int kResultsZ = 9999;
constexpr float kBonusDelay = 0.5f;

void moveOnTo(CurrentLayerTag screen) {
    hub()->moveOnToScreen(screen);
}

void showMapOfCurrentLevel() {
    hub()->getMenuScene()->changeToChooseLevel(hub()->getMapNum(hub()->getCurrentLevel()));
}

}  // namespace

// Takes back the cover and the pause lock from coverField, but not its touch lock: the paddle and
// the buy buttons stay off until setTouchLayerEnable(true) is called.
void GameScene::changeToGameLayer() {
    gameLayer->removecolorLayer();
    gameLayer->setPauseEnabled(true);
    fuhuoLayer->setVisible(false);
    pauseLayer->setVisible(false);
    topLayout->setVisible(false);
    moveOnTo(CurrentLayerTag::Playing);
}

void GameScene::changeToPauseLayer() {
    // A changed time scale ends here, and changeToGameLayer does not bring it back.
    setTimeScale(1);
    coverField();
    fuhuoLayer->setVisible(false);
    pauseLayer->open();
    moveOnTo(CurrentLayerTag::Pause);
}

void GameScene::changeToFuhuoLayer() {
    coverField();
    MyStatisticsLog::sendGoFuhuoCount();
    pauseLayer->setVisible(false);
    fuhuoLayer->setVisible(true);
    fuhuoLayer->changeToBoomLayer();
    topLayout->setVisible(true);
    hub()->enterScreen(CurrentLayerTag::Revive);
}

// Shared by the pause and revive screens: darkens the field, and blocks the pause button, the
// paddle and the buy buttons beneath them.
void GameScene::coverField() {
    gameLayer->addcolorLayer();
    gameLayer->setPauseEnabled(false);
    setTouchLayerEnable(false);
}

void GameScene::createJieSuanLayer(bool victory, int stars, int score, int gold, float goldFactor,
                                   float scoreFactor) {
    OpenOtherActivity::addResultCount();
    topLayout->setVisible(true);
    clearWormHole();

    JiesuanLayer* results = gameLayer->addChild(JiesuanLayer::create(), kResultsZ);
    // Both calls take the same arguments, though a lost level makes use of the gold alone.
    victory ? results->victoryResult(stars, score, gold) : results->defealtResult(stars, score, gold);
    // The factors change places here: this method takes gold first, addAddition takes score first.
    // The call is also made after a defeat, where the bonus panel it fills is hidden.
    runAfter(results, kBonusDelay,
             [results, scoreFactor, goldFactor] { results->addAddition(scoreFactor, goldFactor); });
    hub()->enterScreen(CurrentLayerTag::Results);
}

void GameScene::callStoreLayer(STORELAYER_TYPE page) {
    storeLayer->setVisible(true);
    // The store's backdrop lets a little of the level through, and the HUD would show between the bar's
    // counters.
    hudCover_->setVisible(false);
    gameLayer->stepHudAside();
    storeLayer->changeToStorePage(page);
    storeLayer->setSwllowLayer(true);
    hub()->enterScreen(CurrentLayerTag::LevelStore);
}

// Undoes callStoreLayer step by step, apart from the page that was opened.
void GameScene::cancelStoreLayer() {
    storeLayer->setVisible(false);
    hudCover_->setVisible(true);
    gameLayer->bringHudBack();
    storeLayer->setSwllowLayer(false);
    // Whichever screen lies under the store, the back key has nothing to do on it.
    hub()->enterScreen(CurrentLayerTag::Results);
}

// Paddle touch and the two buy controls switch together, so no prop can be bought from the field
// while the paddle is locked.
void GameScene::setTouchLayerEnable(bool enabled) {
    touchLayer->setTouchEnabled(enabled);
    gameLayer->setBuyPropBtnVisable(enabled);
    gameLayer->setBuyPropToggleEnabled(enabled);
}

bool GameScene::isPaddleEnabled() const {
    // The touch layer holds the only record of this state, so it cannot drift from what
    // setTouchLayerEnable last set.
    return touchLayer->isTouchEnabled();
}

void GameScene::showTopLayout(bool visible) {
    topLayout->setVisible(visible);
}

// The map is opened by a callback that the hub receives. It reads the current level when it runs,
// not when this method is called.
void GameScene::leaveToMap() {
    hub()->changeMenuSceneTest(showMapOfCurrentLevel);
}

void GameScene::leaveToLevelStart() {
    // The callback captures nothing, so it does not depend on this GameScene still being there.
    // The map has to come first, as the task layer is put on its chooseLevel.
    hub()->changeMenuSceneTest([] {
        showMapOfCurrentLevel();
        hub()->getMenuScene()->chooseLevel->addTaskLayer(hub()->getCurrentLevel());
    });
}

void GameScene::replay() {
    leaveToLevelStart();
    hub()->enterScreen(CurrentLayerTag::LeavingLevel);
}
