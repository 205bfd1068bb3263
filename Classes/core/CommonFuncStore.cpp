// The format of the save: every key that the game keeps, and the range that each value is loaded into.
// The rest of the game reads and writes the save only through the accessors below. The one family of
// keys named elsewhere is the statistics' counts, each kept under the name that it is reported with.

#include <algorithm>
#include <limits>

#include "core/CommonFunc.h"
#include "core/MyGame.h"
#include "engine/io/Store.h"

using engine::store;

namespace {

constexpr int kMaxStars = 3;
/// For counts without a limit of their own: far enough from the end of `int` to add to.
constexpr int kMaxCount = 1'000'000'000;
// 86399, as the seconds of a day count from 0.
constexpr int kLastSecondOfDay = 24 * 60 * 60 - 1;
/// The stamina countdown never loads as more than a point takes while the game is away.
constexpr int kLongestCountdown = 600;

// The single place where stored numbers are brought into range. The store itself is not corrected:
// an invalid value stays there until the next save.
int loadWithin(std::string_view key, int lowest, int highest) {
    return std::clamp(store().getInt(key), lowest, highest);
}

// Level 12 of "bestStars" is kept under "bestStars_12". The separator keeps the id apart from the
// stem.
std::string keyOf(const char* stem, int id) {
    return std::string(stem) + '_' + std::to_string(id);
}

// Ties a key to its range, so that no accessor can load the value without its limits. The strings
// are the format of the save: changing one leaves the value stored under the old key unread.
struct Number {
    const char* key;
    int lowest;
    int highest;

    int load() const { return loadWithin(key, lowest, highest); }
    // Writes the value as given; the range is applied on loading only.
    void save(int value) const { store().setInt(key, value); }
};

struct Flag {
    const char* key;

    bool load() const { return store().getBool(key); }
    void save(bool value) const { store().setBool(key, value); }
};

// These two are kept for each level, role, pet, prop or chest, under "<stem>_<id>".

struct NumberById {
    // The lowest value is 0 for all of these, so only the highest is kept. The id is not checked:
    // any number makes a key of its own.
    const char* stem;
    int highest;

    int load(int id) const { return loadWithin(keyOf(stem, id), 0, highest); }
    void save(int id, int value) const { store().setInt(keyOf(stem, id), value); }
};

struct FlagById {
    const char* stem;

    bool load(int id) const { return store().getBool(keyOf(stem, id)); }
    void save(int id, bool value) const { store().setBool(keyOf(stem, id), value); }
};

// Holds true once the game has been started, the opposite of what the key suggests.
constexpr Flag kStartedBefore{"FirstGame"};
constexpr Number kGuideStep{"CurGuideType", 0, kMaxCount};

constexpr Number kGold{"MyGameGolds", 0, kMaxGold};
constexpr Number kDiamonds{"MyGameDiamonds", 0, kMaxDiamonds};
constexpr Number kStamina{"Tili", 0, kMaxStamina};
// The stamina clock: the day (yyyymmdd) and the second of the day of the last tick below full, and the
// countdown to the next point. A day before or after today is the catch-up's to judge.
constexpr Number kLastTickDay{"CurrentDay", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr Number kLastTickSecond{"CurrentSec", 0, kLastSecondOfDay};
constexpr Number kCountdown{"TiliShengyuTime", 0, kLongestCountdown};

// Levels, roles and pets count from 1, so 0 is never loaded as a current one, and a lookup by the
// loaded id stays within the known count.
constexpr Number kCurrentLevel{"currentLevel", 1, kLevelCount};
constexpr Number kBestLevel{"BestLevel", 1, kLevelCount};
constexpr Number kTotalStars{"TotalStars", 0, kMaxCount};
constexpr Number kCurrentRole{"currentRole", 1, kRoleCount};
constexpr Number kTotalRoles{"TotalRoles", 1, kRoleCount};
constexpr Number kCurrentPet{"currentPet", 1, kPetCount};
constexpr Number kTotalPets{"TotalPets", 1, kPetCount};

constexpr NumberById kBestStars{"bestStars", kMaxStars};
constexpr NumberById kBestScore{"bestScores", kMaxCount};
constexpr NumberById kRoleLevel{"roleLevel", kMaxRoleLevel};
constexpr NumberById kPropLevel{"propLevel", kMaxPropLevel};

constexpr FlagById kLevelUnlocked{"isUnLocked"};
constexpr FlagById kRoleOwned{"RoleIsUnLocked"};
// The key's spelling is part of the save and has to stay as it is.
constexpr FlagById kRoleForGold{"RoleIsCanBut"};
constexpr FlagById kPetOwned{"PetIsUnLocked"};
constexpr FlagById kPropUsable{"PropIsCanUse"};
constexpr FlagById kChestOpened{"treasureBox"};

// kMaxCount leaves room for a day written as yyyymmdd: 20240305 is far below 1,000,000,000.
constexpr Number kLastGiftDay{"LastGiftDay", 0, kMaxCount};
constexpr Number kLastFreeDay{"LastFreeDay", 0, kMaxCount};
// The range starts at the sold-out mark, -1. With a lowest value of 0, the mark would load as a
// count of 0 and the offers would seem open again.
constexpr Number kFreeCount{"todyFreeCount", CommonFunc::kFreeGoodsSoldOut, kMaxCount};
constexpr Flag kFreeBombUsed{"zhadanFREE"};
/// The level-start popup's boost slots that the player has reached, by slot.
constexpr Flag kBoostSlotsOpen[] = {{"huoqiuBTN"}, {"zidanBTN"}, {"jiachangBTN"}, {"jiguangBTN"}};

constexpr Flag kSoundSwitchesSaved{"SetMusic"};
constexpr Flag kMusicOn{"musicIsPlaying"};
constexpr Flag kEffectsOn{"effectIsPlaying"};

// The stocks of boosts for coming levels, under the names in `beginPropKeys`, and the statistics' counts
// are counts from 0 to `kMaxCount`.

}  // namespace

// These strings are the store keys themselves, and GameBeginProp copies the pointers into its
// stocks. String literals live for the whole run, so the pointers stay valid. Note that zidan is
// kept under "zidanBegin", not under its member's name.
const CommonFunc::BeginPropKeys CommonFunc::beginPropKeys{
    .huoqiu = "huoqiu",
    .defen = "defen",
    .gaofen = "gaofen",
    .jinbi = "jinbi",
    .fuhuo = "fuhuo",
    .jiachang = "jiachang",
    .zidan = "zidanBegin",
    .jiguang = "jiguang",
};

// Takes the store's key as it is, without a stem or a check, so the name must not clash with one
// of the keys above.
bool CommonFunc::getValue(const std::string& key) {
    return store().getBool(key);
}
void CommonFunc::setValueForKey(const std::string& key, bool value) {
    store().setBool(key, value);
}

// The name is the key, shared with every other value in the store. A count saved as -3 loads as 0.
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
    // Floors the stock at 0 before it is stored; the upper limit is applied by loadBeginProp.
    store().setInt(name, std::max(stock, 0));
}

