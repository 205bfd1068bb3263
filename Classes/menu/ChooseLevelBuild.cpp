// Building a chapter's map.

#include <iterator>

#include "core/BigLevelDict.h"
#include "core/KVRConfigDataDict.h"
#include "core/LevelDict.h"
#include "core/Screens.h"
#include "core/TreasureBoxDict.h"
#include "core/YBViewport.h"
#include "menu/ChooseLevel.h"
#include "menu/Covers.h"
#include "menu/LevelUI.h"
#include "menu/TreasureBox.h"

using namespace engine;

namespace {

// A chapter's chests are a run of consecutive ids: firstChest 2 and chestCount 2 give chests 2 and
// 3.
struct ChapterMap {
    const char* picture;
    /// A map without scenery has no road either, and lines its markers up in a column.
    const char* scenery;
    int firstChest;
    int chestCount;
};

constexpr ChapterMap kChapterMaps[] = {
    {"ui/game/01map.jpg", "GK01_TX", 1, 1}, {"ui/game/02map.jpg", "GK2_TX", 2, 2},
    {"ui/game/03map.jpg", "GK03_TX", 4, 2}, {"ui/game/02map.jpg", nullptr, 0, 0},
    {"ui/game/02map.jpg", nullptr, 0, 0},
};

namespace z {
// kViewport orders the children of this layer and kMap those of mapContainer. The other numbers
// order the children of mapLayout, so only those can be compared with each other.
constexpr int kViewport = -1;
constexpr int kPicture = 8;
constexpr int kMap = 9;
constexpr int kMarkers = 11;
constexpr int kPortals = 98;
constexpr int kChests = 98;
constexpr int kShip = 99;
}  // namespace z

constexpr float kMarkerScale = 0.65f;
constexpr float kMarkerShift = -10.4f;
constexpr float kBossMarkerScale = 0.8f;
constexpr float kBossMarkerShift = kMarkerShift - 8;
constexpr float kColumnSpacing = 60;

// Row 0 is chapter 1. The chapter isn't checked here, so refreshMap brings mapNum into range
// before anything asks for its row.
const ChapterMap& mapOf(int chapter) {
    return kChapterMaps[chapter - 1];
}

int highestLevel() {
    return KVRConfigDataDict::getInstance()->getIntData(KVRConfigDataDict::kHighestLevel);
}

// Levels are numbered on through the chapters. With 10 levels in chapter 1 and 15 in chapter 2,
// chapter 3 gets 25 here and begins at level 26.
int levelsBefore(int chapter) {
    int count = 0;
    for (const auto& [id, config] : BigLevelDict::getInstance()->getLevelsMap()) {
        if (id < chapter) count += config.levels;
    }
    return count;
}

}  // namespace

void ChooseLevel::refreshMap() {
    clearMap();
    // A number without a row in the table, 0 or 6 for example, shows chapter 1.
    if (mapNum < 1 || mapNum > std::ssize(kChapterMaps)) mapNum = 1;

    mapLayout = mapContainer->addChild(layouts().load("Big/chooseLevel_1.ExportJson"), z::kMap);
    mapLayout->setAnchor({0.5f, 0});
    mapLayout->setPosition({size().width / 2, 0});
    mapLayout->setScale(size().width / kDesignWidth);
    // The picture is measured here, before initScrollView asks for the map's height.
    addScenery();
    initScrollView();

    if (const BigLevelConfig* chapter = BigLevelDict::getInstance()->getLevelConfig(mapNum)) {
        mapLayout->addChild(ship, z::kShip);
        // There is no way on from the chapter that holds the highest level.
        mapLayout->addChild(nextPortal, z::kPortals)->setVisible(mapNum != hub()->getMapNum(highestLevel()));
        mapLayout->addChild(lastPortal, z::kPortals)->setVisible(mapNum != 1);
        placePortals(*chapter);
        initLevel(*chapter);
        // Looks for the current level's marker, so initLevel must have added the markers.
        placeShip(*chapter);
    } else {
        logError("Chapter %d has no row, and so no levels", mapNum);
    }
    addChests();
}

