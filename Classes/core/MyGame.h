#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/ScreenTypes.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/scene/Layer.h"

class ErnieLayer;
class GameBeginProp;
class GameScene;
class GiftLayer;
class ManageMusic;
class MenuScene;
class NewbieGuide;
class TaskLayer;
struct ExchangeInfo;
struct TreasureBoxInfo;

// Ids of roles, pets, props and levels count from 1.
constexpr int kRoleCount = 6;
constexpr int kPetCount = 6;
constexpr int kPropTypeCount = 20;
constexpr int kLevelCount = 50;
constexpr int kMaxRoleLevel = 3;
constexpr int kMaxPropLevel = 5;

constexpr int kMaxGold = 9'999'999;
constexpr int kMaxDiamonds = 9'999;
constexpr int kMaxStamina = 999;
/// Stamina comes back by itself up to this much, a point every `kStaminaSeconds`.
constexpr int kFullStamina = 5;
constexpr int kStaminaSeconds = 300;
constexpr int kFirstStartStamina = 10;

/// The hub: the player's state, the controller of the current scene and the open popups. Others read its
/// state through the accessors and change it only through its operations; those that change what is
/// saved save it before they return. An operation that is given an id out of range logs it and changes
/// nothing.
class MyGame : public engine::Object {
public:
    /// The first call creates the hub, which then lives as long as the application.
    static MyGame* getInstance();
    /// Null before the launch and after the end.
    static MyGame* existing() { return instance_; }
    static void destroyInstance();

    /// During a staged build these return the new controller, whose screens may not exist yet.
    GameScene* getGameScene() const { return gameScene.get(); }
    MenuScene* getMenuScene() const { return menuScene.get(); }
    /// The controller, but only once its scene has been assembled.
    GameScene* readyGameScene() const;
    MenuScene* readyMenuScene() const;
    ManageMusic* getManageMusic() const { return manageMusic.get(); }

    /// The coin sound.
    void playEffect();
    /// A music switch of the hub's own, apart from the player's in `ManageMusic`, which is the one that
    /// the game follows.
    void setSoundIsOn(bool on);
    bool getSoundIsOn() const { return soundIsOn_; }
    void setBackBtnEnable(bool enabled) { backKeyEnabled = enabled; }
    bool getBackBtnEnable() const { return backKeyEnabled; }
    void setClickBtn(bool locked) { clickLock = locked; }
    bool getClickBtn() const { return clickLock; }
    static std::string WStrToUTF8(const std::wstring& text);

    // Popups. Each remove does nothing when its popup is not open.

    /// Only starts the popup's closing animation.
    void removeTaskLayer();
    void removeNewBieLayer();
    void removeGiftLayer();
    void removeAboutLayer();
    void removeTurnTableLayer();
    void removeLayer();
    /// Replaces the tutorial layer, for the caller to add to its screen. Null, and no change, unless
    /// `step` is the next one.
    NewbieGuide* createNewbieGuide(NEWBIEGUIDE_TYPE step);

    // The way to the level's controller. Without one they do nothing.

    bool containsControlBar(engine::Vec2 point);
    void controlBarMoveBy(engine::Vec2 offset);
    void setRoleScaleAndAnimation(int dragX);
    void setRolePlayIndex(int index);
    void shoot();
    void gridOnHited(int tag, int type);
    /// Freezes the level behind its pause popup.
    void pauseLevel();

    /// Opens the store of whichever scene is running.
    void openStore(STORELAYER_TYPE page);

    // Currencies (MyGameCurrencies.cpp). A change only clamps: check the balance before spending.

    void changePlayerGold(int delta, bool withSound);
    void changePlayerDiamond(int delta, bool withSound);
    void changePlayerTili(int delta, bool withSound);
    void saveData();

    // Progress (MyGameProgress.cpp).