// Returns false on the very first start and true from then on, once saveFirstGameTrue has run. A
// caller that goes by the name alone would take the wrong branch.
bool CommonFunc::isFirstGame() {
    return kStartedBefore.load();
}
void CommonFunc::saveFirstGameTrue() {
    kStartedBefore.save(true);
}

int CommonFunc::loadCurGuideType() {
    return kGuideStep.load();
}
void CommonFunc::saveCurGuideType(int step) {
    kGuideStep.save(step);
}

int CommonFunc::loadCurrentGold() {
    return kGold.load();
}
// More gold than kMaxGold is stored in full but loads as kMaxGold, so the surplus shows in no
// later load.
void CommonFunc::saveCurrentGold(int gold) {
    kGold.save(gold);
}

int CommonFunc::loadCurrentDiamond() {
    return kDiamonds.load();
}
void CommonFunc::saveCurrentDiamond(int diamonds) {
    kDiamonds.save(diamonds);
}

int CommonFunc::getTili() {
    return kStamina.load();
}
void CommonFunc::saveTili(int stamina) {
    kStamina.save(stamina);
}

// Passes the day through unclamped, so the caller has to cope with any int, a day in the future
// included.
int CommonFunc::loadStaminaTickDay() {
    return kLastTickDay.load();
}
// The day and the second describe one moment but are saved by separate calls. Saving only one of
// them pairs it with the other half of an earlier tick.
void CommonFunc::saveStaminaTickDay(int day) {
    kLastTickDay.save(day);
}

int CommonFunc::loadStaminaTickSecond() {
    return kLastTickSecond.load();
}
void CommonFunc::saveStaminaTickSecond(int second) {
    kLastTickSecond.save(second);
}

int CommonFunc::loadStaminaCountdown() {
    return kCountdown.load();
}
// A countdown saved as 900 loads as 600.
void CommonFunc::saveStaminaCountdown(int seconds) {
    kCountdown.save(seconds);
}

int CommonFunc::loadCurrentLevel() {
    return kCurrentLevel.load();
}
// Does not look at whether the level is unlocked; that is a flag of its own, under loadLevelState.
void CommonFunc::saveCurrentLevel(int level) {
    kCurrentLevel.save(level);
}

int CommonFunc::loadBestLevel() {
    return kBestLevel.load();
}
void CommonFunc::saveBestLevel(int level) {
    kBestLevel.save(level);
}

bool CommonFunc::loadLevelState(int level) {
    return kLevelUnlocked.load(level);
}
// Changes this level's flag only. The best level is a separate number and has to be saved on its
// own.
void CommonFunc::saveLevelState(int level, bool unlocked) {
    kLevelUnlocked.save(level, unlocked);
}

int CommonFunc::loadBestStars(int level) {
    return kBestStars.load(level);
}
// Overwrites without comparing, so the caller decides whether the new result beats the old one.
// The same goes for saveBestScores.
void CommonFunc::saveBestStars(int level, int stars) {
    kBestStars.save(level, stars);
}

