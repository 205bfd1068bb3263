#pragma once

#include "core/MyAlertLayout.h"
#include "engine/Engine.h"

class GameScene;

/// What a lost level offers: first a bomb that wins it, then a revive. It is built once with the level,
/// which shows and hides it.
class FuhuoLayer : public engine::Layer, public MyAlertDelegate {
public:
    enum class Reason { TimeOut, OutOfLives };

    static constexpr int kBombPrice = 30;
    static constexpr int kBombButtonTag = 13345;
    static constexpr int kBombPriceTag = 22632;
    static constexpr int kCloseBombTag = 13363;
    static constexpr int kReviveButtonTag = 84;
    static constexpr int kRevivePriceTag = 87;
    static constexpr int kGiveUpButtonTag = 4081;
    static constexpr int kReasonTag = 971;
    static constexpr int kTimeOutPictureTag = 20009;
    static constexpr int kOutOfLivesPictureTag = 20011;

    static FuhuoLayer* create(GameScene* scene) { return engine::create<FuhuoLayer>(scene); }
    bool init(GameScene* scene);

    void setReason(Reason reason);
    void changeToBoomLayer();
    void changeToFuHuoLayer();
    void refreshFuhuopay();

    void yesBtn(MyAlertLayout* alert) override;
    void noBtn(MyAlertLayout* alert) override;

private:
    void initRevivePage();
    void initBombPage();
    void buyBoomCallBack();
    void closeBuyBoomCallBack() { changeToFuHuoLayer(); }
    void fuhuoBtnCallBack();
    void replayBtnCallBack();
    /// Without enough diamonds it takes nothing, and offers the store.
    bool pay(int price);
    void boom();
    void fuhuo();

    engine::Weak<GameScene> scene_;
    engine::Panel* revivePage_ = nullptr;
    engine::Panel* bombPage_ = nullptr;
};
