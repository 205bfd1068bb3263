/*
 * Holds what the player has reached and owns: levels, guide steps, stars, roles, pets and props,
 * with the fields as a working copy of what CommonFunc saves. The load and init methods fill the
 * fields and tables, and have to run before the getters and upgrades that read them. Changes to
 * roles, pets and props check the id first, then save. Ids start at 1 while the arrays start at 0,
 * hence the id - 1 throughout. Stars and pets also feed back into roles, by making some of them
 * available for gold.
 */
#include <cmath>
#include <utility>

#include "core/BigLevelDict.h"
#include "core/CommonFunc.h"
#include "core/KVRConfigDataDict.h"
#include "core/ManageMusic.h"
#include "core/MyGame.h"
#include "core/MyStatisticsLog.h"
#include "core/SavedTogether.h"
#include "core/TableFile.h"
#include "core/propDataDict.h"
#include "core/roleDataDict.h"
#include "level/GameScene.h"
#include "menu/ChooseLevel.h"
#include "menu/MenuLayer.h"
#include "menu/MenuScene.h"

namespace {

/// A role is offered for gold, instead of diamonds, once the player has this many of something.
struct RoleOffer {
    int role;
    int count;
};
constexpr RoleOffer kOfferForStars{kRoleNova, 80};
constexpr RoleOffer kOffersForPets[] = {{3, 4}, {4, 6}};

/// Of a prop that has no row in the table.
constexpr float kDefaultPropEffect = 3;

bool checkRole(int id) {
    return table::checkId("role", id, kRoleCount);
}

bool checkPet(int id) {
    return table::checkId("pet", id, kPetCount);
}

bool checkProp(int type) {
    return table::checkId("prop type", type, kPropTypeCount);
}

// Counts afresh from the saved flags, so getting the same role or pet twice does not raise the
// total twice.
int countOwned(int ids, bool (*isOwned)(int id)) {
    int count = 0;
    for (int id = 1; id <= ids; ++id) count += isOwned(id);
    return count;
}

/// Fills an array that is indexed by id - 1.
template <class Array, class Loader>
void loadById(Array& values, Loader load) {
    for (int id = 1; id <= std::ssize(values); ++id) values[id - 1] = load(id);
}

}  // namespace

void MyGame::loadProgress() {
    // What the player stands on is always open and owned, which also sets up a first start.
    currentLevel = CommonFunc::loadCurrentLevel();
    CommonFunc::saveLevelState(currentLevel, true);
    bestLevel = CommonFunc::loadBestLevel();
    CommonFunc::saveBestLevel(bestLevel);
    currentRole = CommonFunc::loadCurrentRole();
    CommonFunc::saveRoleIsCanBuy(currentRole, true);
    CommonFunc::saveRoleState(currentRole, true);
    currentPet = CommonFunc::loadCurrentPet();
    CommonFunc::savePetState(currentPet, true);

    totalRoles = CommonFunc::loadTotalsRoles();
    totalStars = CommonFunc::loadTotalsStars();
    totalPets = CommonFunc::loadTotalsPets();
}

void MyGame::initGameProp() {
    // The defaults go in first, so that a prop type without a row still has an effect at every
    // level.
    for (auto& effects : propEffect) effects.fill(kDefaultPropEffect);
    for (const auto& [id, row] : propDataDict::getInstance()->getPropsMap()) {
        // The index is the prop's level. Level1 stands at both 0 and 1, so a prop that was never
        // upgraded works like one at level 1.
        propEffect[row.propType - 1] = {row.Level1, row.Level1, row.Level2,
                                        row.Level3, row.Level4, row.Level5};
    }
}

void MyGame::initupPropPay() {
    for (const auto& [id, row] : propDataDict::getInstance()->getPropsMap()) {
        // The index is the level the prop has now, so entry 0 is the price of going from level 0
        // to level 1.
        upPropPay[row.propType - 1] = {row.Level1Cost, row.Level2Cost, row.Level3Cost, row.Level4Cost,
                                       row.Level5Cost};
    }
}

