// The panels under the carousels. They keep nothing: each frame sets all that they show.

#include <algorithm>

#include "core/Screens.h"
#include "core/roleDataDict.h"
#include "playfield/FieldCodes.h"
#include "shop/CSelectRoleNew.h"

using namespace engine;

/// How the comparison shows a role's bonus.
struct CSelectRoleNew::BonusLook {
    // Decides whether the percent signs are shown beside the values.
    enum Unit { kPercent, kAmount };

    const char* icon;
    float iconScale;
    Unit unit;
    /// How many of the table's units make one that is shown.
    int tablePerShown = 1;
};

namespace {

namespace tag {
// Indexed by role id minus 1.
constexpr int kDescriptions[kRoleCount] = {2684, 5298, 5303, 5308, 5313, 5318};
constexpr int kFirstRoleValue = 5592;
constexpr int kCurrentValue = 18724;
constexpr int kNextValue = 18722;
constexpr int kBonusIcons[] = {18715, 18717};
constexpr int kPercentSigns[] = {18719, 18726};
constexpr int kCurrentLives = 19919;
constexpr int kNextLives = 19928;
constexpr int kCurrentTime = 19911;
constexpr int kNextTime = 19936;
constexpr int kStarRow = 2691;
// In the order in which they light up.
constexpr int kStars[kMaxRoleLevel] = {19634, 19636, 2695};
constexpr int kLevelUpCost = 5602;
constexpr int kTopLevelMark = 19579;
constexpr int kDeployRoleCaption = 18847;
constexpr int kBuyPetCaption = 19581;
constexpr int kDeployPetCaption = 18840;
}  // namespace tag

constexpr const char* kScoreIcon = "englishUI/defentub.png";
constexpr const char* kClockIcon = "2015_11_23_newSRC/tongyong/zhongbiao.png";
constexpr const char* kGoldIcon = "jinbi01.png";
constexpr const char* kDiamondIcon = "zuanshi01.png";
constexpr float kIconScale = 0.8f;
constexpr float kClockScale = 0.5f;

// The stars stand beside the level-up button, and in the middle once it has gone.
constexpr float kStarRowX = 78;
constexpr float kTopLevelStarRowX = 190;

constexpr float kBulletScale = 0.6f;
constexpr float kOwnedBulletY = 73;
constexpr float kOfferedBulletY = 95;

/// The three labels of one bonus.
struct BonusLabels {
    BitmapLabel* described;
    BitmapLabel* current;
    BitmapLabel* next;

    // `values` is indexed by level, with entry 0 for a role that is not owned. At the top level
    // the next value repeats the current one, which keeps the index inside the array.
    void show(const std::array<int, kMaxRoleLevel + 1>& values, int level, int tablePerShown = 1) const {
        // The division drops the remainder: 250 with 100 per shown unit gives 2.
        described->setNumber(values[level] / tablePerShown);
        current->setNumber(values[level] / tablePerShown);
        next->setNumber(values[std::min(level + 1, kMaxRoleLevel)] / tablePerShown);
    }
};

}  // namespace

void CSelectRoleNew::refreshRole(int id) {
    const roleDataConfig* role = roleDataDict::getInstance()->getRoleConfig(id);
    // Without its row a card has no price, so nothing may be bought for it.
    rolePanel_->setVisible(role != nullptr);
    if (!role) return;

    // Comes before the role's own method, because it hides the extra lives that `refreshRole_5`
    // may show again.
    describeRole(id);
    // The order must follow the role ids, and the id must lie within 1 to `kRoleCount`, so a
    // further role needs an entry here.
    constexpr void (CSelectRoleNew::*kValues[kRoleCount])(const roleDataConfig&) = {
        &CSelectRoleNew::refreshRole_1, &CSelectRoleNew::refreshRole_2, &CSelectRoleNew::refreshRole_3,
        &CSelectRoleNew::refreshRole_4, &CSelectRoleNew::refreshRole_5, &CSelectRoleNew::refreshRole_6};
    (this->*kValues[id - 1])(*role);
    // Sets the price that `updateName` has just cleared, if there is something left to pay for.
    refreshRoleOffer(*role);
}