    /// Also unlocks the level.
    void setCurrentLevel(int level);
    void addCurrentLevel();
    /// A won level has opened `level`. When it can be played and lies beyond the best, it becomes the
    /// best, for the level map to fly its ship to, and the answer is true.
    bool openBestLevel(int level);
    /// Whether the level map has a new best level to fly its ship to; it has none after asking.
    bool takeNewBestLevel();
    /// The tutorial moves on to `step`, which is saved.
    void reachGuideStep(NEWBIEGUIDE_TYPE step);
    /// The chapter that holds the level; the last one for a level beyond them all.
    int getMapNum(int level) const;
    void AddStars(int stars);

    void setCurrentRole(int id);
    void setCurrentPet(int id);
    /// Offers the role for gold.
    void setRoleIsCanBuy(int id);
    /// Each records the role or pet as owned and deploys it. The caller takes the price.
    void buyRole(int id, bool withSound);
    void buyPet(int id, bool withSound);
    /// `buyPet` in two halves, for a pet that is saved before it is seen: the first records and deploys
    /// it, and is false for an id out of range; the second shows the deployed pet on the menu's pictures.
    bool ownPet(int id);
    void showCurrentPet(bool withSound);
    void upRoleLevel(int id);

    void upPorpLevel(int type);
    void setPropCanUse(int type);
    bool getPropCanUse(int type) const;
    /// The price of the upgrade from `level` to the next.
    int getCurrentUpPropPay(int type, int level) const;
    /// The prop's value at its level, in whole numbers and never 0.
    float getCrrentPropData(int type) const;
    /// Its value at the next level, in whole numbers and never 1; -1 at the last level.
    float getNextPropData(int type) const;

    // The host (MyGameHost.cpp).

    /// Each asks the host and stores its answer, in `showGameCenter` and in `loggedIn`.
    void isShowGameCenter();
    void isLogin();
    /// Grants the reward that is pending for an `AdType`, and counts the day's advertisements.
    void clickAD(int type);

    // Scene switching (menu/MyGameScenes.cpp).

    void loadSRC();
    void loadMenuSceneSrc();
    void loadGameSceneSrc();
    /// Builds and runs the menu scene at once.
    void changeToMenuScene();
    /// Each builds its scene in steps behind the loading cover, then runs `callback`, if there is one.
    void changeMenuSceneTest(std::function<void()> callback);
    void changeGameSceneTest(bool mode, std::function<void()> callback);
    /// Each lays a cover over the running scene and returns the seconds until it hides the screen.
    float addLoadingLayer_yun();
    float addLoadingLayer_feiChuan(int direction);

    // What the player has and has done. Each is loaded at the start and changed by the operations above.

    int getGold() const { return gold; }
    int getDiamonds() const { return diamonds; }
    int getStamina() const { return stamina; }
    int getStaminaCountdown() const { return staminaCountdown; }
    /// The next stamina tick credits the time that the game was away.
    void resyncStamina() { staminaResync = true; }
    /// What a prize has credited and saved while its icon is still on its way to the top bar. The bar
    /// leaves it out of its figures, and the stamina clock runs as if it had not come, until it lands.
    struct Unshown {
        int gold = 0;
        int diamonds = 0;
        int stamina = 0;

        Unshown& operator+=(const Unshown& more) {
            gold += more.gold;
            diamonds += more.diamonds;
            stamina += more.stamina;
            return *this;
        }
        Unshown& operator-=(const Unshown& less) {
            return *this += {-less.gold, -less.diamonds, -less.stamina};
        }
    };
    /// The balances as the top bar shows them: less what is still on its way there.
    int getShownGold() const { return gold - unshown.gold; }
    int getShownDiamonds() const { return diamonds - unshown.diamonds; }
    int getShownStamina() const { return stamina - unshown.stamina; }
    /// A prize has been credited and saved, and its icon sets off for the bar; and it has landed there.
    void prizeOnItsWay(const Unshown& prize) { unshown += prize; }
    void prizeLanded(const Unshown& prize) { unshown -= prize; }

