#pragma once

#include <functional>
#include <vector>

#include "core/ScreenTypes.h"
#include "engine/Engine.h"

class LevelUI;
class MenuScene;
class SelectRolePetBtn;
class TreasureBox;
class YBViewport;
struct BigLevelConfig;
struct LevelConfig;

/// The level map of one chapter: markers, chests, the portals to its neighbours and the player's ship.
/// Everything on the map is placed in 480-wide units, and the whole is scaled to the screen's width.
class ChooseLevel : public engine::Layer {
public:
    static ChooseLevel* create() { return engine::create<ChooseLevel>(); }
    bool init();

    /// Builds the chapter's map anew; `kKeepChapter` changes nothing.
    void setMapNum(int map);
    /// Scrolls to the end of the map at which the level lies.
    void decideMapPos(int level);
    /// Opens the level-start popup, in place of any other and of a flight.
    void addTaskLayer(int level);
    void refreshRoleBtn();
    void refreshPetBtn();
    /// Null for a level that has no marker on this map.
    LevelUI* markerOf(int level) const;

    /// Goes to chapter select behind the clouds.
    void back();
    /// The ship is flying, the wheel is turning or the screen is about to change under a cover.
    /// The player cannot go back meanwhile.
    bool isBusy();
    /// For leaving the chapter: ends what is under way and closes the popups.
    void dismiss();

    // The ship and the portals (ChooseLevelTravel.cpp).

    /// Flies the ship to a new best level and opens its popup, if the ship stands on the level before.
    void enterLevel(int level);
    /// Each changes the chapter behind the spaceship cover, then runs `callback`, if there is one.
    void toNextMap(std::function<void()> callback);
    void toLastMap(std::function<void()> callback);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    int mapNum = 1;
    engine::Ptr<engine::Button> nextPortal;
    engine::Ptr<engine::Button> lastPortal;
    engine::Ptr<engine::Armature> ship;
    /// Moved by the viewport; holds the map.
    engine::Layer* mapContainer = nullptr;

private:
    /// The tag of the delayed call that changes the screen under a cover.
    static constexpr int kTravelAction = 1;

    struct Flight {
        int level = 0;
        engine::Vec2 target;
        bool throughPortal = false;
    };

    engine::Ptr<SelectRolePetBtn> addShortcut(LAYER_TYPE kind);
    /// Along the lower edge of the screen (0) or the upper (1).
    void addTrim(const char* picture, float edge, int z);
    void refreshTreasureBoxState();
    /// Runs `change` once a cover hides the map, unless the map has been left by then.
    void afterCover(float seconds, std::function<void(MenuScene&)> change);

    // Building the map (ChooseLevelBuild.cpp).

    void refreshMap();
    void clearMap();
    void addScenery();
    void initScrollView();
    void initLevel(const BigLevelConfig& chapter);
    /// Where the level's marker and the ship on it stand: a map without scenery lines them up.
    engine::Vec2 placeOf(const LevelConfig& config) const;
    void addMarker(const LevelConfig& config);
    void addChests();
    /// On the screen, after scaling.
    float shownMapHeight() const { return mapHeight * mapLayout->scale(); }

    void initShipAndPortals();
    void placePortals(const BigLevelConfig& chapter);
    void setNextBtnLock(bool lock);
    void nextMap();
    void lastMap();
    void travel(int direction, int chapter, std::function<void()> callback);
    void placeShip(const BigLevelConfig& chapter);
    void setFeiChuanPos(int level);
    /// Goes on from the movement that the ship has just finished.
    void steerFlight(const Flight& flight, std::string_view finished);
    void arrive(int level);
    void endFlight();

    float mapHeight = 0;
    engine::Panel* mapLayout = nullptr;
    YBViewport* viewport = nullptr;           ///< Only while the map scrolls.
    engine::Weak<engine::Node> inputBlocker;  ///< Only during a flight.
    engine::Ptr<SelectRolePetBtn> roleButton;
    engine::Ptr<SelectRolePetBtn> petButton;
    engine::Ptr<SelectRolePetBtn> propButton;
    std::vector<engine::Ptr<LevelUI>> levelMarkers;
    std::vector<engine::Ptr<TreasureBox>> treasureBoxes;
    bool shipFlightPending = false;  ///< The ship takes off at the end of its idle loop.
    int shipLevel = 0;
    bool mapScrolls = false;
    bool leaving_ = false;
};
