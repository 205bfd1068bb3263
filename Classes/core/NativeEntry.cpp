/*
 * Receives the host's calls and hands them to the game hub, the director and the audio. isRunning
 * guards the entries that need a live game, and runningMenu also demands a menu that is ready, so
 * early or late calls fall through without effect. The back key is settled in two stages:
 * backIsLeftToHost decides whether the host gets it, and otherwise nativeBack closes, pauses or
 * swallows.
 */
#include "core/NativeEntry.h"

#include "core/AppDelegate.h"
#include "core/MyStatisticsLog.h"
#include "core/Screens.h"
#include "engine/audio/Audio.h"
#include "menu/MenuLayer.h"
#include "menu/MenuScene.h"
#include "wbmTools/StatisticsLog.h"

using namespace engine;

namespace native {
namespace {

bool isRunning() {
    // The hub is tested first. Callers rely on this check before they use hub().
    return MyGame::existing() && !director().hasEnded();
}

MenuScene* runningMenu() {
    return isRunning() ? hub()->readyMenuScene() : nullptr;
}

void backInMenu(MenuScene& menu) {
    switch (hub()->getCurrentLayer()) {
        case CurrentLayerTag::Props:
        case CurrentLayerTag::Settings:
        case CurrentLayerTag::LevelMap:
        case CurrentLayerTag::Store:
        case CurrentLayerTag::RoleList:
        case CurrentLayerTag::PetList: return menu.backToLastLayer();
        // On other screens the key does nothing, yet nativeBack still answers that it was handled.
        // The plain title screen does not get here, as its key is left to the host.
        default: return;
    }
}

}  // namespace

std::unique_ptr<Application> createApplication() {
    logInfo("main: creating the application");
    return std::make_unique<AppDelegate>();
}

void nativeInit(const std::string& url, const std::string& extraParams, const std::string& verifyKey) {
    StatisticsLog::getInstance()->init(url, extraParams, verifyKey);
}

bool backIsLeftToHost() {
    if (!isRunning()) return true;
    const MyGame* game = hub();
    return game->getBackBtnEnable() && !game->getTaskLayer() && !game->getGuideLayer() &&
           !game->getAboutLayer() && game->readyMenuScene() &&
           game->getCurrentLayer() == CurrentLayerTag::Title;
}

int nativeBack() {
    if (backIsLeftToHost()) return kBackLeftToHost;
    MyGame* game = hub();
    // While the key is disabled, or a task or guide layer is up, the press is swallowed so that
    // the host does not act on it.
    if (!game->getBackBtnEnable() || game->getTaskLayer() || game->getGuideLayer()) return kBackHandled;

    // The about layer is closed before the menu is asked, so one press does not also leave the
    // screen below it.
    if (game->getAboutLayer()) {
        game->removeAboutLayer();
    } else if (MenuScene* menu = game->readyMenuScene()) {
        backInMenu(*menu);
    } else if (game->getCurrentLayer() == CurrentLayerTag::Playing) {
        game->pauseLevel();
    }
    return kBackHandled;
}

void nativePause() {
    if (!isRunning()) return;
    director().stopAnimation();
    audio().pauseMusic();
    audio().pauseEffects();
    // The level is paused as well, and nativeResume does not undo that: the player comes back to a
    // paused level.
    if (hub()->isLevelRunning()) hub()->pauseLevel();
}

void nativeResume() {
    if (!isRunning()) return;
    director().startAnimation();
    // Music that the player has switched off must stay silent after a return.
    if (hub()->getManageMusic()->getMusicState()) audio().resumeMusic();
    audio().resumeEffects();
}

void nativeDestory() {
    logInfo("APPDELETEANDROID : DESTORY");
    nativeExit();
}

void nativeExit() {
    if (!isRunning()) return;
    // The event and the balances have to go out before end, since isRunning then turns false and a
    // repeated exit returns at once.
    MyStatisticsLog::sendOverGameTime();
    hub()->saveData();
    director().end();
}

void setShowFenzary() {
    if (isRunning()) hub()->enableGameCenter();
}

void clickAD(int type) {
    // The player has watched it, so it pays even when the game has ended meanwhile.
    if (!MyGame::existing()) return;
    // Logged before paying, so the event is sent even when no reward is pending.
    MyStatisticsLog::sendClickAD(type);
    hub()->clickAD(type);
}

void goGame() {
    // A login answer that arrives when no menu is ready is dropped.
    if (MenuScene* menu = runningMenu()) menu->menuLayer->goGame();
}

void goGameFailed() {
    if (isRunning()) showToast("login failed,please retry");
}

void logoutGame() {
    if (MenuScene* menu = runningMenu()) menu->changeToMenuLayer();
}

void logoutGameFailed() {
    if (isRunning()) showToast("logout failed,please retry");
}

}  // namespace native