void CSelectRoleNew::describeRole(int id) {
    // Goes through all the roles, not just the new one, since nothing records which was described
    // in the last frame.
    for (int each = 1; each <= kRoleCount; ++each) {
        description_->child(tag::kDescriptions[each - 1])->setVisible(each == id);
        description_->child(format("ROLE_%d", each))->setVisible(each == id);
        rolePanel_->child(format("bar_%d", each))->setVisible(each == id);
        // The unlock text needs both: the role in the middle, and that it is not owned yet.
        rolePanel_->child(format("unlock_%d", each))->setVisible(each == id && !owns(id));
    }
    for (const char* name : {"role5UP", "role5Bottom"}) comparison_->child(name)->setVisible(id == kRoleNova);
    comparison_->child("perLevel")->setVisible(id == kRoleFinn);
    showExtraLives(0);
}

void CSelectRoleNew::showExtraLives(int lives) {
    // One life shows only `life_4`, two show both, and other numbers show neither.
    rolePanel_->child("life_4")->setVisible(lives == 1 || lives == 2);
    rolePanel_->child("life_5")->setVisible(lives == 2);
}

void CSelectRoleNew::refreshRole_1(const roleDataConfig& role) {
    showBonus(role, {kScoreIcon, kIconScale, BonusLook::kPercent});
}

void CSelectRoleNew::refreshRole_2(const roleDataConfig& role) {
    showBonus(role, {kClockIcon, kClockScale, BonusLook::kPercent});
}

void CSelectRoleNew::refreshRole_3(const roleDataConfig& role) {
    showBonus(role, {kGoldIcon, kIconScale, BonusLook::kPercent});
}

void CSelectRoleNew::refreshRole_4(const roleDataConfig& role) {
    // A win pays this percentage of the level's number in gold, which reads better as gold per level.
    constexpr int kPercentPerGold = 100;
    // A table value of 300 is shown as 3, without percent signs.
    showBonus(role, {kGoldIcon, kIconScale, BonusLook::kAmount, kPercentPerGold});
}

void CSelectRoleNew::refreshRole_5(const roleDataConfig& role) {
    // This role has three bonuses, so it fills three sets of labels itself instead of going
    // through `showBonus`.
    const int level = shownLevel(role.id);
    // The described label is found by name in the role's own group, the other two by tag in the
    // comparison.
    const auto labels = [this](const char* described, int current, int next) {
        return BonusLabels{description_->child("ROLE_5")->child<BitmapLabel>(described),
                           comparison_->child<BitmapLabel>(current), comparison_->child<BitmapLabel>(next)};
    };
    labels("value1", tag::kCurrentLives, tag::kNextLives).show(role.bonuses(), level);
    labels("value2", tag::kCurrentValue, tag::kNextValue).show(role.secondBonuses(), level);
    labels("value3", tag::kCurrentTime, tag::kNextTime).show(role.thirdBonuses(), level);
    // The icons and percent signs shared with the other roles go with the second bonus here, which
    // uses the shared value labels.
    showBonusLook({kScoreIcon, kIconScale, BonusLook::kPercent});
    // An unowned role is also shown at level 0, so the level alone could not keep its lives
    // hidden.
    if (owns(role.id)) showExtraLives(role.bonuses()[level]);
}

void CSelectRoleNew::refreshRole_6(const roleDataConfig& role) {
    showBonus(role, {kDiamondIcon, kIconScale, BonusLook::kAmount});
}

void CSelectRoleNew::showBonus(const roleDataConfig& role, const BonusLook& look) {
    Node* group = description_->child(format("ROLE_%d", role.id));
    // The first role's label is found by its tag, those of the others by name.
    const BonusLabels labels{
        role.id == 1 ? group->child<BitmapLabel>(tag::kFirstRoleValue) : group->child<BitmapLabel>("value"),
        comparison_->child<BitmapLabel>(tag::kCurrentValue),
        comparison_->child<BitmapLabel>(tag::kNextValue)};
    labels.show(role.bonuses(), shownLevel(role.id), look.tablePerShown);
    showBonusLook(look);
}

void CSelectRoleNew::showBonusLook(const BonusLook& look) {
    for (int iconTag : tag::kBonusIcons) {
        auto* icon = comparison_->child<Sprite>(iconTag);
        icon->setPicture(look.icon);
        // Set along with the picture each time, because the clock needs 0.5 where the other icons
        // need 0.8.
        icon->setScale(look.iconScale);
    }
    for (int sign : tag::kPercentSigns) {
        comparison_->child(sign)->setVisible(look.unit == BonusLook::kPercent);
    }
}

int CSelectRoleNew::shownLevel(int id) const {
    // Ids start at 1 and the list of levels at 0.
    return owns(id) ? hub()->getRoleLevel()[id - 1] : 0;
}

