/*
 * Drives the game along a fixed route and saves pictures on the way. Each part of the route starts
 * the game afresh with a save made for it, so a part does not depend on what an earlier one left
 * behind. Within a part the order of taps matters, as each picture needs the screen that the step
 * before it opened. Trouble is collected and the walk goes on; at the end the collected problems
 * decide the result.
 */
#include "tools/playtest/Shots.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>

#include "core/NativeEntry.h"
#include "core/Screens.h"
#include "core/TopLayout.h"
#include "hosts/desktop/WindowShape.h"
#include "level/FuhuoLayer.h"
#include "level/GameScene.h"
#include "level/JiesuanLayer.h"
#include "level/PauseLayer.h"
#include "level/TaskLayer.h"
#include "menu/ChooseBigLevel.h"
#include "menu/ChooseLevel.h"
#include "menu/LeftBottomBtn.h"
#include "menu/MenuLayer.h"
#include "menu/MenuScene.h"
#include "playfield/GameLayer.h"
#include "shop/CSelectRoleNew.h"
#include "shop/ErnieLayer.h"
#include "shop/StoreLayer.h"
#include "shop/UpPropLayer.h"
#include "tools/playtest/Sights.h"

using namespace engine;
using namespace harness;

namespace playtest {
namespace {

namespace tag {
// In the order of their pictures: the first becomes power-up-intro 1, the last power-up-intro 6.
constexpr int kPowerUpIntros[] = {25045, 25048, 25050, 25051, 25053, 25047};
constexpr int kLaser = 12906;
}  // namespace tag

/// Long enough for a popup to come to rest.
constexpr Seconds kSettle = 1100ms;
/// A longer drag would turn the carousel by several cards.
constexpr Vec2 kOneCard{45, 0};

// Accepts a number, an x and a number with nothing after them. 480x800 passes; 480, 480x800px and
// 0x800 give nullopt. The test for the end of the input is what catches trailing text.
std::optional<Size> parseSize(const std::string& text) {
    std::istringstream input(text);
    Size size;
    char times = 0;
    const bool wellFormed = input >> size.width >> times >> size.height && times == 'x' && input.eof();
    return wellFormed && size.width >= 1 && size.height >= 1 ? std::optional(size) : std::nullopt;
}

// Keeps the names of the sights it has photographed, so that visitEverything can tell which ones
// the route has missed. A sight that is added to allSights needs a stop on the route, or the run
// fails.
class Photographer : public Game {
public:
    explicit Photographer(std::string folder) : folder_(std::move(folder)) {}

    void visitEverything() {
        visitFrontDoor();
        visitMaps();
        visitMapPopups();
        visitHeroesAndPets();
        visitShops();
        winLevel();
        loseLevel();
        visitLevels();
        for (const Sight& sight : allSights()) {
            // Printing with data() relies on the names being string literals, which end in a null
            // character.
            if (!taken_.contains(sight.name)) addProblem(format("no picture of %s", sight.name.data()));
        }
    }

private:
    void visitFrontDoor() {
        launchAfresh({});
        shoot("title", 2s);
        tapButton(MenuLayer::kGuestButtonTag);
        shoot("chapters");
        tapButton(LeftBottomBtn::kMainButtonTag);
        shoot("corner-menu");
        tapButton(LeftBottomBtn::kBackButtonTag);
        shoot("notice");
        // The notice has to go before the carousel can be swiped.
        answerAlert(false);
        swipeLeft();
        shoot("chapters", kSettle, "locked");
        // Turns the carousel back from the locked chapter, so that the start button below belongs
        // to the first one again.
        drag(swipeEnd(), swipeStart());
        runFor(kSettle);
        tapButton(ChooseBigLevel::kStartButtonTag);
        // Shorter than the usual wait, as the cover is only passing over the screen.
        shoot("cloud-cover", 800ms);
        goToMap();
        shoot("map-1", kSettle, "new-player");
    }

    void visitMaps() {
        for (const int level : {3, 9, 14, 28, 34, 50}) {
            launchToMap(richSave(level));
            // The game itself says which map the level is on, and that decides which sight to wait
            // for.
            shoot(format("map-%d", hub()->getMapNum(level)), kSettle, format("at-level-%d", level));
        }
        launchToMap(richSave(11));
        tap(hub()->getMenuScene()->chooseLevel->lastPortal.get());
        shoot("spaceship-cover", 1500ms);
    }

