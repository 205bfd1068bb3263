#include <algorithm>

#include "core/CommonFunc.h"
#include "core/MyGame.h"
#include "engine/io/Store.h"

using engine::store;

namespace {

constexpr int kMaxStars = 3;
/// For counts without a limit of their own: far enough from the end of `int` to add to.
constexpr int kMaxCount = 1'000'000'000;

int loadWithin(std::string_view key, int lowest, int highest) {
    return std::clamp(store().getInt(key), lowest, highest);
}

std::string keyOf(const char* stem, int id) {
    return std::string(stem) + '_' + std::to_string(id);
}

}  // namespace

bool CommonFunc::getValue(const std::string& key) {
    return store().getBool(key);
}
void CommonFunc::setValueForKey(const std::string& key, bool value) {
    store().setBool(key, value);
}

int CommonFunc::getCountByName(const std::string& name) {
    return loadWithin(name, 0, kMaxCount);
}
void CommonFunc::setCount(const std::string& name, int count) {
    store().setInt(name, count);
}

int CommonFunc::loadBeginProp(const std::string& name) {
    return loadWithin(name, 0, kMaxCount);
}
void CommonFunc::saveBeginProp(const std::string& name, int stock) {
    store().setInt(name, std::max(stock, 0));
}

bool CommonFunc::isFirstGame() {
    return store().getBool("FirstGame");
}
void CommonFunc::saveFirstGameTrue() {
    store().setBool("FirstGame", true);
}

int CommonFunc::loadCurGuideType() {
    return loadWithin("CurGuideType", 0, kMaxCount);
}
void CommonFunc::saveCurGuideType(int step) {
    store().setInt("CurGuideType", step);
}

int CommonFunc::loadCurrentGold() {
    return loadWithin("MyGameGolds", 0, kMaxGold);
}
void CommonFunc::saveCurrentGold(int gold) {
    store().setInt("MyGameGolds", gold);
}

int CommonFunc::loadCurrentDiamond() {
    return loadWithin("MyGameDiamonds", 0, kMaxDiamonds);
}
void CommonFunc::saveCurrentDiamond(int diamonds) {
    store().setInt("MyGameDiamonds", diamonds);
}

int CommonFunc::getTili() {
    return loadWithin("Tili", 0, kMaxStamina);
}
void CommonFunc::saveTili(int stamina) {
    store().setInt("Tili", stamina);
}

int CommonFunc::loadCurrentLevel() {
    return loadWithin("currentLevel", 1, kLevelCount);
}
void CommonFunc::saveCurrentLevel(int level) {
    store().setInt("currentLevel", level);
}

int CommonFunc::loadBestLevel() {
    return loadWithin("BestLevel", 1, kLevelCount);
}
void CommonFunc::saveBestLevel(int level) {
    store().setInt("BestLevel", level);
}

bool CommonFunc::loadLevelState(int level) {
    return store().getBool(keyOf("isUnLocked", level));
}
void CommonFunc::saveLevelState(int level, bool unlocked) {
    store().setBool(keyOf("isUnLocked", level), unlocked);
}

int CommonFunc::loadBestStars(int level) {
    return loadWithin(keyOf("bestStars", level), 0, kMaxStars);
}
void CommonFunc::saveBestStars(int level, int stars) {
    store().setInt(keyOf("bestStars", level), stars);
}

int CommonFunc::loadBestScores(int level) {
    return loadWithin(keyOf("bestScores", level), 0, kMaxCount);
}
void CommonFunc::saveBestScores(int level, int score) {
    store().setInt(keyOf("bestScores", level), score);
}

int CommonFunc::loadTotalsStars() {
    return loadWithin("TotalStars", 0, kMaxCount);
}
void CommonFunc::saveTotalsStars(int stars) {
    store().setInt("TotalStars", stars);
}

int CommonFunc::loadCurrentRole() {
    return loadWithin("currentRole", 1, kRoleCount);
}
void CommonFunc::saveCurrentRole(int role) {
    store().setInt("currentRole", role);
}

int CommonFunc::loadTotalsRoles() {
    return loadWithin("TotalRoles", 1, kRoleCount);
}
void CommonFunc::saveTotalsRoles(int count) {
    store().setInt("TotalRoles", count);
}

bool CommonFunc::loadRoleState(int role) {
    return store().getBool(keyOf("RoleIsUnLocked", role));
}
void CommonFunc::saveRoleState(int role, bool owned) {
    store().setBool(keyOf("RoleIsUnLocked", role), owned);
}

bool CommonFunc::loadRoleIsCanBuy(int role) {
    return store().getBool(keyOf("RoleIsCanBut", role));
}
void CommonFunc::saveRoleIsCanBuy(int role, bool forGold) {
    store().setBool(keyOf("RoleIsCanBut", role), forGold);
}

int CommonFunc::loadRoleLevel(int role) {
    return loadWithin(keyOf("roleLevel", role), 0, kMaxRoleLevel);
}
void CommonFunc::saveRoleLevel(int role, int level) {
    store().setInt(keyOf("roleLevel", role), level);
}

int CommonFunc::loadCurrentPet() {
    return loadWithin("currentPet", 1, kPetCount);
}
void CommonFunc::saveCurrentPet(int pet) {
    store().setInt("currentPet", pet);
}

int CommonFunc::loadTotalsPets() {
    return loadWithin("TotalPets", 1, kPetCount);
}
void CommonFunc::saveTotalsPets(int count) {
    store().setInt("TotalPets", count);
}

bool CommonFunc::loadPetState(int pet) {
    return store().getBool(keyOf("PetIsUnLocked", pet));
}
void CommonFunc::savePetState(int pet, bool owned) {
    store().setBool(keyOf("PetIsUnLocked", pet), owned);
}

int CommonFunc::loadPropLevel(int type) {
    return loadWithin(keyOf("propLevel", type), 0, kMaxPropLevel);
}
void CommonFunc::savePropLevel(int type, int level) {
    store().setInt(keyOf("propLevel", type), level);
}

bool CommonFunc::loadPropIsCanUse(int type) {
    return store().getBool(keyOf("PropIsCanUse", type));
}
void CommonFunc::savePropIsCanUse(int type, bool usable) {
    store().setBool(keyOf("PropIsCanUse", type), usable);
}

int CommonFunc::getLastGiftDay() {
    return store().getInt("LastGiftDay");
}
void CommonFunc::setLastGiftDat(int day) {
    store().setInt("LastGiftDay", day);
}

int CommonFunc::getFreeCount() {
    return loadWithin("todyFreeCount", -1, kMaxCount);
}
void CommonFunc::setFreeCount(int count) {
    store().setInt("todyFreeCount", count);
}

int CommonFunc::getLastFreeDay() {
    return store().getInt("LastFreeDay");
}
void CommonFunc::setLastFreeDay(int day) {
    store().setInt("LastFreeDay", day);
}

bool CommonFunc::isChestOpened(int chest) {
    return getValue(keyOf("treasureBox", chest));
}
void CommonFunc::saveChestOpened(int chest) {
    setValueForKey(keyOf("treasureBox", chest), true);
}
