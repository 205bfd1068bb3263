/*
 * Runs a series of monkeys, each with the next seed, and stops at the first fault. The monkeys
 * share one set of seen sights, so each adds to what the earlier ones reached. The set decides how
 * long the run goes on, what the progress lines still ask for, and whether a run without a fault
 * succeeds.
 */
#include "tools/playtest/MonkeyRun.h"

#include <cinttypes>
#include <cstdio>

#include "core/MyGame.h"
#include "tools/playtest/Journal.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/Sights.h"

using namespace engine;
using namespace harness;

namespace playtest {
namespace {

/// Short, so that a fault is quick to repeat from its monkey's seed.
constexpr Seconds kTimePerMonkey = 5min;
/// A screen that has not shown after this long cannot be reached.
constexpr Seconds kLongestSearch = 10h;

// Prints the sights that were reached or those that were not, as `reached` says, in the order of
// allSights, and nothing at all when there are none.
void printSights(const char* heading, const SeenSights& seen, bool reached) {
    std::string names;
    for (const Sight& sight : allSights()) {
        if (seen.contains(sight.name) == reached) names.append(" ").append(sight.name);
    }
    if (!names.empty()) std::printf("%s:%s\n", heading, names.c_str());
}

void printProgress(Seconds played, const SeenSights& seen) {
    std::printf("%.0f h without a fault\n", played / 1h);
    printSights("Still looking for", seen, false);
    std::fflush(stdout);
}

void report(Monkey& monkey, std::int64_t seed) {
    std::fprintf(stderr, "FAILED: %s\n", monkey.fault().c_str());
    const std::string picture = format("monkey-%" PRId64 ".png", seed);
    // A fault can come up while no game exists, as between a kill and the next launch; then there
    // is no screen to save.
    if (MyGame::existing() && monkey.screenshot(picture))
        std::fprintf(stderr, "The screen is saved as %s.\n", picture.c_str());
    journal::print();
}

}  // namespace

void MonkeyRun::declare(Options& options) {
    options.add("--minutes", minutes_, "Simulated time; it plays on while there are screens it has not seen");
}

bool MonkeyRun::run(std::int64_t firstSeed) {
    SeenSights seen;
    const auto hasSeenAll = [&] { return seen.size() == allSights().size(); };
    Seconds played{};
    // The requested time is always played in full. After that, only unseen sights keep the run
    // going, up to kLongestSearch.
    for (auto seed = firstSeed; played < minutes_ * 1min || (!hasSeenAll() && played < kLongestSearch);
         ++seed) {
        journal::begin(format("To repeat it: playtest monkey --seed %" PRId64, seed));
        Monkey monkey(seed, seen);
        monkey.play(kTimePerMonkey);
        if (!monkey.fault().empty()) {
            report(monkey, seed);
            return false;
        }
        const auto hoursBefore = std::chrono::floor<std::chrono::hours>(played);
        played += monkey.timePlayed();
        // True once per full hour crossed: from 58 to 63 minutes the floor is 0 h, and 63 minutes
        // is past 1 h.
        if (played >= hoursBefore + 1h) printProgress(played, seen);
    }
    std::printf("Played %.0f minutes without a fault.\n", played / 1min);
    printSights("Reached", seen, true);
    printSights("FAILED: never reached", seen, false);
    return hasSeenAll();
}

}  // namespace playtest
