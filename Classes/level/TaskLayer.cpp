// The level-start popup: opening it, closing it, and its alerts.

#include "level/TaskLayer.h"

#include <algorithm>
#include <utility>

#include "core/Screens.h"
#include "level/GameScene.h"
#include "level/NewbieGuide.h"
#include "playfield/PlayerRole.h"

using namespace engine;

namespace {

constexpr int kStarTags[] = {9865, 9866, 9867};
constexpr int kOpeningBlockerZ = 90;
constexpr float kOpeningBlockSeconds = 0.5f;

constexpr Vec2 kRolePlace{240, 460};
constexpr float kRoleScale = 1.2f;
constexpr int kRoleZ = 2;

}  // namespace

bool TaskLayer::init() {
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    // Clears the guide of an earlier popup; `initPropBtn` may ask for a new one afterwards.
    hub()->removeNewBieLayer();

    layout = addCenteredLayout(this, "Big/jinruguanka.ExportJson");
    layout->setScale(0);
    layout->run(sequence(popIn(), call([this] { afterBeginAct(); })));
    CommonFunc::addSwllowLayer(layout, kOpeningBlockerZ, kOpeningBlockSeconds);

    Armature* role = layout->addChild(PlayerRole::initRoleArmature(hub()->getCurrentRole()), kRoleZ);
    role->setPosition(kRolePlace);
    role->setScale(kRoleScale);

    Button* start = layout->child<Button>(kStartButtonTag);
    beginPos = start->position() + hub()->getDesignOffset();
    onTap(start, [this] { begin(); });
    onTap(layout->child<Button>(kCloseButtonTag), [this] { close(); });
    initSlots();

    levelLabel = layout->child<BitmapLabel>(kLevelLabelTag);
    std::ranges::transform(kStarTags, starImages.begin(), [this](int tag) { return layout->child(tag); });
    // Stands in until `initLabel` brings the real level and its stars.
    initStars(0, 1);
    return true;
}

void TaskLayer::initLabel(int number) {
    // Boosts open by the hub's current level, not by `number`, so the hub must have its level
    // before this call.
    initPropBtn();
    level = number;
    initStars(CommonFunc::loadBestStars(level), level);
}

void TaskLayer::initStars(int stars, int number) {
    levelLabel->setNumber(number);
    for (int index = 0; index < std::ssize(starImages); ++index) starImages[index]->setVisible(index < stars);
}

void TaskLayer::afterBeginAct() {
    if (hub()->getGuideLayer()) addChild(hub()->getGuideLayer(), NewbieGuide::kZ);
}

void TaskLayer::close() {
    playClose();
    closeAction();
}

void TaskLayer::closeAction() {
    // Only the first call gets through. The flag is not reset, so `begin` and `payTiliToBeginGame`
    // refuse from here on.
    if (std::exchange(closing_, true)) return;
    setButtonsEnabled(false);
    hub()->removeNewBieLayer();
    // Also ends an opening still under way, so `afterBeginAct` cannot put a guide on a closing
    // popup.
    layout->stopAllActions();
    layout->run(sequence(popOut(), call([this] { afterCloseAct(); })));
}

void TaskLayer::afterCloseAct() {
    hub()->taskLayerClosed(this);
    removeFromParent();
}

void TaskLayer::begin() {
    // The stage is looked up before anything is charged, so a level without one costs nothing.
    if (closing_ || !GameScene::findStage(hub()->getCurrentLevel())) return;
    playSound(ManageMusic::soundButtonStart);
    hub()->removeNewBieLayer();
    setButtonsEnabled(false);
    // Must come before the payment, which takes a free boost off these totals.
    resultCost();
    payDiamondsAndGolds();
}

void TaskLayer::setButtonsEnabled(bool enabled) {
    for (int tag : {kStartButtonTag, kCloseButtonTag}) layout->child(tag)->setTouchEnabled(enabled);
    // A locked slot stays off even when the rest are switched back on.
    for (int slot = 0; slot < kSlotCount; ++slot) slots_[slot]->setTouchEnabled(enabled && !locked_[slot]);
}

void TaskLayer::yesBtn(MyAlertLayout* alert) {
    using enum STORELAYER_TYPE;
    // At most one of the two flags is set. With neither, the alert was about energy.
    hub()->openStore(diamondsShort ? Diamonds : goldsShort ? Gold : Stamina);
    noBtn(alert);
}

void TaskLayer::noBtn(MyAlertLayout* alert) {
    alert->removeFromParent();
    // A popup that began to close under the alert keeps its buttons off.
    setButtonsEnabled(!closing_);
}
