#pragma once

#include <array>

#include "core/MyAlertLayout.h"
#include "engine/Engine.h"

/// The level-start popup: it sells boosts, takes the energy and starts the hub's current level. Its
/// creator calls `initLabel`, adds it to the level map with a dim backdrop and stores it in the hub.
class TaskLayer : public engine::Layer, public MyAlertDelegate {
public:
    static constexpr int kZ = 50;
    static constexpr int kStartButtonTag = 428;
    static constexpr int kCloseButtonTag = 406;
    static constexpr int kLevelLabelTag = 409;
    static constexpr int kSlotCount = 4;

    static TaskLayer* create() { return engine::create<TaskLayer>(); }
    bool init();

    void initLabel(int number);
    /// The popup shrinks away and removes itself. A level that has been paid for starts all the same.
    void closeAction();

    void yesBtn(MyAlertLayout* alert) override;
    void noBtn(MyAlertLayout* alert) override;

private:
    void initStars(int stars, int number);
    void afterBeginAct();
    void afterCloseAct();
    void close();
    void begin();
    void setButtonsEnabled(bool enabled);

    // Boosts and payment (TaskLayerBoosts.cpp). Slots count from 0.
    void initSlots();
    void initPropBtn();
    void setBtnLock(int slot);
    void beginProp(int slot);
    void setSelected(int slot, bool selected);
    void resultCost();
    void giveTutorialGift();
    void payDiamondsAndGolds();
    void payTiliToBeginGame();
    void addBeginProp();
    void scheduleLevel();

    engine::Panel* layout = nullptr;
    engine::BitmapLabel* levelLabel = nullptr;
    /// The start button, in world coordinates.
    engine::Vec2 beginPos;
    std::array<bool, kSlotCount> propSelected{};
    int costGolds = 0;
    int costDiamonds = 0;
    int level = 0;
    // What the last alert was about; with neither, energy.
    bool goldsShort = false;
    bool diamondsShort = false;
    std::array<engine::Node*, 3> starImages{};

    std::array<engine::Button*, kSlotCount> slots_{};
    std::array<bool, kSlotCount> locked_{};
    bool closing_ = false;
};
