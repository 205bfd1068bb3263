// Walks through the whole game with one file damaged. Much may be missing then, but nothing may crash.

#include <algorithm>
#include <filesystem>
#include <limits>
#include <regex>

#include "core/NativeEntry.h"
#include "core/Screens.h"
#include "engine/base/Random.h"
#include "engine/io/Files.h"
#include "level/GameScene.h"
#include "menu/ChooseLevel.h"
#include "menu/MenuScene.h"
#include "playfield/GameLayer.h"
#include "shop/ErnieLayer.h"
#include "tests/support/Fixtures.h"

using namespace engine;
using namespace harness;
using namespace testing;

namespace {

std::string truncated(const std::string& bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

std::string garbled(const std::string& sound) {
    std::string bytes = sound;
    Random random(1);
    for (std::size_t at = bytes.size() / 3; at < bytes.size(); ++at)
        bytes[at] = static_cast<char>(random.below(256));
    return bytes;
}

/// It still parses, so the nonsense reaches the game. Digits within a name, such as a file's, are left.
std::string withWrongNumbers(const std::string& text) {
    constexpr const char* kNonsense[] = {"0", "-1", "7", "99", "9999"};
    static const std::regex kNumber(R"((^|[^\w/.-])(-?\d+(\.\d+)?)(?![\w/.-]))");
    Random random(1);
    std::string result;
    auto from = text.cbegin();
    for (std::sregex_iterator number(text.begin(), text.end(), kNumber), end; number != end; ++number) {
        const auto& digits = (*number)[2];
        result.append(from, digits.first);
        result += random.below(6) == 0 ? kNonsense[random.below(std::size(kNonsense))] : digits.str();
        from = digits.second;
    }
    return result.append(from, text.cend());
}

/// It calls up the screens itself, since the buttons that lead to them may be among the damage.
class DamagedGame : public Test {
protected:
    void walkEverywhere() {
        visitMenus();
        if (GameScene* level = enterLevel()) play(*level);
        GameScene::leaveToLevelStart();
        look(4s);
    }

    Game game;

private:
    void look(Seconds time = 500ms) {
        game.runFor(time);
        game.runtime().draw();
    }

    std::vector<Ptr<Button>> shownButtons() {
        std::vector<Ptr<Button>> buttons;
        game.findShown([&](Node& node) {
            if (auto* button = dynamic_cast<Button*>(&node)) buttons.emplace_back(button);
            return false;
        });
        return buttons;
    }

    /// Presses every button of the screen, and agrees to what it offers.
    void visit(const std::function<void()>& openScreen) {
        openScreen();
        for (Button* button : shownButtons()) {
            game.drag({400, 600}, {80, 600});
            look();
            game.tap(button);
            look();
            for (const int offer : {MyAlertLayout::kYesTag, ErnieLayer::kSpinTag}) {
                if (const Button* accept = game.shown<Button>(offer)) game.tap(accept);
            }
            game.runUntil([] { return !menu().chooseLevel->isBusy(); });
            hub()->removeLayer();
            menu().chooseLevel->dismiss();
            openScreen();
        }
    }

    static MenuScene& menu() { return *hub()->getMenuScene(); }

    void visitMenus() {
        native::goGame();
        for (const int chapter : {3, 2, 1}) menu().changeToChooseLevel(chapter);
        visit([] { menu().changeToChooseLevel(kKeepChapter); });
        visit([] { menu().changeToStoreLayer(STORELAYER_TYPE::Gold); });
        visit([] { menu().changeToUpPropLayer(); });
        visit([] { menu().changeToSelectroleLayer(LAYER_TYPE::Roles); });
        visit([] { menu().changeToSelectroleLayer(LAYER_TYPE::Pets); });
    }

    GameScene* enterLevel() {
        hub()->changeGameSceneTest(false, nullptr);
        look(8s);
        return hub()->readyGameScene();
    }

    void play(GameScene& level) {
        game.tap(hub()->getVisibleCenter());
        look(3s);
        native::nativeBack();
        look();
        level.changeToGameLayer();
        level.resumGame();
        level.gameDefeat();
        look(3s);
        level.revive();
        level.boom();
        look(12s);
    }
};

const Save kProgress = Game::atLevel(8, {{"MyGameGolds", 50'000}, {"MyGameDiamonds", 2000}});

TEST_F(DamagedGame, TakesAnyStoredValue) {
    game.launch(kProgress);
    walkEverywhere();
    for (const int nonsense : {std::numeric_limits<int>::min(), -1, std::numeric_limits<int>::max()}) {
        Save save;
        for (const auto& entry : game.store().entries()) save[entry.first] = nonsense;
        game.launch(save);
        walkEverywhere();
    }
    EXPECT_THAT(game.problems(), IsEmpty());
}

class DamagedAsset : public DamagedGame, public WithParamInterface<std::string> {
protected:
    void walkWith(const std::string& content) {
        game.overrideAsset(path, content);
        game.launch(kProgress);
        walkEverywhere();
    }

    void expectComplaintAbout(const std::string& content) {
        walkWith(content);
        // No one walk meets every hero, pet and monster, or every kind of goal.
        if (path.starts_with("Animation/")) animations().load(path);
        if (path.starts_with("Big/endTerm")) layouts().load(path);
        EXPECT_THAT(game.log(), Contains(HasSubstr(path)));
    }

    const std::string path = GetParam();
    const std::string sound = Files({ASSET_FOLDER}, "").read(path).value_or("");
};

TEST_P(DamagedAsset, Truncated) {
    expectComplaintAbout(truncated(sound));
}

TEST_P(DamagedAsset, Garbled) {
    expectComplaintAbout(garbled(sound));
}

TEST_P(DamagedAsset, WrongNumbers) {
    walkWith(withWrongNumbers(sound));
    // The file is read, and the game may take its numbers or say that they are wrong, but it may blame no
    // other file and fail at nothing else.
    EXPECT_THAT(game.log(),
                Not(Contains(AnyOf(HasSubstr("load xml file:" + path), HasSubstr(path + ": the file")))));
    EXPECT_THAT(game.problems(), Each(HasSubstr(path)));
}

std::vector<std::string> tablesLayoutsAndAnimations() {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ASSET_FOLDER)) {
        const std::string path = entry.path().lexically_relative(ASSET_FOLDER);
        if (path.ends_with(".xml") || path.ends_with(".ExportJson")) found.push_back(path);
    }
    return found;
}

std::string nameOfCase(const TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(0, info.param.rfind('.'));
    std::ranges::replace_if(
        name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Sample, DamagedAsset,
                         Values("xml/stage000.xml", "xml/biglevel.xml", "xml/petData.xml", "xml/roleData.xml",
                                "res/kvrConfigData.xml", "Big/kit.ExportJson", "Big/gamejiem.ExportJson",
                                "Animation/role/juesedongzuo/juesedongzuo.ExportJson"),
                         nameOfCase);
// These take minutes. To run them, add --gtest_also_run_disabled_tests.
INSTANTIATE_TEST_SUITE_P(DISABLED_All, DamagedAsset, ValuesIn(tablesLayoutsAndAnimations()), nameOfCase);

}  // namespace
