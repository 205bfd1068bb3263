#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "tests/support/Game.h"

class GameScene;

namespace playtest {

/// A screen, popup or cover of the game, and how to tell that it is showing.
struct Sight {
    std::string_view name;
    bool (*isShowing)(harness::Game& game);
};

/// All that a player can get to see.
std::span<const Sight> allSights();
bool isShowing(harness::Game& game, std::string_view sight);

/// The buttons on the screen that no popup, cover or blocker lies over, frontmost first.
std::vector<engine::Button*> buttonsInReach();
engine::Vec2 middleOf(const engine::Node& node);
/// Null unless a level is running and not paused.
const GameScene* levelInPlay();

/// The buttons of a level map.
namespace mapTag {
constexpr int kGift = 22444;
constexpr int kTurnTable = 22443;
constexpr int kChest = 22471;
}  // namespace mapTag

/// The map's shortcuts, from the left.
enum Shortcut { kPowerUps, kHeroes, kPets };
/// Null when it is out of reach.
engine::Button* shortcutButton(Shortcut shortcut);

/// The save of a player who has reached `level` with stars on the way, and has the power-ups and
/// plenty to spend. `more` overrides it.
harness::Save richSave(int level, const harness::Save& more = {});

}  // namespace playtest