int CommonFunc::loadBestScores(int level) {
    return kBestScore.load(level);
}
void CommonFunc::saveBestScores(int level, int score) {
    kBestScore.save(level, score);
}

int CommonFunc::loadTotalsStars() {
    return kTotalStars.load();
}
// The total is stored, not summed from the levels: when a level goes from 1 star to 3, the caller
// has to add the 2 here itself.
void CommonFunc::saveTotalsStars(int stars) {
    kTotalStars.save(stars);
}

int CommonFunc::loadCurrentRole() {
    return kCurrentRole.load();
}
void CommonFunc::saveCurrentRole(int role) {
    kCurrentRole.save(role);
}

int CommonFunc::loadTotalsRoles() {
    return kTotalRoles.load();
}
// Kept apart from the ownership flags: saveRoleState does not move this count. It loads as at
// least 1, even with no flag set.
void CommonFunc::saveTotalsRoles(int count) {
    kTotalRoles.save(count);
}

bool CommonFunc::loadRoleState(int role) {
    return kRoleOwned.load(role);
}
void CommonFunc::saveRoleState(int role, bool owned) {
    kRoleOwned.save(role, owned);
}

bool CommonFunc::loadRoleIsCanBuy(int role) {
    return kRoleForGold.load(role);
}
void CommonFunc::saveRoleIsCanBuy(int role, bool forGold) {
    kRoleForGold.save(role, forGold);
}

// The range runs from 0, not from 1 as for the current role, so 0 is a result that callers must
// expect.
int CommonFunc::loadRoleLevel(int role) {
    return kRoleLevel.load(role);
}
void CommonFunc::saveRoleLevel(int role, int level) {
    kRoleLevel.save(role, level);
}

int CommonFunc::loadCurrentPet() {
    return kCurrentPet.load();
}
void CommonFunc::saveCurrentPet(int pet) {
    kCurrentPet.save(pet);
}

int CommonFunc::loadTotalsPets() {
    return kTotalPets.load();
}
// As with the roles, the count and the flags of savePetState are changed by separate calls.
void CommonFunc::saveTotalsPets(int count) {
    kTotalPets.save(count);
}

bool CommonFunc::loadPetState(int pet) {
    return kPetOwned.load(pet);
}
void CommonFunc::savePetState(int pet, bool owned) {
    kPetOwned.save(pet, owned);
}

int CommonFunc::loadPropLevel(int type) {
    return kPropLevel.load(type);
}
void CommonFunc::savePropLevel(int type, int level) {
    kPropLevel.save(type, level);
}

bool CommonFunc::loadPropIsCanUse(int type) {
    return kPropUsable.load(type);
}
void CommonFunc::savePropIsCanUse(int type, bool usable) {
    kPropUsable.save(type, usable);
}

int CommonFunc::getLastGiftDay() {
    return kLastGiftDay.load();
}
void CommonFunc::setLastGiftDat(int day) {
    kLastGiftDay.save(day);
}

int CommonFunc::getFreeCount() {
    return kFreeCount.load();
}
void CommonFunc::setFreeCount(int count) {
    kFreeCount.save(count);
}

int CommonFunc::getLastFreeDay() {
    return kLastFreeDay.load();
}
void CommonFunc::setLastFreeDay(int day) {
    kLastFreeDay.save(day);
}

bool CommonFunc::isChestOpened(int chest) {
    return kChestOpened.load(chest);
}
// Only ever sets the flag; no accessor for chests clears it.
void CommonFunc::saveChestOpened(int chest) {
    kChestOpened.save(chest, true);
}

bool CommonFunc::isFreeBombUsed() {
    return kFreeBombUsed.load();
}
void CommonFunc::saveFreeBombUsed() {
    kFreeBombUsed.save(true);
}

// The slot indexes the array directly and is not checked, so it must be from 0 to 3. The order of
// the array decides which key a slot is saved under: reordering it would swap the progress of
// existing saves.
bool CommonFunc::isBoostSlotOpen(int slot) {
    return kBoostSlotsOpen[slot].load();
}
void CommonFunc::saveBoostSlotOpen(int slot) {
    kBoostSlotsOpen[slot].save(true);
}

// A bool from the store does not tell whether it was ever saved. This extra flag lets a caller
// tell switches that were turned off from ones that have no saved state yet.
bool CommonFunc::areSoundSwitchesSaved() {
    return kSoundSwitchesSaved.load();
}
void CommonFunc::saveSoundSwitchesSaved() {
    kSoundSwitchesSaved.save(true);
}
bool CommonFunc::isMusicOn() {
    return kMusicOn.load();
}
bool CommonFunc::areEffectsOn() {
    return kEffectsOn.load();
}
// Saves both switches together but not the mark that they have been saved, which takes a call to
// saveSoundSwitchesSaved.
void CommonFunc::saveSoundSwitches(bool music, bool effects) {
    kMusicOn.save(music);
    kEffectsOn.save(effects);
}
