#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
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

/// Names a case of a test that runs on each of `kScreens`.
inline std::string screenName(const testing::TestParamInfo<engine::Size>& screen) {
    return engine::format("%dx%d", static_cast<int>(screen.param.width),
                          static_cast<int>(screen.param.height));
}

}  // namespace harness

using namespace std::chrono_literals;
