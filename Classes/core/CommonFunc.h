#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Sprite.h"

class SwllowTouchesLayer;

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

/// Static helpers that the whole game shares, and the accessors of everything that it saves.
class CommonFunc {
public:
    CommonFunc() = delete;

    /// Parses an asset into `doc`. Logs a file that is missing or malformed.
    static bool loadInnerDictFile(tinyxml2::XMLDocument& doc, const std::string& path);
    /// The root of an asset, which keeps its document alive. Null, silently, when there is none.
    static std::shared_ptr<const tinyxml2::XMLElement> loadInnerDictFile(const std::string& path);
    /// Replaces a file in the writable folder.
    static bool writeToNativePlace(std::string_view text, std::string_view fileName);

    /// Appends the pieces of `text` to `out`, empty ones included.
    static void split(std::vector<std::string>& out, std::string_view text, std::string_view delimiter);
    /// Appends the numbers in `text` to `out`. An empty token is 0, except at the end.
    static void parseStringToIntArray(std::vector<int>& out, std::string_view text, char separator);
    /// The decimal number that the text starts with, or 0.
    static int toInt(const std::string& text);
    static bool stringEqual(const char* a, const char* b, int count);

    // Local time: yyyymmdd, seconds since midnight, and hhmmss.
    static int getCurrentDay();
    static int getCurrentSec();
    static int getCurrentTime();

    /// The larger and the smaller ratio of the visible area to the design box.
    static float getWinScaleK();
    static float getWinMinScaleK();

    /// Keeps touches from all that lies below `z` on the parent, for a time.
    static void addSwllowLayer(engine::Node* parent, int z, float seconds);
    /// The same, until `removeSwllowLayer`.
    static SwllowTouchesLayer* addSwllowLayer(int z, engine::Node* parent, int tag);
    static void removeSwllowLayer(engine::Node* parent, int tag);

    static constexpr const char* kToastName = "TIPSLABEL";
    /// Shows a toast on the running scene, in place of any other. Null when no scene runs.
    static engine::Sprite* getTips(const std::string& text, float seconds);

    /// Blurs the picture, and makes it sharp again.
    static void addGray(engine::Sprite* picture);
    static void removeGray(engine::Sprite* picture);

    // The save (CommonFuncStore.cpp). A stored value outside its range loads as the nearest valid one,
    // so a missing level, role or pet loads as 1.

    static bool getValue(const std::string& key);
    static void setValueForKey(const std::string& key, bool value);
    static int getCountByName(const std::string& name);
    static void setCount(const std::string& name, int count);
    static int loadBeginProp(const std::string& name);
    static void saveBeginProp(const std::string& name, int stock);
    /// The names of the stocks of boosts for coming levels.
    struct BeginPropKeys {
        const char* huoqiu;
        const char* defen;
        const char* gaofen;
        const char* jinbi;
        const char* fuhuo;
        const char* jiachang;
        const char* zidan;
        const char* jiguang;
    };
    static const BeginPropKeys beginPropKeys;

    /// True once the game has been started before.
    static bool isFirstGame();
    static void saveFirstGameTrue();
    static int loadCurGuideType();
    static void saveCurGuideType(int step);

    static int loadCurrentGold();
    static void saveCurrentGold(int gold);
    static int loadCurrentDiamond();
    static void saveCurrentDiamond(int diamonds);
    static int getTili();
    static void saveTili(int stamina);
    /// The day and the second of the day of the last stamina tick below full.
    static int loadStaminaTickDay();
    static void saveStaminaTickDay(int day);
    static int loadStaminaTickSecond();
    static void saveStaminaTickSecond(int second);
    static int loadStaminaCountdown();
    static void saveStaminaCountdown(int seconds);

    static int loadCurrentLevel();
    static void saveCurrentLevel(int level);
    static int loadBestLevel();
    static void saveBestLevel(int level);
    static bool loadLevelState(int level);
    static void saveLevelState(int level, bool unlocked);
    static int loadBestStars(int level);
    static void saveBestStars(int level, int stars);
    static int loadBestScores(int level);
    static void saveBestScores(int level, int score);
    static int loadTotalsStars();
    static void saveTotalsStars(int stars);

    static int loadCurrentRole();
    static void saveCurrentRole(int role);
    static int loadTotalsRoles();
    static void saveTotalsRoles(int count);
    static bool loadRoleState(int role);
    static void saveRoleState(int role, bool owned);
    static bool loadRoleIsCanBuy(int role);
    static void saveRoleIsCanBuy(int role, bool forGold);
    static int loadRoleLevel(int role);
    static void saveRoleLevel(int role, int level);

    static int loadCurrentPet();
    static void saveCurrentPet(int pet);
    static int loadTotalsPets();
    static void saveTotalsPets(int count);
    static bool loadPetState(int pet);
    static void savePetState(int pet, bool owned);

    static int loadPropLevel(int type);
    static void savePropLevel(int type, int level);
    static bool loadPropIsCanUse(int type);
    static void savePropIsCanUse(int type, bool usable);

    static bool isChestOpened(int chest);
    static void saveChestOpened(int chest);
    static int getLastGiftDay();
    static void setLastGiftDat(int day);
    static constexpr int kFreeGoodsSoldOut = -1;
    /// The advertisements counted on the last free day, or `kFreeGoodsSoldOut`.
    static int getFreeCount();
    static void setFreeCount(int count);
    static int getLastFreeDay();
    static void setLastFreeDay(int day);
    static bool isFreeBombUsed();
    static void saveFreeBombUsed();
    /// The slots of the level-start popup, from 0, that the player has reached.
    static bool isBoostSlotOpen(int slot);
    static void saveBoostSlotOpen(int slot);

    /// False until the sound switches have been saved for the first time.
    static bool areSoundSwitchesSaved();
    static void saveSoundSwitchesSaved();
    static bool isMusicOn();
    static bool areEffectsOn();
    static void saveSoundSwitches(bool music, bool effects);
};
