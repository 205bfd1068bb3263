/*
 * Plays a range of levels repeatedly with a bot, prints a table of win rates and medians, and
 * compares the win rates with fixed targets. `run` turns levels and runs into one flat index for
 * the workers, then slices the results by the same arithmetic, so the two must change together.
 * `play` builds the game, the bot and their seeds for one attempt from its arguments. The helpers
 * between them reduce a slice of outcomes to one table row.
 */
#include "tools/playtest/Campaign.h"

#include <algorithm>
#include <cstdio>

#include "core/MyGame.h"
#include "level/PropUnlocks.h"
#include "tools/playtest/Bot.h"
#include "tools/playtest/Workers.h"

using engine::format;

namespace playtest {
namespace {

struct ChapterTarget {
    int firstLevel;
    int lastLevel;
    int winPercent;
};
// Both ends of a range are included. The chapter number is the position in this table, counted
// from 1.
constexpr ChapterTarget kTargets[] = {{1, 10, 90}, {11, 30, 70}, {31, 50, 50}};
/// With fewer runs of each level, luck would decide.
constexpr int kRunsToJudge = 50;

constexpr engine::Size kTallPhone{1080, 2400};

using Outcomes = std::span<const Outcome>;

harness::Save saveBefore(int level) {
    harness::Save save;
    for (const auto& [unlockedBy, prop, upgrades] : kPropUnlocks) {
        // Only strictly earlier levels count: a prop with `unlockedBy` 5 is missing on level 5 and
        // present from level 6.
        if (unlockedBy >= level) continue;
        save[format("PropIsCanUse_%d", prop)] = 1;
        save[format("propLevel_%d", prop)] = upgrades;
    }
    return save;
}

/// A run is the same whichever other levels and runs are played with it.
std::optional<Outcome> play(int level, int run, std::int64_t seed, bool isTall) {
    // The sum is distinct for each attempt while runs stay below 1000 and levels below 100: seed
    // 1, run 2, level 7 gives 100207.
    engine::Random seeds((seed * 1000 + run) * 100 + level);
    // The game draws first and the bot second. Another order would change what a given seed plays.
    const auto nextSeed = [&] { return seeds.below(1 << 30); };
    harness::Game game;
    game.seed = nextSeed();
    if (isTall) game.framePixels = kTallPhone;
    game.launchIntoLevel(level, saveBefore(level));

    Bot bot(game, nextSeed());
    const std::optional<Outcome> outcome = game.problems().empty() ? bot.playLevel() : std::nullopt;
    std::vector<std::string> faults = game.problems();
    if (!bot.fault().empty()) faults.push_back(bot.fault());
    if (outcome && outcome->isWon && outcome->stars == 0) faults.emplace_back("a win has earned no star");
    for (const std::string& fault : faults)
        std::printf("FAILED: level %d, run %d: %s\n", level, run + 1, fault.c_str());
    // A lost level is still a valid outcome. Only a fault leaves the attempt without one.
    return faults.empty() ? outcome : std::nullopt;
}

// `Value` is deduced from the field and from the argument, so the two types must match exactly.
template <class Value>
int countOf(Outcomes outcomes, Value Outcome::*field, Value value) {
    return static_cast<int>(std::ranges::count(outcomes, value, field));
}

// Needs at least one outcome, as it divides by their number. The fraction is dropped, so 449 wins
// in 500 give 89 and miss a target of 90.
int percentOf(int count, Outcomes outcomes) {
    return 100 * count / static_cast<int>(outcomes.size());
}

int winPercent(Outcomes outcomes) {
    return percentOf(countOf(outcomes, &Outcome::isWon, true), outcomes);
}

/// 0 without a win.
int medianOfWins(Outcomes outcomes, int Outcome::*field) {
    std::vector<int> values;
    for (const Outcome& outcome : outcomes) {
        if (outcome.isWon) values.push_back(outcome.*field);
    }
    std::ranges::sort(values);
    // An even number of wins yields the upper of the middle two: 10, 20, 30 and 40 give 30.
    return values.empty() ? 0 : values[values.size() / 2];
}

void printHeading() {
    std::printf("%-10s %5s %9s %8s %10s %6s %6s %6s %17s\n", "", "won", "timed out", "seconds", "last tenth",
                "limit", "score", "gold", "stars 1 / 2 / 3");
}

// Percentages and star counts cover all the outcomes, but the medians cover wins only, even for
// the time limit. Without a win those columns show 0.
void printRow(const std::string& name, Outcomes outcomes) {
    const auto withStars = [=](int stars) { return countOf(outcomes, &Outcome::stars, stars); };
    std::printf("%-10s %4d%% %8d%% %8d %10d %6d %6d %6d %9d %3d %3d\n", name.c_str(), winPercent(outcomes),
                percentOf(countOf(outcomes, &Outcome::ranOutOfTime, true), outcomes),
                medianOfWins(outcomes, &Outcome::seconds), medianOfWins(outcomes, &Outcome::lastTenthSeconds),
                medianOfWins(outcomes, &Outcome::timeLimit), medianOfWins(outcomes, &Outcome::score),
                medianOfWins(outcomes, &Outcome::gold), withStars(1), withStars(2), withStars(3));
}

void printRuns(int level, Outcomes outcomes) {
    for (int run = 0; const Outcome& outcome : outcomes) {
        std::printf("  level %d run %d: %s after %d s, %d lives lost, %d points, %d gold, last tenth %d s\n",
                    level, ++run, outcome.isWon ? "won" : "lost", outcome.seconds, outcome.livesLost,
                    outcome.score, outcome.gold, outcome.lastTenthSeconds);
    }
}

}  // namespace

void Campaign::declare(Options& options) {
    options.add("--levels", levels_, "One level, or a range");
    options.add("--runs", runs_, format("Runs of each level; the targets count from %d", kRunsToJudge));
    options.add("--jobs", jobs_, "Processes to play in");
    options.addFlag("--tall", isTall_, "On a tall phone, where the ball has farther to fly");
    options.addFlag("--list", listsRuns_, "Also print every run");
}

bool Campaign::run(std::int64_t seed) {
    int first = 0;
    int last = 0;
    // "7" fills one number and means 7-7. Text that does not start with a number leaves `first` at
    // 0, which the next check rejects.
    if (std::sscanf(levels_.c_str(), "%d-%d", &first, &last) == 1) last = first;
    if (first < 1 || last < first || last > kLevelCount) {
        std::printf("--levels takes a number or a range within 1-%d\n", kLevelCount);
        return false;
    }

    // The runs of a level lie side by side. From level 11 with 50 runs each, index 120 is level
    // 13, run 20 counted from 0.
    const auto outcomes = runInWorkers<Outcome>((last - first + 1) * runs_, jobs_, [&](int index) {
        return play(first + index / runs_, index % runs_, seed, isTall_);
    });
    if (!outcomes) return false;
    // A view into `outcomes`, not a copy. In that example, level 13 starts at 100 and spans 50.
    const auto ofLevels = [&](int from, int to) {
        return Outcomes(*outcomes).subspan((from - first) * runs_, (to - from + 1) * runs_);
    };

    std::string misses;
    printHeading();
    for (int level = first; level <= last; ++level) {
        const Outcomes ofLevel = ofLevels(level, level);
        printRow(format("level %d", level), ofLevel);
        if (listsRuns_) printRuns(level, ofLevel);
        if (countOf(ofLevel, &Outcome::stars, 3) == 0)
            misses += format("FAILED: no three stars on level %d\n", level);
    }
    for (int chapter = 0; const auto& [from, to, percent] : kTargets) {
        // Counted before the skip, so that numbers stay tied to the table: levels 5-30 leave out
        // the incomplete chapter 1 and still judge chapter 2.
        ++chapter;
        if (from < first || to > last) continue;
        printRow(format("chapter %d", chapter), ofLevels(from, to));
        if (winPercent(ofLevels(from, to)) < percent)
            misses += format("FAILED: chapter %d is won in less than %d %% of the runs\n", chapter, percent);
    }
    if (runs_ < kRunsToJudge) return true;
    std::fputs(misses.c_str(), stdout);
    return misses.empty();
}

}  // namespace playtest
