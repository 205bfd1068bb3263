/*
 * Shows what a chest holds and lets the player claim it by way of an advertisement. The creator
 * calls `setTreasureInfo` after `create`, as `get` reads the entry kept there. The popup pays
 * nothing itself: it has the hub remember the reward, starts the advertisement and closes.
 */
#include "menu/TreasureBoxAlert.h"

#include "core/OpenOtherActivity.h"
#include "core/Screens.h"
#include "core/TreasureBoxDict.h"

using namespace engine;

namespace {

namespace tag {
constexpr int kClose = 22546;
constexpr int kGet = 22542;
constexpr int kStarsOwned = 22565;
constexpr int kStarsNeeded = 22564;
}  // namespace tag

constexpr int kTipTooFewStars = 2003;

}  // namespace

bool TreasureBoxAlert::init() {
    addDimBackdrop(this);
    layout = addCenteredLayout(this, "Big/treasureBoxAlert.ExportJson");
    // Starts at nothing, and `popIn` brings it to size.
    layout->setScale(0);
    layout->run(popIn());
    onTap(layout->child<Button>(tag::kClose), [this] { close(); });
    onTap(layout->child<Button>(tag::kGet), [this] { get(); });
    return true;
}

void TreasureBoxAlert::setCanOpen(bool canOpen) {
    // The layout has each part twice, for an open and a closed chest, and one of each pair shows.
    for (const char* part : {"Get", "Treasure_Open"}) layout->child(part)->setVisible(canOpen);
    for (const char* part : {"Get_0", "Treasure_Close"}) layout->child(part)->setVisible(!canOpen);
}

void TreasureBoxAlert::setTreasureInfo(const TreasureBoxInfo* chest) {
    // Only the pointer is kept, so the entry has to outlive the popup.
    info = chest;
    layout->child<BitmapLabel>(tag::kStarsOwned)->setNumber(hub()->getTotalStars());
    layout->child<BitmapLabel>(tag::kStarsNeeded)->setText(format("/%d", info->openStars));
    showAmount("diamond", info->value_1);
    showAmount("gold", info->value_2);
    showThirdReward();
}

void TreasureBoxAlert::showAmount(const char* name, int amount) {
    // The number has the name of its card.
    layout->child(name)->child<BitmapLabel>(name)->setNumber(amount);
}

void TreasureBoxAlert::showThirdReward() {
    const bool isStamina = info->reward_3 == "tili";
    const bool isPet = info->reward_3 == "pet";
    const bool isRole = info->reward_3 == "role";
    // A kind of reward that the game does not know leaves the card as the layout has it.
    if (!isStamina && !isPet && !isRole) return;

    Sprite* portrait = layout->child<Sprite>("pet");
    // Pets and roles share this sprite. For them `value_3` is a picture number, so a pet with 2
    // shows "chongwudatu02.png"; for stamina it is the amount.
    portrait->setVisible(!isStamina);
    if (isPet) portrait->setPicture(format("juesedau/chongwudatu0%d.png", info->value_3));
    if (isRole) portrait->setPicture(format("juesedau/juesedatu0%d.png", info->value_3));
    layout->child("tili")->setVisible(isStamina);
    if (isStamina) showAmount("tili", info->value_3);
}

void TreasureBoxAlert::get() {
    // With too few stars the popup stays open behind the toast.
    if (hub()->getTotalStars() < info->openStars) return showToast(kTipTooFewStars);
    // An earlier advertisement may have opened the chest while this popup was showing.
    if (!CommonFunc::isChestOpened(info->treasureBoxID)) {
        // Remembered before the advertisement starts, so that the reward is on record by the time
        // it ends.
        hub()->rememberAdReward(info);
        OpenOtherActivity::toAdActivity(kAdChest);
    }
    close();
}

void TreasureBoxAlert::close() {
    // This can end the popup's life, so nothing may use its members afterwards.
    removeFromParent();
}
