/*
 * Connects the pause popup's buttons to the level scene and shows the sound settings on two
 * switches. The sound manager holds the real state, so a press changes it there first and
 * `refreshSwitches` then reads it back. The same refresh runs every frame, which picks up changes
 * made elsewhere. The scene is held weakly, and once it is gone the three level buttons do
 * nothing.
 */
#include "level/PauseLayer.h"

#include "core/Screens.h"
#include "level/GameScene.h"
#include "menu/LeftBottomBtn.h"

using namespace engine;

namespace {

constexpr int kCornerMenuZ = 50;

ManageMusic& sound() {
    return *hub()->getManageMusic();
}

void showSwitch(Button* button, bool on) {
    button->setBright(on);
    button->child("off")->setVisible(!on);
}

}  // namespace

bool PauseLayer::init(GameScene* scene) {
    scene_ = scene;
    root_ = addCenteredLayout(this, "Big/zantingjiem.ExportJson");
    onTap(root_->child<Button>(kContinueButtonTag), [this] { begin(); });
    onTap(root_->child<Button>(kReplayButtonTag), [this] { replay(); });
    onTap(root_->child<Button>(kExitButtonTag), [this] { exit(); });
    musicButton_ = root_->child<Button>(kMusicSwitchTag);
    effectButton_ = root_->child<Button>(kEffectSwitchTag);
    for (Button* button : {musicButton_, effectButton_}) {
        onTap(button, [this, button] { soundButtonCallback(button); });
    }
    addChild(LeftBottomBtn::create(), kCornerMenuZ);

    // The corner menu has the same two switches.
    timers().everyFrame("switches", [this](float) { refreshSwitches(); });
    return true;
}

void PauseLayer::open() {
    setVisible(true);
    refreshSwitches();
}

void PauseLayer::begin() {
    if (!scene_) return;
    playClick();
    scene_->changeToGameLayer();
    scene_->resumGame();
}

void PauseLayer::replay() {
    if (!scene_) return;
    playClick();
    GameScene::replay();
}

void PauseLayer::exit() {
    if (scene_) GameScene::leaveToMap();
}

void PauseLayer::soundButtonCallback(Button* pressed) {
    playSound(ManageMusic::soundKaiguan);
    // Brightness mirrors the current state, so a press asks for the opposite: a bright music
    // button gives `on` = false, and the music stops.
    const bool on = !pressed->isBright();
    pressed == musicButton_ ? setMusicState(on) : setEffectState(on);
    // Read back from the manager, so the button shows what really took effect.
    refreshSwitches();
}

void PauseLayer::setMusicState(bool on) {
    on ? sound().resumeMusic() : sound().stopBGMusic();
}

void PauseLayer::setEffectState(bool on) {
    on ? sound().resumeEffect() : sound().pauseEffect();
}

void PauseLayer::refreshSwitches() {
    showSwitch(musicButton_, sound().getMusicState());
    showSwitch(effectButton_, sound().getEffectState());
}
