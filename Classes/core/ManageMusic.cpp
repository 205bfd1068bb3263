/*
 * Turns the music and effects switches into calls on the audio engine. Each change of a switch is
 * saved at once, and requests to play are dropped while their switch is off. The volume setters
 * and preLoadMusic ignore the switches.
 */
#include "core/ManageMusic.h"

#include "core/CommonFunc.h"
#include "core/MyGame.h"
#include "engine/audio/Audio.h"

using namespace engine;

ManageMusic::ManageMusic() {
    if (CommonFunc::areSoundSwitchesSaved()) {
        musicState = CommonFunc::isMusicOn();
        effectState = CommonFunc::areEffectsOn();
    } else {
        // The first start has nothing saved, so the defaults are written, and only then the mark
        // that makes later starts load them.
        saveSwitches();
        CommonFunc::saveSoundSwitchesSaved();
    }
}

void ManageMusic::saveSwitches() const {
    CommonFunc::saveSoundSwitches(musicState, effectState);
}

void ManageMusic::stopBGMusic() {
    audio().pauseMusic();
    musicState = false;
    saveSwitches();
}

void ManageMusic::resumeMusic() {
    audio().resumeMusic();
    // Has to precede the calls below, since playBackGroundMusic starts nothing while the switch is
    // off.
    musicState = true;
    const MyGame* game = MyGame::getInstance();
    if (game->getMenuScene()) playBackGroundMusic(soundMenuBGM, true);
    if (game->getGameScene()) playBackGroundMusic(soundGameBGM, true);
    saveSwitches();
}

void ManageMusic::preLoadMusic(const std::string& path) {
    audio().preloadMusic(path);
}

void ManageMusic::playBackGroundMusic(const std::string& path, bool loop) {
    // A tune refused here is not remembered, which is why resumeMusic picks one by the scene that
    // exists.
    if (musicState) audio().playMusic(path, loop);
}

void ManageMusic::setMusicVolume(float volume) {
    audio().setMusicVolume(volume);
}

void ManageMusic::pauseEffect() {
    seteffectVolum(0);
    effectState = false;
    saveSwitches();
}

void ManageMusic::resumeEffect() {
    seteffectVolum(1);
    effectState = true;
    saveSwitches();
}

void ManageMusic::playEffect(const std::string& path) {
    if (effectState) audio().playEffect(path);
}

void ManageMusic::seteffectVolum(float volume) {
    audio().setEffectsVolume(volume);
}