// The ship and the portals are detached before their layout goes, because the next map takes the
// same objects in again.
void ChooseLevel::clearMap() {
    ship->detach();
    nextPortal->detach();
    lastPortal->detach();
    if (mapLayout) mapLayout->removeFromParent();
    // Set to null because a map that fits the screen makes no new viewport, and the next call
    // would otherwise remove the old one again.
    if (viewport) std::exchange(viewport, nullptr)->removeFromParent();
    treasureBoxes.clear();
    levelMarkers.clear();
}

void ChooseLevel::addScenery() {
    const ChapterMap& map = mapOf(mapNum);
    Sprite* picture = mapLayout->addChild(Sprite::create(map.picture), z::kPicture);
    picture->setAnchor({0, 0});
    picture->setScale(kArtScale);
    if (map.scenery) addCenteredArmature(picture, map.scenery);
    // In the layout's own units, before its scale: a picture 2000 high counts as 1280.
    mapHeight = picture->size().height * kArtScale;
}

void ChooseLevel::initScrollView() {
    // The container outlives the map and may still stand where the last one was scrolled to.
    mapContainer->setPosition({});
    mapScrolls = shownMapHeight() > size().height;
    if (!mapScrolls) return;

    viewport = addChild(YBViewport::create(), z::kViewport);
    viewport->setViewPortTarget(mapContainer);
    viewport->setCurZoomScale(1);
    viewport->setMovable(true);
    viewport->setSceneSize(static_cast<int>(size().width), static_cast<int>(size().height));
    viewport->setMapSize({size().width, shownMapHeight()});
    viewport->setWorldBound({0, 0, size().width, shownMapHeight()});
    viewport->setSmallBounce(false);
    viewport->setTouchable(false);  // The map hands its touches on.
}

void ChooseLevel::initLevel(const BigLevelConfig& chapter) {
    const int first = levelsBefore(mapNum) + 1;
    // The run ends early at the highest level, while a level without a row leaves only a gap.
    for (int level = first; level < first + chapter.levels && level <= highestLevel(); ++level) {
        if (const LevelConfig* config = LevelDict::getInstance()->getLevelConfig(level)) {
            addMarker(*config);
        } else {
            logError("Level %d has no row, and so no marker", level);
        }
    }
}

// Without scenery the column counts from the chapter's first level, which stands at a height of
// 60; the third stands at 180.
Vec2 ChooseLevel::placeOf(const LevelConfig& config) const {
    if (mapOf(mapNum).scenery) return {config.posX, config.posY};
    return {kDesignWidth / 2, kColumnSpacing * static_cast<float>(config.level - levelsBefore(mapNum))};
}

void ChooseLevel::addMarker(const LevelConfig& config) {
    LevelUI* marker = levelMarkers.emplace_back(new LevelUI());
    marker->initLayout(config.level, CommonFunc::loadBestStars(config.level),
                       CommonFunc::loadLevelState(config.level));

    marker->node->setPosition(placeOf(config));
    // Comes after setPosition, which would undo it. A plain marker moves 10.4 to the left and a
    // boss 18.4.
    marker->node->shift({config.isBoss ? kBossMarkerShift : kMarkerShift, 0});
    marker->node->setScale(config.isBoss ? kBossMarkerScale : kMarkerScale);
    mapLayout->addChild(marker->node, z::kMarkers);
}

void ChooseLevel::addChests() {
    const ChapterMap& map = mapOf(mapNum);
    for (int id = map.firstChest; id < map.firstChest + map.chestCount; ++id) {
        if (!TreasureBoxDict::getInstance()->getTreaBoxConfig(id)) {
            logError("Chest %d has no row, and is left out", id);
            continue;
        }
        TreasureBox* chest = treasureBoxes.emplace_back(new TreasureBox());
        chest->initLayout(id);
        mapLayout->addChild(chest->layout, z::kChests);
    }
}