void CSelectRoleNew::refreshRoleOffer(const roleDataConfig& role) {
    const bool owned = owns(role.id);
    const int level = shownLevel(role.id);
    // An unowned role counts as level 0, so this also implies that the role is owned.
    const bool atTop = level == kMaxRoleLevel;
    const bool canLevelUp = owned && !atTop;

    // Hidden at the top level, where there is no next value to compare with.
    comparison_->setVisible(canLevelUp);
    levelPanel_->setVisible(owned);
    levelUpButton_->setVisible(canLevelUp);
    changeStars(level);
    levelPanel_->child(tag::kStarRow)->setX(atTop ? kTopLevelStarRowX : kStarRowX);
    rolePanel_->child(tag::kTopLevelMark)->setVisible(atTop);
    rolePanel_->child("goumai")->setVisible(!owned);
    rolePanel_->child(tag::kDeployRoleCaption)->setVisible(owned);
    // Both are hidden first; `showPrice` then brings back the one that applies, so the two
    // currencies never show together.
    for (const char* price : {"jinbi", "zuanshi"}) rolePanel_->child(price)->setVisible(false);

    if (owned) {
        // The entry at the present level pays for the next: a role at level 1 pays `costs()[1]` to
        // reach level 2. At the top level no price is set, and `UpLvBtn` then does nothing.
        if (canLevelUp) refreshBtnShengji(role.costs()[level]);
    } else if (hub()->getRoleCanBuy()[role.id - 1]) {
        // The role's flag in `getRoleCanBuy` picks the currency: gold when it is set, diamonds
        // otherwise.
        refreshBtnGoldBuy(role.GoldValue);
    } else {
        refreshBtnDiamondBuy(role.DiamondValue);
    }
}

void CSelectRoleNew::changeStars(int count) {
    for (int star = 0; star < kMaxRoleLevel; ++star) {
        // A count of 2 shows the stars at index 0 and 1 and hides the rest.
        levelPanel_->child(tag::kStars[star])->setVisible(star < count);
    }
}

void CSelectRoleNew::refreshPet(int id) {
    const petDataConfig* pet = roleDataDict::getInstance()->getpetConfig(id);
    // Without a record the method stops here, so the offer stays without a price and the pet
    // cannot be bought.
    petPanel_->setVisible(pet != nullptr);
    if (!pet) return;

    const bool owned = owns(id);
    auto* bullet = petPanel_->child<Sprite>("tubiao");
    // Gives the same path as `PlayerPet::initBullet` for ids of one digit: pet 3 uses 03.png.
    bullet->setPicture(format("xuanzjsjm/0%d.png", id));
    bullet->setScale(kBulletScale);
    bullet->setY(owned ? kOwnedBulletY : kOfferedBulletY);
    petPanel_->child<BitmapLabel>("time")->setNumber(pet->time);
    petPanel_->child(tag::kBuyPetCaption)->setVisible(!owned);
    petPanel_->child(tag::kDeployPetCaption)->setVisible(owned);
    // Hidden first, and shown again by `showPrice` when the pet is still for sale.
    petPanel_->child("zuanshi")->setVisible(false);
    // An owned pet has no levels to pay for, so its offer keeps no price and the button only
    // deploys it.
    if (!owned) refreshPetBtnDiamondBuy(pet->diamond);
}

void CSelectRoleNew::refreshBtnShengji(int price) {
    // The label sits inside the button, so it disappears with it at the top level.
    showPrice(levelUpButton_->child<BitmapLabel>(tag::kLevelUpCost), Currency::Gold, price);
}

void CSelectRoleNew::refreshBtnGoldBuy(int price) {
    showPrice(rolePanel_->child<BitmapLabel>("jinbi"), Currency::Gold, price);
}

void CSelectRoleNew::refreshBtnDiamondBuy(int price) {
    showPrice(rolePanel_->child<BitmapLabel>("zuanshi"), Currency::Diamonds, price);
}

void CSelectRoleNew::refreshPetBtnDiamondBuy(int price) {
    showPrice(petPanel_->child<BitmapLabel>("zuanshi"), Currency::Diamonds, price);
}

// Label and offer are filled from the same number, so what a purchase costs is what the panel
// shows. `updateName` clears the price each frame, and this is where it is set again.
void CSelectRoleNew::showPrice(BitmapLabel* label, Currency currency, int price) {
    label->setVisible(true);
    label->setNumber(price);
    offer_.currency = currency;
    offer_.price = price;
}
