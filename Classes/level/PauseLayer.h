#pragma once

#include "engine/Engine.h"

class GameScene;

/// The popup of a paused level. It is built once with the level, which shows and hides it.
class PauseLayer : public engine::Layer {
public:
    static constexpr int kContinueButtonTag = 627;
    static constexpr int kReplayButtonTag = 629;
    static constexpr int kExitButtonTag = 623;
    static constexpr int kMusicSwitchTag = 11305;
    static constexpr int kEffectSwitchTag = 11306;

    static PauseLayer* create(GameScene* scene) { return engine::create<PauseLayer>(scene); }
    bool init(GameScene* scene);

    void open();

private:
    void begin();
    void replay();
    void exit();
    void soundButtonCallback(engine::Button* pressed);
    void setMusicState(bool on);
    void setEffectState(bool on);
    void refreshSwitches();

    engine::Weak<GameScene> scene_;
    engine::Panel* root_ = nullptr;
    engine::Button* musicButton_ = nullptr;
    engine::Button* effectButton_ = nullptr;
};
