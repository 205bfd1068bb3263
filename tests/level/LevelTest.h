#pragma once

#include <algorithm>

#include "core/NativeEntry.h"
#include "core/Screens.h"
#include "level/FuhuoLayer.h"
#include "level/GameScene.h"
#include "level/JiesuanLayer.h"
#include "level/PauseLayer.h"
#include "level/TaskLayer.h"
#include "playfield/GameData.h"
#include "playfield/GameLayer.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GameDataSeam.h"
#include "tests/support/GameLayerSeam.h"

/// One entry of a stage's brick list.
inline std::string brick(int column, int row, int type = kGridRed, int prop = kPropNone) {
    return engine::format("%d,%d,%d,%d;", column, row, type, prop);
}

/// Keeps a level going, out of the way in the top left corner.
inline const std::string kCornerBrick = brick(0, 19);

/// A test that plays a level.
class LevelTest : public harness::GameTest {
protected:
    static GameScene& level() { return *hub()->getGameScene(); }
    static GameData& model() { return *level().getGameData(); }
    static GameLayer& view() { return *level().getGameLayer(); }
    static Grid& cell(int column, int row) {
        return GameDataSeam::held(model(), *model().getGrids()[GameData::getGridIndex(column, row)]);
    }

    /// Those on the field.
    static std::vector<Ball*> balls(BallType type = kBallNormal) {
        std::vector<Ball*> found;
        for (const Ball* ball : model().getBalls()) {
            if (ball->getTag() >= 0 && ball->isSlotInUse() && ball->getBallType() == type) {
                found.push_back(&GameDataSeam::held(model(), *ball));
            }
        }
        return found;
    }

    void enter(const std::string& bricks, int number = 1, const harness::Save& save = {}) {
        game.useStage(bricks);
        game.launchIntoLevel(number, save);
    }

    /// Pays for level 1 and stops in the first frame of its scene's fade.
    void enterUntilFade() {
        game.launch(harness::Game::atLevel(1));
        game.goToLevelStart();
        tapButton(TaskLayer::kStartButtonTag);
        ASSERT_TRUE(game.runUntil([] { return hub()->readyGameScene() != nullptr; }));
    }

    void tapButton(int tag) { game.tap(game.shown<engine::Button>(tag)); }

    /// Waits for the popup, and for it to have popped in.
    template <class Popup>
    bool opens() {
        const bool opened =
            game.runUntil([this] { return game.shown<Popup>() && !engine::director().isFading(); });
        game.runFor(600ms);
        return opened;
    }

    bool reachesMap() {
        return game.runUntil([] {
            return hub()->getCurrentLayer() == CurrentLayerTag::LevelMap && !engine::director().isFading();
        });
    }

    /// Launches the ball, and leaves a finger on the screen so that no slow motion sets in.
    void launchBall() {
        game.tap(kThumb);
        game.press(kThumb, kRestingFinger);
    }

    /// Launches the ball and drags the paddle under it, or away from it, until the condition holds.
    enum class Aim { Catch, Dodge };
    bool playUntil(Aim aim, const std::function<bool()>& done) {
        game.tap(kThumb);
        engine::Vec2 finger = kThumb;
        game.press(finger);
        const auto steer = [&] {
            if (balls().empty()) return;
            const float ballX = balls().front()->getPosition().x;
            const float away = ballX < field::centerX() ? field::right() : field::left();
            finger.x += ((aim == Aim::Catch ? ballX + 15 : away) - model().getBar().getPosition().x) / 2;
            if (finger.x < 0 || finger.x > hub()->getVisibleSize().width) {
                // At the edge of the screen, a player lifts the finger and puts it down again.
                game.release();
                finger = kThumb;
                game.press(finger);
            }
            game.moveTo(finger);
        };
        const bool happened = game.runUntil([&] { return steer(), done(); }, 120s);
        game.cancel();
        return happened;
    }

    void loseLife() {
        const int before = level().getLives();
        ASSERT_TRUE(playUntil(Aim::Dodge, [=] { return level().getLives() < before; }));
    }

    /// Makes a prop appear on the paddle, which catches it in the next frame.
    static void dropOnPaddle(int id) {
        Grid source(level(), model());
        GameDataSeam::makeBrick(source, kGridRed, model().getBar().getPosition());
        level().addProp(&source, id);
    }

    void catchProp(int id) {
        dropOnPaddle(id);
        game.step();
    }

    /// The board goes without a point being scored, and the results come up.
    void winWith(int score, int gold = 0) {
        level().addplayerScores(score);
        level().addplayerGold(gold);
        level().gameVictory();
        ASSERT_TRUE(opens<JiesuanLayer>());
    }

    static constexpr engine::Vec2 kThumb{240, 300};
    static constexpr int kRestingFinger = 1;
};
