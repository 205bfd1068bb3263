#pragma once

#include "core/Screens.h"
#include "menu/SelectRolePetBtn.h"
#include "tests/support/Fixtures.h"

/// A test that starts on the level map and watches what the player's taps do to the save.
class ShopTest : public harness::GameTest {
protected:
    using Save = harness::Save;
    static constexpr const char* kGold = "MyGameGolds";
    static constexpr const char* kDiamonds = "MyGameDiamonds";
    static constexpr const char* kStamina = "Tili";

    void launchOnMap(const Save& save = {}, int level = 1) {
        game.launch(harness::Game::atLevel(level, save));
        game.goToMap();
        changes();
    }

    /// Taps the map's shortcut to that screen.
    void openScreen(LAYER_TYPE kind) {
        // From the left, the shortcuts lead to the props, the roles and the pets.
        std::map<float, engine::Node*> shortcuts;
        game.findShown([&](engine::Node& node) {
            const bool isShortcut = node.tag() == SelectRolePetBtn::kButtonTag && node.isTouchEnabled();
            if (isShortcut) shortcuts[node.worldPosition().x] = &node;
            return false;
        });
        ASSERT_EQ(shortcuts.size(), 3u);
        const int place = kind == LAYER_TYPE::Props ? 0 : kind == LAYER_TYPE::Roles ? 1 : 2;
        game.tap(std::next(shortcuts.begin(), place)->second);
        game.step();
    }

    void tapButton(int tag) { game.tap(game.shown<engine::Button>(tag)); }

    /// Answers, and waits for the question's touch blocker to go.
    void answer(bool yes) {
        game.answerAlert(yes);
        game.runFor(1s);
    }

    /// What the player has gained or lost in the save since the last call, with the new values.
    Save changes() {
        Save changed;
        for (const auto& [key, value] : game.store().entries()) {
            if (isPossession(key) && std::exchange(seen_[key], value) != value) changed[key] = value;
        }
        return changed;
    }

private:
    /// Leaves out the clocks and the analytics counters.
    static bool isPossession(const std::string& key) {
        for (const char* start : {"MyGame", "Role", "role", "Pet", "current", "Total", "prop", "Prop"}) {
            if (key.starts_with(start)) return true;
        }
        return key == kStamina;
    }

    Save seen_;
};
