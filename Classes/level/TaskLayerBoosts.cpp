// The level-start popup: its four boosts, and paying for them and for the level.

#include <functional>
#include <optional>

#include "core/GameBeginProp.h"
#include "core/MyStatisticsLog.h"
#include "core/SavedTogether.h"
#include "core/Screens.h"
#include "core/SwllowTouchesLayer.h"
#include "core/TopLayout.h"
#include "level/NewbieGuide.h"
#include "level/TaskLayer.h"
#include "menu/MenuScene.h"

using namespace engine;

namespace {

struct Boost {
    int buttonTag;
    int priceTag;
    int diamonds;
    int gold;
    // The slot opens at this level and, once saved as open, stays so when an earlier level is
    // played.
    int firstLevel;
    const char* clickEvent;
    const char* buyEvent;
    void (GameBeginProp::*addToStock)(int);
};
/// By slot, which is also the movement of the boost's icon.
constexpr Boost kBoosts[TaskLayer::kSlotCount] = {
    {10140, 17045, 30, 0, 2, "clickhuoqiu", "Buyhuoqiu", &GameBeginProp::addHuoQiu},
    {11913, 17049, 10, 0, 4, "clickzidan", "BuyZiDan", &GameBeginProp::addZiDan},
    {11610, 17042, 20, 0, 6, "clickjiachang", "BuyJiaChang", &GameBeginProp::addjiachang},
    {10144, 22630, 0, 800, 8, "clickjinbi", "BuyJinBi", &GameBeginProp::addJinBi},
};
/// The order in which purchases are reported.
constexpr int kBuyOrder[] = {0, 3, 2, 1};
constexpr float kIconScale = 0.74f;

constexpr int kTipTooLittleGold = 1103;
constexpr int kTipTooFewDiamonds = 1104;
constexpr int kTipNoStamina = 1701;

/// Time for the heart to fly to the start button and burst.
constexpr float kStartDelay = 2.8f;

}  // namespace

void TaskLayer::initSlots() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Boost& boost = kBoosts[slot];
        slots_[slot] = layout->child<Button>(boost.buttonTag);
        onTap(slots_[slot], [this, slot] { beginProp(slot); });
        addCenteredArmature(slots_[slot], "daojudonghua", slot)->setScale(kIconScale);
        // Each boost is priced in one currency and has 0 in the other, so the sum is the price
        // itself: 30 + 0 or 0 + 800.
        layout->child(boost.priceTag)->child<BitmapLabel>("amount")->setNumber(boost.diamonds + boost.gold);
    }
}

void TaskLayer::initPropBtn() {
    std::optional<int> newest;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Boost& boost = kBoosts[slot];
        // Saving comes before the check below, so a slot reached just now is not locked. At level
        // 6, slots 0 to 2 are saved and `newest` ends as 2; slot 3 is locked unless it was saved
        // before.
        if (hub()->getCurrentLevel() >= boost.firstLevel) {
            CommonFunc::saveBoostSlotOpen(slot);
            newest = slot;
        }
        if (!CommonFunc::isBoostSlotOpen(slot)) setBtnLock(slot);
    }
    // Just the newest slot's lesson is asked for. Below level 2 no slot qualifies, and no guide is
    // requested.
    if (newest) hub()->createNewbieGuide(NewbieGuide::firstStepOf(*newest));
}

void TaskLayer::setBtnLock(int slot) {
    // Remembered so that `setButtonsEnabled` does not wake the slot after an alert.
    locked_[slot] = true;
    slots_[slot]->setTouchEnabled(false);
    slots_[slot]->child("Lock")->setVisible(true);
    layout->child(kBoosts[slot].priceTag)->setVisible(false);
}

void TaskLayer::beginProp(int slot) {
    playClick();
    setSelected(slot, !propSelected[slot]);
}

void TaskLayer::setSelected(int slot, bool selected) {
    propSelected[slot] = selected;
    slots_[slot]->child("xuanzhong")->setVisible(selected);
    // Taking a boost back is not reported.
    if (selected) MyStatisticsLog::sendBeginPropClickCount(kBoosts[slot].clickEvent);
}