void MyGame::initPropLevel() {
    loadById(propLevel, CommonFunc::loadPropLevel);
}

void MyGame::initRoleLevel() {
    loadById(roleLevel, CommonFunc::loadRoleLevel);
}

void MyGame::initRoleIsCanBuy() {
    loadById(roleCanBuy, CommonFunc::loadRoleIsCanBuy);
}

void MyGame::initPetData() {
    for (const auto& [id, pet] : roleDataDict::getInstance()->getpetsMap()) petTime[id - 1] = pet.time;
}

void MyGame::setCurrentLevel(int level) {
    if (!table::checkId("level", level, kLevelCount)) return;
    currentLevel = level;
    CommonFunc::saveCurrentLevel(level);
    CommonFunc::saveLevelState(level, true);
}

void MyGame::addCurrentLevel() {
    if (currentLevel < kLevelCount) {
        // The increment comes first, so it is the new level that is marked open. After the last
        // level the count starts again at 1.
        CommonFunc::saveLevelState(++currentLevel, true);
    } else {
        currentLevel = 1;
    }
    if (GameScene* level = readyGameScene()) level->addCurrentLevel();
}

bool MyGame::openBestLevel(int level) {
    const int highest = KVRConfigDataDict::getInstance()->getIntData(KVRConfigDataDict::kHighestLevel);
    // Only a level above the old best, and within the configured highest, counts as a new best.
    // Replaying an old level returns false and sends no event.
    if (level > highest || level <= bestLevel) return false;
    bestLevel = level;
    CommonFunc::saveBestLevel(level);
    MyStatisticsLog::sendLevelChangeLog();
    newBestLevel = true;
    return true;
}

bool MyGame::takeNewBestLevel() {
    // Reading the flag clears it, so one new best level is reported to one caller only.
    return std::exchange(newBestLevel, false);
}

void MyGame::reachGuideStep(NEWBIEGUIDE_TYPE step) {
    // exchange hands back the old step while storing the new one, so the step just left is
    // remembered.
    previousGuideStep = std::exchange(guideStep, step);
    CommonFunc::saveCurGuideType(step);
}

int MyGame::getMapNum(int level) const {
    const auto& chapters = BigLevelDict::getInstance()->getLevelsMap();
    int lastLevel = 0;
    for (const auto& [id, chapter] : chapters) {
        // lastLevel is the number of the last level in this chapter. With chapters of 10 and 15
        // levels, level 12 is past 10 but not past 25, so it belongs to the second. This relies on
        // the chapters coming in order.
        lastLevel += chapter.levels;
        if (level <= lastLevel) return id;
    }
    // A level past every chapter gets the last one, as long as chapter ids run from 1 without
    // gaps.
    return static_cast<int>(chapters.size());
}

void MyGame::AddStars(int stars) {
    totalStars += stars;
    CommonFunc::saveTotalsStars(totalStars);
    if (totalStars >= kOfferForStars.count) setRoleIsCanBuy(kOfferForStars.role);
}

void MyGame::setCurrentRole(int id) {
    if (!checkRole(id)) return;
    currentRole = id;
    CommonFunc::saveCurrentRole(id);
}

void MyGame::setCurrentPet(int id) {
    if (!checkPet(id)) return;
    currentPet = id;
    CommonFunc::saveCurrentPet(id);
}

void MyGame::setRoleIsCanBuy(int id) {
    if (!checkRole(id)) return;
    roleCanBuy[id - 1] = true;
    CommonFunc::saveRoleIsCanBuy(id, true);
}