    int getCurrentLevel() const { return currentLevel; }
    int getBestLevel() const { return bestLevel; }
    bool getNewBestLevel() const { return newBestLevel; }
    int getTotalStars() const { return totalStars; }
    int getCurrentRole() const { return currentRole; }
    int getCurrentPet() const { return currentPet; }
    int getTotalRoles() const { return totalRoles; }
    int getTotalPets() const { return totalPets; }
    NEWBIEGUIDE_TYPE getGuideStep() const { return guideStep; }

    // Indexed by id - 1, then by upgrade level.
    const std::array<bool, kRoleCount>& getRoleCanBuy() const { return roleCanBuy; }
    const std::array<int, kRoleCount>& getRoleLevel() const { return roleLevel; }
    const std::array<int, kPetCount>& getPetTime() const { return petTime; }
    const std::array<int, kPropTypeCount>& getPropLevel() const { return propLevel; }
    const std::array<std::array<float, kMaxPropLevel + 1>, kPropTypeCount>& getPropEffect() const {
        return propEffect;
    }
    GameBeginProp* getBeginProp() const { return beginProp.get(); }

    // The screen, in design units, known once the launch has called `placeDesignBox`.

    /// Keeps the visible area, and puts the design box in its middle.
    void placeDesignBox(engine::Size visible);
    engine::Size getVisibleSize() const { return visibleSize; }
    /// The corner of the design box within the visible area.
    engine::Vec2 getDesignOffset() const { return designOffset; }
    engine::Vec2 getVisibleCenter() const { return visibleCenter; }
    float getTransitionTime() const { return transitionTime; }

    // The screen that has the input, set by the scene controllers.

    CurrentLayerTag getCurrentLayer() const { return currentLayer; }
    void enterScreen(CurrentLayerTag screen) { currentLayer = screen; }
    /// The same, and remembers the one before.
    void moveOnToScreen(CurrentLayerTag screen);
    /// The first screen of a scene, with none before it.
    void startScreensAt(CurrentLayerTag screen);
    bool isLevelRunning() const { return levelRunning; }
    /// The level is played, or paused, by its controller.
    void levelPlays() { levelRunning = true; }
    void levelPauses() { levelRunning = false; }

    // The popups that are open, or null. Whoever opens one hands it over here; the pointer clears itself
    // when the popup goes.

    NewbieGuide* getGuideLayer() const { return guideLayer; }
    TaskLayer* getTaskLayer() const { return taskLayer; }
    engine::Layer* getAboutLayer() const { return aboutLayer; }
    GiftLayer* getGiftLayer() const { return giftLayer; }
    ErnieLayer* getTurnTableLayer() const { return turnTableLayer; }
    void taskLayerOpened(TaskLayer* popup);
    /// Forgets the popup, if it is the open one, once it has closed.
    void taskLayerClosed(const TaskLayer* popup);
    void giftLayerOpened(GiftLayer* popup);
    void turnTableLayerOpened(ErnieLayer* popup);

    // The host.

    bool getShowGameCenter() const { return showGameCenter; }
    /// The host has said that it has a game centre: its buttons show from now on.
    void enableGameCenter() { showGameCenter = true; }
    bool isLoggedIn() const { return loggedIn; }
    /// What the advertisement that is asked for next will pay, once the host says that it has been seen.
    void rememberAdReward(const ExchangeInfo* row) { pendingExchangeInfo = row; }
    void rememberAdReward(const TreasureBoxInfo* chest) { pendingTreasureInfo = chest; }
    /// Counts a results screen. True on every third, the time for an interstitial, when it starts again.
    bool countResultsScreen();

private:
    friend struct MyGameSeam;

    MyGame();
    ~MyGame() override;
    void init();