void TaskLayer::resultCost() {
    // Counted afresh for each press of the start button, since the selection may have changed
    // after an alert and `giveTutorialGift` lowers the totals.
    costGolds = costDiamonds = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!propSelected[slot]) continue;
        costGolds += kBoosts[slot].gold;
        costDiamonds += kBoosts[slot].diamonds;
    }
}

/// The first selected boost whose lesson is still to come, or under way, is free, which ends that lesson.
void TaskLayer::giveTutorialGift() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Boost& boost = kBoosts[slot];
        const NEWBIEGUIDE_TYPE lastStep = NewbieGuide::lastStepOf(slot);
        if (!propSelected[slot] || hub()->getGuideStep() >= lastStep ||
            hub()->getCurrentLevel() < boost.firstLevel)
            continue;
        // `resultCost` has already counted this boost. With slots 0 and 1 selected and slot 0
        // free, 30 + 10 diamonds become 10.
        costGolds -= boost.gold;
        costDiamonds -= boost.diamonds;
        return hub()->reachGuideStep(lastStep);
    }
}

void TaskLayer::payDiamondsAndGolds() {
    giveTutorialGift();
    diamondsShort = hub()->getDiamonds() < costDiamonds;
    // Gold is looked at only when the diamonds suffice, so one alert covers one shortage and
    // `yesBtn` knows which store to open.
    goldsShort = !diamondsShort && hub()->getGold() < costGolds;
    if (diamondsShort || goldsShort) {
        // Nothing has been charged yet. The start button stays off until the alert is answered.
        askQuestion(this, this, tipText(diamondsShort ? kTipTooFewDiamonds : kTipTooLittleGold));
    } else {
        run(call([this] { payTiliToBeginGame(); }));
    }
}

void TaskLayer::payTiliToBeginGame() {
    // This runs as an action of the popup itself, while `closeAction` stops only those of
    // `layout`, so a close in between has to be caught here, before any charge.
    if (closing_) return;
    // Both shortage flags are false by now, which makes `yesBtn` open the energy store.
    if (hub()->getStamina() < 1) {
        askQuestion(this, this, tipText(kTipNoStamina));
        return;
    }

    {
        // Lives to the end of the block and so spans the charges, the boosts added and the energy
        // taken. A change moved outside the block would fall out of that span.
        const SavedTogether payment;
        // Costs are kept positive and negated here: slots 1 and 3 together change diamonds by -10
        // and gold by -800.
        hub()->changePlayerDiamond(-costDiamonds, true);
        hub()->changePlayerGold(-costGolds, true);
        addBeginProp();
        MyStatisticsLog::sendGoGameCount("MaoXianGame");
        hub()->changePlayerTili(-1, true);
    }
    // Without a menu scene only the flying heart is missing; the level is scheduled all the same.
    if (MenuScene* menu = hub()->readyMenuScene()) menu->topLayout->xiaohaoTILI(beginPos);
    scheduleLevel();
}

void TaskLayer::addBeginProp() {
    for (int slot : kBuyOrder) {
        if (!propSelected[slot]) continue;
        std::invoke(kBoosts[slot].addToStock, *hub()->getBeginProp(), 1);
        MyStatisticsLog::sendBeginPropBuyCount(kBoosts[slot].buyEvent);
    }
}

/// The level is paid for, so the wait belongs to the scene, where closing the popup cannot cancel it, and
/// nothing else may be begun meanwhile.
void TaskLayer::scheduleLevel() {
    Node* blocker = CommonFunc::addSwllowLayer(kCoverZ, scene(), kNoTag);
    hub()->setBackBtnEnable(false);
    // The callback captures nothing of the popup, which may be gone by then. The timer hangs on
    // the blocker, so whoever removes the blocker also cancels the start.
    runAfter(blocker, kStartDelay, [] { hub()->changeGameSceneTest(false, nullptr); });
}