// Takes no payment, since chests give roles through here too; a price has to be charged by the
// caller. The new role also becomes the current one.
void MyGame::buyRole(int id, bool withSound) {
    if (!checkRole(id)) return;
    const SavedTogether purchase;
    setRoleIsCanBuy(id);
    CommonFunc::saveRoleState(id, true);
    MyStatisticsLog::sendBuyRoleCount(id);
    setCurrentRole(id);
    // There may be no menu to refresh, for instance when a chest is opened during a level.
    if (MenuScene* menu = readyMenuScene()) {
        menu->menuLayer->refreshRole();
        menu->chooseLevel->refreshRoleBtn();
    }

    totalRoles = countOwned(kRoleCount, CommonFunc::loadRoleState);
    CommonFunc::saveTotalsRoles(totalRoles);
    if (withSound) manageMusic->playEffect(ManageMusic::soundShengji);
}

void MyGame::buyPet(int id, bool withSound) {
    // The two steps are apart so that ownPet's SavedTogether has ended before the menu shows the
    // pet. A bad id shows nothing and makes no sound.
    if (ownPet(id)) showCurrentPet(withSound);
}

bool MyGame::ownPet(int id) {
    if (!checkPet(id)) return false;
    const SavedTogether purchase;
    MyStatisticsLog::sendBuyPetCount(id);
    CommonFunc::savePetState(id, true);
    setCurrentPet(id);
    totalPets = countOwned(kPetCount, CommonFunc::loadPetState);
    CommonFunc::saveTotalsPets(totalPets);
    // The total has just been recounted: reaching four pets offers role 3, and reaching six offers
    // role 4.
    for (const RoleOffer& offer : kOffersForPets) {
        if (totalPets == offer.count) setRoleIsCanBuy(offer.role);
    }
    return true;
}

void MyGame::showCurrentPet(bool withSound) {
    if (MenuScene* menu = readyMenuScene()) {
        menu->menuLayer->refreshPet();
        menu->chooseLevel->refreshPetBtn();
    }
    if (withSound) manageMusic->playEffect(ManageMusic::soundShengji);
}

void MyGame::upRoleLevel(int id) {
    if (!checkRole(id) || roleLevel[id - 1] >= kMaxRoleLevel) return;
    // The array is raised first and the result is saved, so both hold the same level. The check
    // above keeps the level from passing the maximum.
    CommonFunc::saveRoleLevel(id, ++roleLevel[id - 1]);
    manageMusic->playEffect(ManageMusic::soundShengji);
}

void MyGame::upPorpLevel(int type) {
    if (!checkProp(type) || propLevel[type - 1] >= kMaxPropLevel) return;
    CommonFunc::savePropLevel(type, ++propLevel[type - 1]);
    manageMusic->playEffect(ManageMusic::soundShengji);
}

void MyGame::setPropCanUse(int type) {
    if (checkProp(type)) CommonFunc::savePropIsCanUse(type, true);
}

bool MyGame::getPropCanUse(int type) const {
    return CommonFunc::loadPropIsCanUse(type);
}

int MyGame::getCurrentUpPropPay(int type, int level) const {
    // 0 stands for a bad type or for a level with no further upgrade, so it must not be read as a
    // free one.
    return checkProp(type) && level >= 0 && level < kMaxPropLevel ? upPropPay[type - 1][level] : 0;
}

float MyGame::getCrrentPropData(int type) const {
    if (!checkProp(type)) return kDefaultPropEffect;
    // The fraction is dropped, but the result never becomes 0: an effect of 0.5 is returned as 1.
    const float value = std::trunc(propEffect[type - 1][propLevel[type - 1]]);
    return value == 0 ? 1 : value;
}

float MyGame::getNextPropData(int type) const {
    // -1 says that there is no next level, or no such prop.
    if (!checkProp(type) || propLevel[type - 1] >= kMaxPropLevel) return -1;
    const float value = std::trunc(propEffect[type - 1][propLevel[type - 1] + 1]);
    // A current effect of 0.5 is returned as 1, so a next effect of 1.4 is returned as 2 to keep
    // the upgrade visible.
    return value == 1 ? 2 : value;
}
