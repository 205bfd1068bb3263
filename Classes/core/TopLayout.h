#pragma once

#include <optional>

#include "core/MyAlertLayout.h"
#include "core/ScreenTypes.h"
#include "engine/Engine.h"

class SelectRolePetBtn;

/// The bar of stamina, gold and diamonds. It reads the hub every frame, less what is still on its way to
/// it, and each counter opens the store.
class TopLayout : public engine::Layer, public MyAlertDelegate {
public:
    static constexpr int kGoldButtonTag = 235;
    static constexpr int kDiamondButtonTag = 233;
    static constexpr int kStaminaButtonTag = 4888;

    static TopLayout* create() { return engine::create<TopLayout>(); }
    bool init();

    // Where rewards land, in world coordinates.
    engine::Vec2 getGoldPos() const { return goldLabel->worldPosition(); }
    engine::Vec2 getDiamondPos() const { return diamondLabel->worldPosition(); }
    engine::Vec2 getTiliPos() const { return staminaLabel->worldPosition(); }
    engine::Vec2 getPetPos() const;

    /// Show and hide the pet shortcut, which is only there for a pet to fly to.
    void addChongWuBtn() { petButton->setVisible(true); }
    void closeChongWuBtn() { petButton->setVisible(false); }
    /// A heart flies from the stamina counter to `target` and bursts.
    void xiaohaoTILI(engine::Vec2 target);
    void setBtnEnable(bool enabled);

    void yesBtn(MyAlertLayout* alert) override;
    void noBtn(MyAlertLayout* alert) override;

    /// The page that a yes opens, if it is that of one of the counters.
    std::optional<STORELAYER_TYPE> alertStorePage;

private:
    void initButtons();
    void initCounters();
    void initPetButton();
    void playTX();
    void updateRefreshLabel();
    void refreshLabel();
    void refreshStamina();

    /// Kept for its button's handler, which acts on it.
    engine::Ptr<SelectRolePetBtn> petShortcut;
    engine::Node* petButton = nullptr;
    engine::Panel* barLayout = nullptr;
    engine::BitmapLabel* goldLabel = nullptr;
    engine::BitmapLabel* diamondLabel = nullptr;
    engine::BitmapLabel* staminaLabel = nullptr;
    engine::Label* staminaTimeText = nullptr;
    engine::Armature* goldSparkle = nullptr;
    engine::Armature* diamondSparkle = nullptr;
};
