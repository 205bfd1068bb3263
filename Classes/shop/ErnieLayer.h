#pragma once

#include "core/MyAlertLayout.h"
#include "core/MyGame.h"
#include "engine/Engine.h"

class TopLayout;
struct TurnTableInfo;
struct TurnTableInfos;

/// The turntable popup: a wheel of eight rewards, spun for gold. Its opener chooses the wheel, adds the
/// popup to a screen and keeps it in `MyGame::turnTableLayer`. The reward is drawn at the tap and saved
/// with the payment; the wheel and the flying icon only show it.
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
    /// Credits and saves the reward, which the top bar leaves out until `show`.
    void credit(const TurnTableInfo& won);
    void show(const TurnTableInfo& won);
    void close();
    void beginScroll(const TurnTableInfos& sectors);
    void turnWheel(float finalAngle, int sectorId);
    void endScroll(int sectorId);
    void flyReward(engine::Vec2 target);
    /// Shows the reward that has landed, if any, and gives the screen its touches back.
    void settle();
    /// Null while no scene stands.
    static TopLayout* getTopLayout();

    engine::Node* root_ = nullptr;
    engine::Node* wheel_ = nullptr;
    engine::Button* spinButton_ = nullptr;
    engine::Armature* lamps_ = nullptr;
    int wheelId_ = 1;
    /// Drawn and saved, and not yet shown.
    const TurnTableInfo* reward_ = nullptr;
    /// What the reward added, which the top bar leaves out until it has landed.
    MyGame::Unshown unshown_;
    bool petUnshown_ = false;
    engine::Weak<engine::Node> blocker_;
};
