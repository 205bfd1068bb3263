/*
 * Names the sound files and declares the player that starts them. The constructor loads or first
 * saves the two switches; after that the stop, pause and resume methods change them, and the play
 * methods obey them.
 */
#pragma once

#include <string>

#include "engine/base/Object.h"

/// Plays music and effects while the player's two switches allow it, and saves those switches. The hub
/// owns it.
class ManageMusic : public engine::Object {
public:
    // These first two are the looping tunes that resumeMusic chooses between.
    static constexpr const char* soundGameBGM = "sound/GameBGM.mp3";
    static constexpr const char* soundMenuBGM = "sound/MenuBGM.mp3";
    static constexpr const char* soundZhuangji = "sound/zhuangji.wav";
    static constexpr const char* soundClose = "sound/close.ogg";
    static constexpr const char* soundShengli = "sound/shengli.mp3";
    static constexpr const char* soundAnniu = "sound/anniu.ogg";
    static constexpr const char* soundButtonStart = "sound/buttonstart.ogg";
    // The one that MyGame::playEffect plays; the .ogg below is a file of its own.
    static constexpr const char* soundJinbiWav = "sound/jinbi.wav";
    static constexpr const char* soundJinbiOgg = "sound/jinbi.ogg";
    static constexpr const char* soundKaiguan = "sound/kaiguan.wav";
    static constexpr const char* soundGuoguanJiesuan = "sound/guoguanjiesuan.mp3";
    static constexpr const char* soundTiliAnNiu = "sound/tiliAnNiu.mp3";
    static constexpr const char* soundZhadan = "sound/zhadan.mp3";
    static constexpr const char* soundUpLevel = "sound/upLevel.mp3";
    static constexpr const char* soundShengji = "sound/shengji.mp3";
    static constexpr const char* soundMissionFailed = "sound/missionfailed.wav";
    static constexpr const char* soundBoom = "sound/boom.wav";
    static constexpr const char* soundTaikongren = "sound/taikongren.wav";
    static constexpr const char* soundGetDaoju = "sound/getDaoju.mp3";
    static constexpr const char* soundLoseBall = "sound/LoseBall.mp3";
    static constexpr const char* soundZidan = "sound/zidan.mp3";
    static constexpr const char* soundMaozi = "sound/maozi.mp3";
    static constexpr const char* soundMaoZiDie = "sound/MaoZiDie.wav";
    static constexpr const char* soundDaojuJiesuo = "sound/daojuJIESUO.mp3";
    static constexpr const char* soundJiguang = "sound/jiguang.mp3";
    static constexpr const char* soundDefeat = "sound/defeat.mp3";
    static constexpr const char* soundZhuangjiBianyuan = "sound/zhuangjiBianyuan.mp3";
    static constexpr const char* soundZhuanpan = "sound/zhuanpan_zhuandong.mp3";
    static constexpr const char* soundZhongjiang = "sound/zhongjiang.mp3";

    ManageMusic();

    bool getMusicState() const { return musicState; }
    // Also saves the switch as off, so the music stays silent after a restart until resumeMusic is
    // called.
    void stopBGMusic();
    /// Switches the music on and starts the tune of the current scene.
    void resumeMusic();
    void preLoadMusic(const std::string& path);
    // Does nothing while the music is switched off, and the request is not kept for later.
    void playBackGroundMusic(const std::string& path, bool loop);
    // Passed straight to the audio engine: neither saved nor tied to the music switch.
    void setMusicVolume(float volume);

    bool getEffectState() const { return effectState; }
    // Switches the effects off, sets their volume to 0 and saves the switch.
    void pauseEffect();
    void resumeEffect();
    void playEffect(const std::string& path);
    // Not remembered: after a volume of 0.5, pauseEffect sets 0 and resumeEffect sets 1, not 0.5.
    void seteffectVolum(float volume);

private:
    void saveSwitches() const;

    // Both start as on, which is what a first start saves; the constructor replaces them when
    // saved switches exist.
    bool musicState = true;
    bool effectState = true;
};
