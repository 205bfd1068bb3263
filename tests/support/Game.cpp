/*
 * Drives the real game through the touches of `Stage` along the roads that many tests share:
 * launch, map, level-start popup, level. `launch` writes the save into the store before the
 * runtime starts, and each later leg leaves the game where the next one begins. The legs find
 * buttons and banners by searching the shown nodes. A leg that does not arrive throws nothing but
 * notes a problem, and the fixture's teardown fails on it.
 */
#include "tests/support/Game.h"

#include <algorithm>
#include <filesystem>

#include "core/NativeEntry.h"
#include "core/Screens.h"
#include "engine/base/Random.h"
#include "level/TaskLayer.h"
#include "menu/ChooseBigLevel.h"
#include "menu/LevelUI.h"
#include "menu/MenuLayer.h"
#include "tests/support/MyGameSeam.h"
#include "wbmTools/StatisticsLog.h"

using namespace engine;

namespace harness {
namespace {

constexpr int kLastGuideStep = 13;

// Searches the whole subtree, hidden nodes too, for a label whose text is exactly the number, so 1
// does not match "11".
bool saysNumber(const Node& node, int number) {
    const auto* label = dynamic_cast<const BitmapLabel*>(&node);
    if (label && label->text() == std::to_string(number)) return true;
    return std::ranges::any_of(node.children(),
                               [=](const Node* child) { return saysNumber(*child, number); });
}

// The number is looked for from the button's parent down, so a label beside the button counts as
// well as one inside it.
bool isMarkerOfCurrentLevel(Node& node) {
    return node.tag() == LevelUI::kButtonTag && dynamic_cast<Button*>(&node) &&
           saysNumber(*node.parent(), hub()->getCurrentLevel());
}

bool isGoalBanner(Node& node) {
    const auto* sprite = dynamic_cast<Sprite*>(&node);
    return sprite && sprite->picture().name == "ui/game/tishixiaoban.png";
}

// `emplace` leaves a key alone that is already there, so what the test gave wins. An empty save
// stays empty, which lets `restart` launch without writing anything. {"Tili": 5} grows to five
// keys: itself, "FirstGame" and the three that go with stamina.
Save withDefaults(Save save) {
    if (!save.empty()) save.emplace("FirstGame", 1);
    if (save.contains("Tili")) {
        save.emplace("CurrentDay", CommonFunc::getCurrentDay());
        save.emplace("CurrentSec", CommonFunc::getCurrentSec());
        save.emplace("TiliShengyuTime", kStaminaSeconds);
    }
    return save;
}

}  // namespace

Game::Game() {
    StatisticsLog::destroyInstance();
}

// The old runtime has to end first, because that reopens the store, and the values must be in it
// before the new game reads them. The random numbers are seeded after the launch, so that whatever
// the launch draws does not shift the sequence a test gets.
void Game::launch(const Save& save) {
    shutDown();
    for (const auto& [key, value] : withDefaults(save)) store().setInt(key, value);
    startRuntime();
    runtime().launch(native::createApplication());
    gameRandom() = Random(seed);
    waitFor("the first fade", [] { return !director().isFading() && MyGameSeam::hasCaughtUpStamina(); });
}

void Game::restart() {
    launch();
}

// Opens a copy, so the store in use is neither closed nor disturbed. The copy lies beside the data
// folder and goes with the stage; one from an earlier call is removed first.
Save Game::onTheDisk() const {
    const std::filesystem::path copy = std::filesystem::path(scratchFolder()).parent_path() / "killed";
    std::filesystem::remove_all(copy);
    std::filesystem::copy(scratchFolder(), copy, std::filesystem::copy_options::recursive);
    const Store::Entries entries = Store::open(copy.string())->entries();
    return {entries.begin(), entries.end()};
}

// `insert` and `emplace` skip keys that `more` has set. Level 3 opens "isUnLocked_1" to
// "isUnLocked_3".
Save Game::atLevel(int level, const Save& more) {
    Save save = more;
    save.insert(
        {{"currentLevel", level}, {"BestLevel", level}, {"CurGuideType", kLastGuideStep}, {"Tili", 20}});
    for (int open = 1; open <= level; ++open) save.emplace(format("isUnLocked_%d", open), 1);
    return save;
}

// The texts go unescaped into attributes in single quotes, so they must not contain one.
void Game::useStage(const std::string& bricks, int seconds, const std::string& goal,
                    const std::string& stars) {
    std::string file = "<stages>\n";
    for (int level = 1; level <= kLevelCount; ++level) {
        file += format("<data id='%d' time='%d' starScore='%s' endTerm='%s' data='%s'/>\n", level, seconds,
                       stars.c_str(), goal.c_str(), bricks.c_str());
    }
    overrideAsset("xml/stage000.xml", file + "</stages>\n");
}

// The layer is read again after the first tap, so a title that leads to the chapter select is
// followed by the second tap. On the map already, nothing is tapped.
void Game::goToMap() {
    if (hub()->getCurrentLayer() == CurrentLayerTag::Title) tap(shown<Button>(MenuLayer::kGuestButtonTag));
    if (hub()->getCurrentLayer() == CurrentLayerTag::ChapterSelect)
        tap(shown<Button>(ChooseBigLevel::kStartButtonTag));
    waitFor("the level map", [this] {
        return hub()->getCurrentLayer() == CurrentLayerTag::LevelMap && !shownAnimation("yun-TX");
    });
}

void Game::goToLevelStart() {
    goToMap();
    tap(findShown(isMarkerOfCurrentLevel));
    waitFor("the level-start popup", [] { return hub()->getTaskLayer() != nullptr; });
    runFor(600ms);
}

void Game::startLevel() {
    tap(shown<Button>(TaskLayer::kStartButtonTag));
    waitFor("the level",
            [this] { return hub()->readyGameScene() && !director().isFading() && !findShown(isGoalBanner); });
}

void Game::launchIntoLevel(int level, const Save& more) {
    launch(atLevel(level, more));
    goToLevelStart();
    startLevel();
}

// An alert shows its text under one of two tags, and the shown question label decides which is
// read.
std::string Game::alertText() {
    if (!shown<MyAlertLayout>()) return {};
    const bool isQuestion = shown<Label>(MyAlertLayout::kQuestionTag) != nullptr;
    return textOf(isQuestion ? MyAlertLayout::kQuestionTag : MyAlertLayout::kNoticeTag);
}

void Game::answerAlert(bool yes) {
    runFor(250ms);  // It pops in.
    tap(shown<Button>(yes ? MyAlertLayout::kYesTag : MyAlertLayout::kNoButtonTag));
}

// Relies on the toast's first child being its `Label`; the cast is not checked.
std::string Game::toastText() {
    const Node* toast = shown(CommonFunc::kToastName);
    return toast ? static_cast<const Label&>(*toast->children().front()).text() : std::string();
}

// Gives up after the default limit of `runUntil`, 30 simulated seconds, and lets the test go on.
void Game::waitFor(const std::string& what, const std::function<bool()>& condition) {
    if (!runUntil(condition)) addProblem("waited in vain for " + what);
}

std::string tip(int id) {
    return tipText(id);
}

}  // namespace harness
