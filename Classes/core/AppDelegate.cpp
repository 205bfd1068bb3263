#include "core/AppDelegate.h"

#include "core/MyStatisticsLog.h"
#include "core/Screens.h"
#include "core/Singletons.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/Renderer.h"
#include "menu/MenuScene.h"

using namespace engine;

namespace {

/// The design box, widened along one axis to the shape of the frame.
Size designSizeFor(Size framePixels) {
    const float scaleX = framePixels.width / kDesignWidth;
    const float scaleY = framePixels.height / kDesignHeight;
    if (scaleX < scaleY) return {kDesignWidth, kDesignHeight * (scaleY / scaleX)};
    return {kDesignWidth * (scaleX / scaleY), kDesignHeight};
}

}  // namespace

AppDelegate::~AppDelegate() {
    // The statistics client stays: the host gave its endpoint once for the process, and an activity
    // that is created again in it brings the game up again without giving it anew.
    MyGame::destroyInstance();
    singletons::destroyAll();
}

SurfaceFormat AppDelegate::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

// The title's backdrop and its two sheets: its own pictures, and the heroes, pets and plates that it
// shares with the rest of the game.
FirstTextures AppDelegate::firstTextures(Size framePixels) const {
    return {{"ui/game/beij1334_750_black.png", "Big/title.png", "Big/gameUI.png"},
            Letterbox(framePixels, designSizeFor(framePixels)).pixelsPerUnit};
}

bool AppDelegate::finishLaunching() {
    MyStatisticsLog::sendBeginGameTime();
    if (!director().hasView()) director().createView("My Game");
    director().startAnimation();
    director().setVisibleSize(designSizeFor(director().framePixels()));

    MyGame* game = hub();
    game->placeDesignBox(director().visibleSize());
    game->loadSRC();
    game->changeToMenuScene();
    game->getMenuScene()->changeToMenuLayer();
    return true;
}

void AppDelegate::enterBackground() {
    MyStatisticsLog::sendBackgroundLog();
    director().stopAnimation();
    const ManageMusic* sound = hub()->getManageMusic();
    if (sound->getMusicState()) audio().pauseMusic();
    if (sound->getEffectState()) audio().setEffectsVolume(0);
    if (hub()->isLevelRunning()) hub()->pauseLevel();
}

void AppDelegate::enterForeground() {
    MyStatisticsLog::sendForegroundLog();
    director().startAnimation();
    hub()->saveData();
    const ManageMusic* sound = hub()->getManageMusic();
    if (sound->getMusicState()) audio().resumeMusic();
    if (sound->getEffectState()) audio().setEffectsVolume(1);
    hub()->resyncStamina();
}
