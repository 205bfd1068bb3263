#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "tests/support/Game.h"

namespace harness {

/// A test of the engine alone, on an empty scene.
class EngineTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(stage.problems(), testing::IsEmpty()); }

    Stage stage;
    engine::Scene* scene = stage.startEngine();
};

/// A test of the whole game. It starts with `game.launch`.
class GameTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(game.problems(), testing::IsEmpty()); }

    Game game;
};

/// The phones the game is tried on: the design's own, a tall one and a wide one, in pixels.
inline constexpr std::array kScreens = {engine::Size{480, 800}, engine::Size{1080, 2400},
                                        engine::Size{1200, 1600}};

/// Places that a host may report for a finger that has slid off its screen, or that it got wrong.
inline constexpr std::array kPlacesOffTheScreen = [] {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kHuge = 3.4e38f;
    return std::array{engine::Vec2{kInfinity, kInfinity}, engine::Vec2{-kInfinity, -kInfinity},
                      engine::Vec2{kNaN, kNaN},           engine::Vec2{240, kNaN},
                      engine::Vec2{kHuge, kHuge},         engine::Vec2{-kHuge, -kHuge},
                      engine::Vec2{-5000, 90000}};
}();

/// Drags a little from `from` by `by`, once for each of those places with the host reporting a move
/// there and once with it reporting the lift there. `check` looks at the screen after each.
inline void dragOffTheScreen(Stage& stage, engine::Vec2 from, engine::Vec2 by,
                             const std::function<void()>& check) {
    for (const engine::Vec2 place : kPlacesOffTheScreen) {
        for (const bool lifted : {false, true}) {
            SCOPED_TRACE(engine::format("%s at %g, %g", lifted ? "lifted" : "moved", place.x, place.y));
            stage.press(from);
            stage.step();
            stage.moveTo(from + by);
            stage.step();
            if (!lifted) {
                stage.moveTo(place);
                stage.step();
            }
            stage.release(lifted ? place : from);
            check();
        }
    }
}

/// Names a case of a test that runs on each of `kScreens`.
inline std::string screenName(const testing::TestParamInfo<engine::Size>& screen) {
    return engine::format("%dx%d", static_cast<int>(screen.param.width),
                          static_cast<int>(screen.param.height));
}

}  // namespace harness

using namespace std::chrono_literals;