    void visitMapPopups() {
        for (const auto& [button, sight] : {std::pair{mapTag::kGift, "gift"}, {mapTag::kChest, "chest"}}) {
            launchToMap(richSave(4));
            tapButton(button);
            shoot(sight);
        }
        for (const int level : {4, 14, 34}) {
            launchToMap(richSave(level));
            tapButton(mapTag::kTurnTable);
            shoot("turntable", kSettle, std::to_string(hub()->getMapNum(level)));
        }
        // Spins the wheel that the last pass of the loop has left open.
        tapButton(ErnieLayer::kSpinTag);
        // The turntable is already showing, so the wait alone gives the wheel its time to stop.
        shoot("turntable", 7800ms, "prize");
    }

    void visitHeroesAndPets() {
        visitCards(kHeroes, "heroes", kRoleCount);
        visitCards(kPets, "pets", kPetCount);
        // visitCards leaves the carousel at the last pet, so the button acts on that one.
        tapButton(CSelectRoleNew::kPetActionTag);
        shoot("notice", kSettle, "purchase");
    }

    void visitCards(Shortcut shortcut, const char* sight, int count) {
        launchToMap(richSave(4));
        tap(shortcutButton(shortcut));
        for (int card = 1; card <= count; ++card) {
            // The first card is in front from the start, so `count` pictures take one drag fewer.
            if (card > 1) drag(swipeStart(), swipeStart() - kOneCard);
            shoot(sight, kSettle, std::to_string(card));
        }
    }

    void visitShops() {
        launchToMap(atLevel(4, {{"PropIsCanUse_7", 1}, {"PropIsCanUse_12", 1}, {"Tili", 3}}));
        tap(shortcutButton(kPowerUps));
        shoot("power-ups");
        for (int number = 1; const int intro : tag::kPowerUpIntros) {
            tapButton(intro);
            shoot("power-up-intro", kSettle, std::to_string(number++));
            // Closes the intro again; while it is open, the buttons under it are out of reach for
            // the next tap.
            tapButton(UpPropLayer::kOkTag);
        }
        tapButton(TopLayout::kGoldButtonTag);
        shoot("gold-store");
        tapButton(StoreLayer::kStaminaTabTag);
        shoot("energy-store");
        tapButton(MyStoreRow::kBuyStaminaTag);
        shoot("toast", 500ms);
    }

    void winLevel() {
        // This save leads to the tutorial. The pictures of ordinary play come from a second
        // launch, at another level.
        launchAfresh(richSave(4, {{"CurGuideType", 4}}));
        goToLevelStart();
        shoot("tutorial");
        tap(shownAnimation("shoudianjiTX")->worldPosition());
        shoot("tutorial", kSettle, "start");
        launchAfresh(richSave(8));
        goToLevelStart();
        shoot("level-start");
        tapButton(TaskLayer::kStartButtonTag);
        shoot("loading-cover");
        shoot("goal", 2s);
        launchBall();
        shoot("play", 1500ms);
        // From here to the results the sights pass by in one run of the level, so they must be
        // asked for in the order in which they come.
        shoot("slow-motion", 500ms);
        native::nativeBack();
        shoot("pause");
        tapButton(PauseLayer::kContinueButtonTag);
        tap(hub()->getGameScene()->getGameLayer()->getBuyPropToggle());
        shoot("power-up-panel");
        // The laser ends the level: the victory and the results follow without another tap.
        tapButton(tag::kLaser);
        shoot("laser", 1700ms);
        shoot("victory", 800ms);
        shoot("results-won", 3500ms);
        tapButton(JiesuanLayer::kContinueButtonTag);
        shoot("ship-flight", 700ms);
    }

    void loseLevel() {
        launchAfresh(atLevel(1));
        playToDefeat();
        // Turning the bomb down is what brings up the offer to revive.
        tapButton(FuhuoLayer::kCloseBombTag);
        shoot("revive-offer");
        tapButton(FuhuoLayer::kReviveButtonTag);
        shoot("question");
        answerAlert(true);
        shoot("level-store");
        tapButton(StoreLayer::kBackTag);
        tapButton(FuhuoLayer::kGiveUpButtonTag);
        shoot("results-lost", 1500ms);

        // Loses a second time, now to accept the bomb that was turned down above.
        restart();
        playToDefeat();
        shoot("bomb-offer");
        tapButton(FuhuoLayer::kBombButtonTag);
        shoot("bomb", 900ms);
    }

