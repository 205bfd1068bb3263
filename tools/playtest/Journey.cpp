/*
 * Sends one traveller per seed through the game and averages their records into a table by
 * chapter. `run` collects the journeys, prints that table and, on request, a second one by level,
 * then tests the averages against a list of promises if there are enough journeys. Chapters and
 * levels are counted from 1 here, while the arrays that hold them start at 0.
 */
#include "tools/playtest/Journey.h"

#include <cstdio>

#include "level/GameScene.h"
#include "tools/playtest/Traveller.h"
#include "tools/playtest/Workers.h"

namespace playtest {
namespace {

/// With fewer journeys, the luck of the wheel would decide.
constexpr int kRunsToJudge = 5;

// The member pointer lets one loop print any figure, so a new line in the table takes only an
// entry in `kRows`.
struct Row {
    const char* name;
    int Ledger::*field;
};
constexpr Row kRows[] = {
    {"minutes", &Ledger::minutes},
    {"attempts", &Ledger::attempts},
    {"revives and bombs", &Ledger::rescues},
    {"gold earned", &Ledger::goldEarned},
    {"gold spent", &Ledger::goldSpent},
    {"diamonds earned", &Ledger::diamondsEarned},
    {"diamonds spent", &Ledger::diamondsSpent},
    {"daily gifts", &Ledger::gifts},
    {"chests opened", &Ledger::chests},
    {"chests left shut", &Ledger::chestsLeft},
    {"spins", &Ledger::spins},
    {"hero level-ups", &Ledger::levelUps},
    {"gold packs", &Ledger::goldPacks},
    {"energy packs", &Ledger::energyPacks},
    {"waits for energy", &Ledger::waits},
    {"stars so far", &Ledger::stars},
    {"heroes so far", &Ledger::heroes},
    {"pets so far", &Ledger::pets},
};

// The seed printed is that of this one journey, so a single run with it repeats the failure.
std::optional<Travels> travel(std::int64_t seed) {
    Traveller traveller(seed);
    const std::optional<Travels> travels = traveller.travel();
    if (!travels)
        std::printf("FAILED with --seed %lld: %s\n", static_cast<long long>(seed), traveller.fault().c_str());
    return travels;
}

// Needs at least one journey, as it divides by their number.
double mean(const std::vector<Travels>& journeys, int chapter, int Ledger::*field) {
    double sum = 0;
    for (const Travels& travels : journeys) sum += travels.chapters[chapter - 1].*field;
    return sum / static_cast<double>(journeys.size());
}

/// On first coming to each level: the diamonds and gold held, the share who could pay for a revive, and the
/// attempts that the level took.
void printByLevel(const std::vector<Travels>& journeys) {
    std::printf("%-6s %9s %9s %8s %9s\n", "level", "diamonds", "gold", "revive", "attempts");
    const double count = static_cast<double>(journeys.size());
    for (int level = 1; level <= kLevelCount; ++level) {
        double diamonds = 0, gold = 0, revivable = 0, attempts = 0;
        for (const Travels& travels : journeys) {
            const Arrival& arrival = travels.levels[level - 1];
            diamonds += arrival.diamonds;
            gold += arrival.gold;
            // The comparison adds 1 or 0, so three travellers out of four with enough diamonds
            // show as 75%.
            revivable += arrival.diamonds >= GameScene::kFirstRevivePrice;
            attempts += arrival.attempts;
        }
        std::printf("%-6d %9.0f %9.0f %7.0f%% %9.1f\n", level, diamonds / count, gold / count,
                    100 * revivable / count, attempts / count);
    }
}

void print(const std::vector<Travels>& journeys) {
    // One journey has only whole numbers to show, while a mean can have a fraction.
    const int decimals = journeys.size() > 1 ? 1 : 0;
    std::printf("%-18s", "chapter");
    for (int chapter = 1; chapter <= kChapterCount; ++chapter) std::printf(" %9d", chapter);
    for (const auto& [name, field] : kRows) {
        // The line break comes first, which also ends the heading. The last row gets its own after
        // the loop.
        std::printf("\n%-18s", name);
        for (int chapter = 1; chapter <= kChapterCount; ++chapter)
            std::printf(" %9.*f", decimals, mean(journeys, chapter, field));
    }
    std::printf("\n");
}

bool isEconomySound(const std::vector<Travels>& journeys) {
    // Adding up the chapter means gives the mean total of a whole journey.
    const auto inAll = [&](int Ledger::*field) {
        double sum = 0;
        for (int chapter = 1; chapter <= kChapterCount; ++chapter) sum += mean(journeys, chapter, field);
        return sum;
    };
    // For figures that already run on from chapter to chapter, where a sum would count the same
    // hero again in each.
    const auto atEnd = [&](int Ledger::*field) { return mean(journeys, kChapterCount, field); };
    // These hold for the mean, not for each journey. Over five journeys, two chests left shut make
    // 0.4 and pass, but three make 0.6 and fail. Heroes may average from 2 to 4, pets from 3 to 5.
    const std::pair<const char*, bool> promises[] = {
        {"a level-up in chapter 1", mean(journeys, 1, &Ledger::levelUps) >= 1},
        {"a spin in chapter 1", mean(journeys, 1, &Ledger::spins) >= 1},
        {"each chest opened while on its map", inAll(&Ledger::chestsLeft) < 0.5},
        {"about three heroes", std::abs(atEnd(&Ledger::heroes) - 3) <= 1},
        {"about four pets", std::abs(atEnd(&Ledger::pets) - 4) <= 1},
        {"energy nearly always at hand", inAll(&Ledger::waits) <= 1},
    };
    bool isSound = true;
    for (const auto& [promise, isKept] : promises) {
        if (!isKept) std::printf("FAILED: an ordinary player should have %s\n", promise);
        // Does not stop at the first broken promise, so one run reports them all.
        isSound &= isKept;
    }
    return isSound;
}

}  // namespace

void Journey::declare(Options& options) {
    options.add("--runs", runs_,
                engine::format("Journeys to take the mean of; the economy is judged from %d", kRunsToJudge));
    options.add("--jobs", jobs_, "Processes to play in");
    options.addFlag("--by-level", byLevel_, "Also print, by level, what the player holds on coming to it");
}

bool Journey::run(std::int64_t seed) {
    // Seeds follow one another: with seed 10, the third journey uses 12.
    const auto journeys =
        runInWorkers<Travels>(runs_, jobs_, [=](int index) { return travel(seed + index); });
    if (!journeys) return false;
    print(*journeys);
    if (byLevel_) printByLevel(*journeys);
    // With too few journeys the promises are not even evaluated, and the command succeeds once the
    // tables are printed.
    return runs_ < kRunsToJudge || isEconomySound(*journeys);
}

}  // namespace playtest
