#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

}  // namespace harness

using namespace std::chrono_literals;
