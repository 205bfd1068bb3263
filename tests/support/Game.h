#pragma once

#include "tests/support/Stage.h"

namespace harness {

/// Keys and values of the settings store; booleans are 0 and 1.
using Save = std::map<std::string, int>;

/// The real game on a stage, with the roads that many tests take. Every road is walked with touches.
class Game : public Stage {
public:
    /// As a new process: no statistics endpoint yet.
    Game();

    std::int64_t seed = 1;

    /// Writes `save` into the store, launches the game and waits for the first fade. Unless it says
    /// otherwise, a save is that of a player who has started before, and its stamina is that of just now.
    void launch(const Save& save = {});
    /// Kills the game and launches it on the same store.
    void restart();
    int saved(const std::string& key) { return store().getInt(key); }
    /// What a kill would leave now: the store as a copy of its folder holds it.
    Save onTheDisk() const;

    /// A save in which the levels up to `level` are open, it is the current one, the tutorial is over
    /// and there is stamina to spare. `more` overrides it.
    static Save atLevel(int level, const Save& more = {});
    /// Makes every level this one: bricks as "column,row,type,prop;", goal and star scores as in
    /// xml/stage000.xml. Call it before `launch`.
    void useStage(const std::string& bricks, int seconds = 120, const std::string& goal = "-1;1;0",
                  const std::string& stars = "1,1000;2,1500;3,2500");

    /// From the title or chapter select to the map of the current level.
    void goToMap();
    /// From there to the level-start popup of the current level, ready for taps.
    void goToLevelStart();
    /// From the popup into the level, until the goal banner has gone.
    void startLevel();
    /// All of the above.
    void launchIntoLevel(int level, const Save& more = {});

    /// The text of the open alert, or "" without one.
    std::string alertText();
    void answerAlert(bool yes);
    /// The text of the toast on screen, or "" without one.
    std::string toastText();

private:
    /// Not getting there is a problem.
    void waitFor(const std::string& what, const std::function<bool()>& condition);
};

/// The player text with this id.
std::string tip(int id);

}  // namespace harness
