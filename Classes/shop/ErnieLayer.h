#pragma once

#include "core/MyAlertLayout.h"
#include "engine/Engine.h"

class TopLayout;
struct TurnTableInfo;
struct TurnTableInfos;

/// The turntable popup: a wheel of eight rewards, spun for gold. Its opener chooses the wheel, adds the
/// popup to a screen and keeps it in `MyGame::turnTableLayer`.
class ErnieLayer : public engine::Layer, public MyAlertDelegate {
public:
    static constexpr int kSpinTag = 22281;
    static constexpr int kCloseTag = 22419;
    /// The blocker that lies on the running scene from the start of a spin until it has paid.
    static constexpr int kBlockerTag = 9090;

    static ErnieLayer* create() { return engine::create<ErnieLayer>(); }
    bool init();

    /// Wheels count from 1. A spin is refused when the table has no wheel of that number.
    void setTurnTableID(int id);
    /// Readies the spin button, with the wheel's price on it. No spin is free, whatever the argument.
    void setFreeTurnTable(bool);
    /// From the start of a spin until it has paid; the screens under the popup take no touches meanwhile.
    bool isSpinning() const { return blocker_; }

    void yesBtn(MyAlertLayout* alert) override;
    void noBtn(MyAlertLayout* alert) override;

private:
    void onExit() override;

    void PaidScroll();
    void close();
    void beginScroll(const TurnTableInfos& sectors);
    void turnWheel(float finalAngle, int sectorId);
    void endScroll(int sectorId);
    void flyReward(engine::Vec2 target);
    /// Credits the reward that is owed, if any, and gives the screen its touches back.
    void settle();
    /// Null while no scene stands.
    static TopLayout* getTopLayout();

    engine::Node* root_ = nullptr;
    engine::Node* wheel_ = nullptr;
    engine::Button* spinButton_ = nullptr;
    engine::Armature* lamps_ = nullptr;
    int wheelId_ = 1;
    /// Drawn and not yet credited.
    const TurnTableInfo* reward_ = nullptr;
    engine::Weak<engine::Node> blocker_;
};