    void visitLevels() {
        for (int level = 1; level <= kLevelCount; ++level) {
            launchAfresh(atLevel(
                level, {{"currentRole", 1 + level % kRoleCount}, {"currentPet", 1 + level % kPetCount}}));
            goToLevelStart();
            startLevel();
            // Saved directly and not through shoot, so these files are named by level alone and
            // count for no sight.
            save(format("level-%02d", level));
        }
    }

    /// With nothing left in the store but `progress`.
    void launchAfresh(const Save& progress) {
        shutDown();
        // Zeroing comes before the launch, which brings in `progress`; the other way round it
        // would wipe the new save.
        for (const auto& entry : store().entries()) store().setInt(entry.first, 0);
        launch(progress);
    }

    void launchToMap(const Save& progress) {
        launchAfresh(progress);
        goToMap();
    }

    void launchBall() {
        // A tap while the loading cover or the goal is still up would not launch the ball.
        runUntil([this] { return isShowing(*this, "play"); });
        tap(hub()->getVisibleCenter());
    }

    /// Launches every ball from the far left, and leaves it alone.
    void playToDefeat() {
        goToLevelStart();
        startLevel();
        // Each round drags the paddle to the left and launches whatever ball is waiting, until the
        // level has ended or its scene is gone.
        while (hub()->readyGameScene() && !hub()->getGameScene()->hasEnded()) {
            swipeLeft();
            tap(hub()->getVisibleCenter());
        }
        // The result is not looked at: if the offer fails to come, the caller's next tap or
        // picture reports it.
        runUntil([this] { return isShowing(*this, "bomb-offer"); });
        runFor(kSettle);
    }

    // Taps the frontmost button with this tag, if a player could reach it. A missing one is
    // recorded as a problem and the walk goes on.
    void tapButton(int tag) {
        const std::vector<Button*> buttons = buttonsInReach();
        const auto found = std::ranges::find(buttons, tag, &Button::tag);
        found == buttons.end() ? addProblem(format("button %d is out of reach", tag)) : tap(*found);
    }

    // Both ends lie at the same height, 200 apart, so the drag is level and much longer than
    // kOneCard.
    static Vec2 swipeStart() { return hub()->getVisibleCenter() + Vec2{100, 120}; }
    static Vec2 swipeEnd() { return hub()->getVisibleCenter() + Vec2{-100, 120}; }
    void swipeLeft() { drag(swipeStart(), swipeEnd()); }

    /// Takes the picture `wait` after the sight has appeared. The files are numbered in their order.
    void shoot(const std::string& sight, Seconds wait = kSettle, const std::string& variant = {}) {
        if (!runUntil([&] { return isShowing(*this, sight); })) return addProblem(sight + " never showed");
        runFor(wait);
        // Marked before saving, so that a picture that cannot be written is reported once and not
        // also as missed.
        taken_.insert(sight);
        // Counts only sights that did show, so the numbers have no gaps. The fifth picture, of
        // chapters in the variant locked, becomes 05-chapters-locked.
        save(format("%02d-%s%s%s", ++count_, sight.c_str(), variant.empty() ? "" : "-", variant.c_str()));
    }

    void save(const std::string& name) {
        const std::string path = folder_ + "/" + name + ".png";
        if (screenshot(path)) {
            std::puts(path.c_str());
        } else {
            addProblem("cannot write " + path);
        }
    }

    std::string folder_;
    // The transparent comparison lets a string_view be looked up without making a string of it.
    std::set<std::string, std::less<>> taken_;
    int count_ = 0;
};

}  // namespace

void Shots::declare(Options& options) {
    options.add("folder", folder_, "Where the pictures go");
    options.add("--size", size_,
                "The window in pixels, as WxH; the game draws in its portrait part, as in its window");
}

bool Shots::run(std::int64_t seed) {
    const std::optional<Size> pixels = parseSize(size_);
    // A bad size ends the run before any folder is made or game started.
    if (!pixels) {
        std::fprintf(stderr, "--size: expected a size like 480x800\n");
        return false;
    }
    // Not examined: if the folder cannot be made, each picture reports that it cannot be written.
    std::error_code reportedOnWriting;
    std::filesystem::create_directories(folder_, reportedOnWriting);

    Photographer photographer(folder_);
    // Size and seed have to be set before the first launch, which visitEverything does at once.
    photographer.framePixels = portraitPartOf(*pixels);
    photographer.seed = seed;
    photographer.visitEverything();
    for (const std::string& problem : photographer.problems()) std::printf("FAILED: %s\n", problem.c_str());
    return photographer.problems().empty();
}

}  // namespace playtest
