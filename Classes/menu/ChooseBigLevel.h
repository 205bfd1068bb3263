#pragma once

#include <map>

#include "core/MyAlertLayout.h"
#include "core/ZJPageView.h"
#include "engine/Engine.h"

/// Chapter select: a carousel of planets, with clouds over those not yet reached. Chapters count from 1.
class ChooseBigLevel : public MyAlertDelegate, public engine::Layer, public ZJPageViewDelegate {
public:
    static constexpr int kStartButtonTag = 25692;

    static ChooseBigLevel* create() { return engine::create<ChooseBigLevel>(); }
    bool init();

    /// Jumps to a chapter, or for `kKeepChapter` back to the one that was last set.
    void setMapNum(int map);
    /// Called whenever the screen is shown. The planets keep no state that would need resetting.
    void resetMapBtn() {}
    /// Dives into the planet and opens its level map, unless the chapter is locked.
    void enterChooseLevel(int chapter);
    /// Asks whether to log out.
    void back();
    /// For leaving the screen: withdraws that question.
    void dismiss();
    /// Opens the daily gift over the running scene.
    static void GoFirstGift();

    void yesBtn(MyAlertLayout* alert) override;
    void noBtn(MyAlertLayout* alert) override;

    engine::Size sizeForPerPage() override;
    void pageViewDidScroll(ZJPageView* view) override;
    void clickIndex(int index) override;
    void scrollIndex(int index) override;

    ZJPageView* pageView = nullptr;

private:
    void initButtons();
    void initMapScrollView();
    void addPages(int count);
    void createMapPoint(int count);
    void setCurrentPoint(int chapter);
    void refreshMapLockState();
    void begin();
    void endDive(int chapter);

    std::map<int, engine::Node*> pointDict;
    engine::Panel* layout = nullptr;
    engine::Button* beginButton = nullptr;
    engine::Armature* beginArm = nullptr;
    int currentMap = 1;
    int mapCount = 1;
    bool diving_ = false;
};