    void initGoldDiamonds();
    /// The stamina tick, once a second.
    void huifuTili();
    /// Credits the stamina that came back while the game was away.
    void initTili();
    void catchUpStamina(int secondsAway);
    void saveCurrentTime();
    int getDayLastDay() const;
    int getDayLastSec() const;
    void saveTiliTime(int seconds);
    int getTiliTime() const;

    void loadProgress();
    void initGameProp();
    void initupPropPay();
    void initPropLevel();
    void initBeginProp();
    void initRoleLevel();
    void initPetData();
    void initRoleIsCanBuy();

    // Scene switching (menu/MyGameScenes.cpp). The old scene's nodes stay on screen until the new scene
    // replaces them.
    void dropControllers();
    MenuScene* replaceWithMenu();
    GameScene* replaceWithLevel();

    /// False when the type has a reward and none is pending.
    bool grantAdReward(int type);
    void grantChest(const TreasureBoxInfo& chest);
    void countAd();

    // The screen, in design units.
    engine::Size visibleSize;
    engine::Vec2 designOffset;  ///< The corner of the design box within the visible area.
    engine::Vec2 visibleCenter;
    float transitionTime = 0.5f;

    int gold = 0;
    int diamonds = 0;
    int stamina = kFirstStartStamina;  ///< Until the first tick has loaded it.
    int staminaCountdown = kStaminaSeconds;
    bool staminaResync = true;  ///< The next tick credits the time spent away.
    Unshown unshown;

    int currentLevel = 1;
    int bestLevel = 1;          ///< The highest that is unlocked.
    bool newBestLevel = false;  ///< The level map has yet to fly its ship there.
    int totalStars = 0;
    int currentRole = 1;
    int currentPet = 1;
    int totalRoles = 1;
    int totalPets = 1;
    NEWBIEGUIDE_TYPE guideStep = 0;
    NEWBIEGUIDE_TYPE previousGuideStep = 0;

    // Indexed by id - 1, then by upgrade level.
    std::array<bool, kRoleCount> roleCanBuy{};
    std::array<int, kRoleCount> roleLevel{};
    std::array<int, kPetCount> petTime{};
    std::array<int, kPropTypeCount> propLevel{};
    std::array<std::array<int, kMaxPropLevel>, kPropTypeCount> upPropPay{};
    std::array<std::array<float, kMaxPropLevel + 1>, kPropTypeCount> propEffect{};

    CurrentLayerTag currentLayer = CurrentLayerTag::Title;
    CurrentLayerTag previousLayer = CurrentLayerTag::Title;
    bool levelRunning = false;  ///< A level is being played and is not paused.
    bool backKeyEnabled = true;
    bool clickLock = false;  ///< The level's pause button is held.

    /// Owned, because a tutorial layer may wait for its popup to open. Every scene switch removes it.
    engine::Ptr<NewbieGuide> guideLayer;
    engine::Weak<TaskLayer> taskLayer;
    engine::Weak<engine::Layer> aboutLayer;
    engine::Weak<GiftLayer> giftLayer;
    engine::Weak<ErnieLayer> turnTableLayer;
    std::string aboutText;

    bool showGameCenter = false;
    bool loggedIn = false;
    /// What the advertisement that was last asked for will pay. They stay set once it has.
    const ExchangeInfo* pendingExchangeInfo = nullptr;
    const TreasureBoxInfo* pendingTreasureInfo = nullptr;
    int freeAdCount = -1;  ///< A working copy of the day's count in the save, which is the one that lasts.
    int resultCount = 0;   ///< Results screens since the last interstitial.

    std::unique_ptr<ManageMusic> manageMusic;
    std::unique_ptr<GameBeginProp> beginProp;
    /// At most one of the two exists.
    std::unique_ptr<GameScene> gameScene;
    std::unique_ptr<MenuScene> menuScene;

    static inline MyGame* instance_ = nullptr;
    /// Stamina comes back by the clock on the wall, also while a level runs in slow motion.
    engine::Timers timers_{engine::Timers::Pace::real};
    bool soundIsOn_ = true;
};
