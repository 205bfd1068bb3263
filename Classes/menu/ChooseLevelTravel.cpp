// The ship, and the portals between chapters.

#include "core/BigLevelDict.h"
#include "core/LevelDict.h"
#include "core/Screens.h"
#include "core/SwllowTouchesLayer.h"
#include "core/TopLayout.h"
#include "menu/ChooseLevel.h"
#include "menu/Covers.h"
#include "menu/MenuScene.h"

using namespace engine;

namespace {

// Movement names. A flight goes from kIdle through kTakeOff and kLand back to kIdle, and
// steerFlight picks the next step by the name of the movement that ended.
constexpr std::string_view kIdle = "daiji";
constexpr std::string_view kTakeOff = "shou";
constexpr std::string_view kLand = "fang";

constexpr Vec2 kShipAnchor{0.3f, 0};
constexpr float kShipScale = 0.8f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kHoverSeconds = 0.2f;
constexpr float kRestSeconds = 0.5f;
constexpr int kBlockerZ = 9999;

constexpr const char* kSwirlName = "arm";
constexpr const char* kLockName = "Lock";
constexpr Vec2 kLockPosition{-2, -4};
constexpr int kLockZ = 100;
constexpr int kMirroredChapter = 3;

/// Only its animation shows; the picture gives the button its size.
Button* createPortal(std::function<void()> handler) {
    Button* portal = Button::create("ui/game/chuansong.png");
    portal->setOpacity(0);
    onTap(portal, std::move(handler));
    Armature* swirl = addCenteredArmature(portal, "chuansong_TX");
    swirl->setAnchor(kCenter);
    swirl->setName(kSwirlName);
    return portal;
}

}  // namespace

// Made once, without a parent; refreshMap moves them from map to map. This has to run before the
// first refreshMap, whose clearMap detaches all three.
void ChooseLevel::initShipAndPortals() {
    ship = playingArmature("UFO-02-TX", kIdle);
    ship->setAnchor(kShipAnchor);
    ship->setScale(kShipScale);
    nextPortal = createPortal([this] { nextMap(); });
    lastPortal = createPortal([this] { lastMap(); });
}

void ChooseLevel::placePortals(const BigLevelConfig& chapter) {
    nextPortal->setPosition({chapter.nextPosX, chapter.nextPosY});
    lastPortal->setPosition({chapter.lastPosX, chapter.lastPosY});
    for (Button* portal : {nextPortal.get(), lastPortal.get()}) {
        portal->child(kSwirlName)->setScaleX(mapNum == kMirroredChapter ? -1 : 1);
    }
    // The way on opens once the best level lies in a later chapter. With the best level in chapter
    // 2, the portal is open on map 1 and locked on map 2.
    setNextBtnLock(mapNum >= hub()->getMapNum(hub()->getBestLevel()));
}

void ChooseLevel::setNextBtnLock(bool lock) {
    Node* swirl = nextPortal->child(kSwirlName);
    // The portal is kept from map to map, so a padlock from an earlier call may still hang on it.
    swirl->removeChild(kLockName);
    nextPortal->setTouchEnabled(!lock);
    if (!lock) return;
    Sprite* padlock = swirl->addChild(Sprite::create("chooseLevel/chuansongms.png"), kLockZ);
    padlock->setName(kLockName);
    padlock->setPosition(kLockPosition);
}

void ChooseLevel::nextMap() {
    playClose();
    toNextMap({});
}

void ChooseLevel::lastMap() {
    playClose();
    toLastMap({});
}

void ChooseLevel::toNextMap(std::function<void()> callback) {
    travel(covers::kForward, mapNum + 1, std::move(callback));
}

void ChooseLevel::toLastMap(std::function<void()> callback) {
    travel(covers::kBackward, mapNum - 1, std::move(callback));
}

// The common path of both portals and of a flight. A call made while leaving, or outside the menu
// scene, is dropped together with its callback.
void ChooseLevel::travel(int direction, int chapter, std::function<void()> callback) {
    if (leaving_ || !MenuScene::of(this)) return;
    afterCover(hub()->addLoadingLayer_feiChuan(direction),
               [chapter, callback = std::move(callback)](MenuScene& menu) {
                   menu.changeToChooseLevel(chapter);
                   if (callback) callback();
               });
}

// Tries the current level's marker, then level 1 on the first map, and last the place of the
// portal back. That last case leaves shipLevel as it was, since the ship then stands at no level.
void ChooseLevel::placeShip(const BigLevelConfig& chapter) {
    const int current = CommonFunc::loadCurrentLevel();
    if (markerOf(current)) return setFeiChuanPos(current);
    if (mapNum == 1) return setFeiChuanPos(1);
    ship->setPosition({chapter.lastPosX, chapter.lastPosY});
    ship->play(kIdle);
}

void ChooseLevel::setFeiChuanPos(int level) {
    const LevelConfig* config = LevelDict::getInstance()->getLevelConfig(level);
    if (!config) return;
    ship->setPosition(placeOf(*config));
    ship->play(kIdle);
    shipLevel = level;
}

// Flies only to the best level and only from the one before it: for level 8 the best level must be
// 8 and the ship must stand at 7. Otherwise nothing happens.
void ChooseLevel::enterLevel(int level) {
    MenuScene* menu = MenuScene::of(this);
    const LevelConfig* config = LevelDict::getInstance()->getLevelConfig(level);
    if (!menu || !config || !ship->parent()) return;
    if (level != CommonFunc::loadBestLevel() || shipLevel != level - 1) return;

    const BigLevelConfig* next = BigLevelDict::getInstance()->getLevelConfig(mapNum + 1);
    // The first level of the next chapter isn't on this map, so the ship flies to the portal
    // instead.
    const bool throughPortal = next && next->firstLevel == level;
    const Flight flight{level, throughPortal ? nextPortal->position() : placeOf(*config), throughPortal};

    if (!inputBlocker) inputBlocker = CommonFunc::addSwllowLayer(kBlockerZ, menu->topLayout, 0);
    shipFlightPending = true;
    ship->setListener([this, flight](Armature*, MovementEvent event, const std::string& movement) {
        // The start of a movement must not count, or kTakeOff would send the ship off before it
        // had played.
        if (event != MovementEvent::Start) steerFlight(flight, movement);
    });
}

void ChooseLevel::steerFlight(const Flight& flight, std::string_view finished) {
    if (finished == kIdle) {
        // The flag lets one end of kIdle begin the flight; after the landing kIdle can go on
        // ending without effect.
        if (std::exchange(shipFlightPending, false)) ship->play(kTakeOff);
    } else if (finished == kTakeOff) {
        ship->run(sequence(moveTo(kFlightSeconds, flight.target), delay(kHoverSeconds),
                           call([this] { ship->play(kLand); })));
    } else if (finished == kLand) {
        ship->play(kIdle);
        const auto arrival = [this, level = flight.level] { arrive(level); };
        flight.throughPortal ? toNextMap(arrival) : runAfter(ship, kRestSeconds, arrival);
    }
}

void ChooseLevel::arrive(int level) {
    if (!MenuScene::of(this)) return;
    hub()->setCurrentLevel(level);
    addTaskLayer(level);
    setFeiChuanPos(level);
}

// The blocker marks a flight in progress; without one there is nothing to end.
void ChooseLevel::endFlight() {
    if (!inputBlocker) return;
    std::exchange(inputBlocker, nullptr)->removeFromParent();
    shipFlightPending = false;
    // The listener goes before kIdle is played, so no later step of the flight can follow from a
    // movement that ends.
    ship->setListener({});
    ship->stopAllActions();
    ship->play(kIdle);
}
