/*
 * Plays the game from level to level as one lasting player and keeps accounts of attempts, money
 * and time by chapter. Each round runs the errands on the map, plays one attempt through the bot,
 * and returns to the map. The first fault, from the game, the bot or a wait that came to nothing,
 * ends the journey. Once there is one, later waits return at once, so the steps after it need few
 * checks of their own.
 */
#include "tools/playtest/Traveller.h"

#include "core/Screens.h"
#include "engine/base/Clock.h"
#include "level/FuhuoLayer.h"
#include "level/GameScene.h"
#include "level/JiesuanLayer.h"
#include "level/NewbieGuide.h"
#include "level/TaskLayer.h"
#include "menu/ChooseLevel.h"
#include "menu/LevelUI.h"
#include "menu/MenuScene.h"

using namespace engine;
using namespace std::chrono_literals;

namespace playtest {
namespace {

/// In attempts at a level: between a quarter of an hour and three quarters.
constexpr int kShortestSitting = 8;
constexpr int kLongestSitting = 22;
/// A player who loses one level this often gives up on the game.
constexpr int kPatience = 12;

}  // namespace

// The bot gets a seed of its own, so that it does not repeat the traveller's draws.
Traveller::Traveller(std::int64_t seed) : random_(seed), bot_(game_, seed + 1) {}

std::string Traveller::fault() const {
    const std::vector<std::string> problems = game_.problems();
    // A problem that the game reports goes before the traveller's own, which may be just a result
    // of it.
    const std::string& first = problems.empty() ? fault_ : problems.front();
    return first.empty() ? first : format("level %d: %s", level_, first.c_str());
}

std::optional<Travels> Traveller::travel() {
    for (int defeats = 0; level_ <= kLevelCount && fault().empty();) {
        // The decrement is done before startSitting sets the new count, so it does not eat into
        // it.
        if (attemptsLeftToday_-- == 0) startSitting();
        // Read after startSitting, so the day that passes between sittings is not counted as time
        // played.
        const auto start = wallClockMillis();
        runErrands();
        ledger().chestsLeft = static_cast<int>(shutChests().size());
        // After a fault in the errands the level is not tried at all.
        hasJustWon_ = fault().empty() && attemptLevel();
        secondsPlayed_ += static_cast<double>(wallClockMillis() - start) / 1000;
        if (!fault().empty()) break;

        // Counts defeats in a row: a win resets it, and the twelfth loss in a row is a fault.
        defeats = hasJustWon_ ? 0 : defeats + 1;
        if (defeats == kPatience) fault_ = format("lost %d times in a row", defeats);
        // The level moves on before the chapter check, so winning a map's last level closes that
        // chapter at once.
        if (hasJustWon_) ++level_;
        if (level_ > kLevelCount || hub()->getMapNum(level_) != chapter_) closeChapter();
        returnToMap();
    }
    return fault().empty() ? std::optional(travels_) : std::nullopt;
}

void Traveller::startSitting() {
    // Starts at 8 and adds less than 14, so it stays under 22.
    attemptsLeftToday_ = kShortestSitting + random_.below(kLongestSitting - kShortestSitting);
    game_.shutDown();
    // The clock and the seed change while the game is down, so that the restarted game begins with
    // both.
    game_.shiftClock(24h);
    game_.seed = random_.below(1 << 30);
    game_.restart();
    game_.goToMap();
}

/// From the map to the results screen.
bool Traveller::attemptLevel() {
    const LevelUI* marker = hub()->getMenuScene()->chooseLevel->markerOf(level_);
    expect("the level's marker", [=] { return marker != nullptr; });
    // expect only records the fault; this return is what keeps the null marker from being used.
    if (!marker) return false;
    const Node* button = marker->node->findChild(LevelUI::kButtonTag);
    scrollMapTo(button);
    game_.tap(button);
    expect("the level-start popup", [] { return hub()->getTaskLayer() != nullptr; });
    game_.runFor(1s);
    followTutorial();
    // Taken once per level, before its first attempt, so later attempts do not overwrite what the
    // player arrived with.
    if (arrival().attempts == 0) arrival() = {.diamonds = hub()->getDiamonds(), .gold = hub()->getGold()};
    game_.startLevel();
    ++ledger().attempts;
    ++arrival().attempts;
    if (!fault().empty()) return false;

    const bool isWon = playToTheEnd();
    expect("the results", [this] { return game_.shown<JiesuanLayer>() != nullptr; });
    // countMoney reads the amounts on show, so the results get time to add theirs first.
    game_.runFor(4s);
    countMoney();
    return isWon;
}

/// The hand points at a boost, which is free this once.
void Traveller::followTutorial() {
    const Node* hand = game_.shownAnimation("shoudianjiTX");
    if (!hand) return;
    game_.tap(hand->worldPosition());
    game_.runFor(500ms);
}

bool Traveller::playToTheEnd() {
    for (bool isFirstDefeat = true; fault().empty(); isFirstDefeat = false) {
        const std::optional<Outcome> outcome = bot_.playLevel();
        if (!outcome) fault_ = bot_.fault();
        // Reached without an outcome, which gives false, or with a win, which gives true.
        if (!outcome || outcome->isWon) return outcome.has_value();
        // A rescue continues the same level, so the loop hands it back to the bot.
        if (!buyRescue(isFirstDefeat)) break;
        ++ledger().rescues;
    }
    return false;
}

/// Takes the free bomb, and otherwise the first, cheap revive of a level. False after giving up.
bool Traveller::buyRescue(bool isFirstDefeat) {
    expect("the bomb's offer", [this] { return game_.shown<FuhuoLayer>() != nullptr; });
    game_.runFor(1s);
    // Books what the level brought in before a rescue is paid for, so that the two do not cancel
    // out.
    countMoney();
    const GameScene& level = *hub()->getGameScene();
    if (game_.textOf(FuhuoLayer::kBombPriceTag) == "0") {
        tapButton(FuhuoLayer::kBombButtonTag);
        return true;
    }
    tapButton(FuhuoLayer::kCloseBombTag);
    // A revive is bought only at the first defeat. If that one was met with a free bomb, the next
    // defeat means giving up, unless the bomb is free again.
    const bool revives = isFirstDefeat && hub()->getDiamonds() >= level.getFuhuoNeedDiamonds();
    tapButton(revives ? FuhuoLayer::kReviveButtonTag : FuhuoLayer::kGiveUpButtonTag);
    return revives;
}

void Traveller::returnToMap() {
    tapButton(hasJustWon_ ? JiesuanLayer::kContinueButtonTag : JiesuanLayer::kCloseButtonTag);
    expect("the map", [] { return hub()->readyMenuScene() && !director().isFading(); });
    // After a defeat, or after the last level, no ship flies on, and waiting for one would end in
    // a fault.
    if (!hasJustWon_ || level_ > kLevelCount) return;
    // The ship flies on and opens the next level's popup, but the errands come first.
    expect("the ship's arrival",
           [this] { return hub()->getTaskLayer() && hub()->getCurrentLevel() == level_; });
    game_.runFor(3s);
    tapButton(TaskLayer::kCloseButtonTag);
}

void Traveller::closeChapter() {
    // Leaves zero behind for the next chapter. Whole minutes only: 150 seconds count as 2.
    ledger().minutes = static_cast<int>(std::exchange(secondsPlayed_, 0) / 60);
    ledger().stars = hub()->getTotalStars();
    ledger().heroes = hub()->getTotalRoles();
    ledger().pets = hub()->getTotalPets();
    chapter_ = hub()->getMapNum(level_);
}

void Traveller::tapButton(int tag) {
    expect(format("button %d", tag), [=, this] { return game_.shown<Button>(tag) != nullptr; });
    // Without this, a button that never came would be tapped as a null pointer.
    if (!fault().empty()) return;
    game_.tap(game_.shown<Button>(tag));
    countMoney();
    game_.runFor(1100ms);
}

void Traveller::expect(const std::string& what, const std::function<bool()>& condition) {
    // Keeps the first fault: once there is one, nothing is waited for and nothing overwrites it.
    if (fault().empty() && !game_.runUntil(condition)) fault_ = "waited in vain for " + what;
}

void Traveller::countMoney() {
    // As the bar shows it: a wheel's prize is saved with its price, but counts as earned when it lands.
    const int shownGold = hub()->getShownGold();
    const int shownDiamonds = hub()->getShownDiamonds();
    // Stores the new amount and takes the old one in the same step. From 500 to 420 gives -80,
    // booked as 80 spent. Gains and costs between two calls cancel out, so this is called close to
    // each change.
    const int gold = shownGold - std::exchange(gold_, shownGold);
    const int diamonds = shownDiamonds - std::exchange(diamonds_, shownDiamonds);
    (gold > 0 ? ledger().goldEarned : ledger().goldSpent) += std::abs(gold);
    (diamonds > 0 ? ledger().diamondsEarned : ledger().diamondsSpent) += std::abs(diamonds);
}

}  // namespace playtest
