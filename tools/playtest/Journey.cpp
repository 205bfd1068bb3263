#include "tools/playtest/Journey.h"

#include <cstdio>

#include "tools/playtest/Traveller.h"
#include "tools/playtest/Workers.h"

namespace playtest {
namespace {

/// With fewer journeys, the luck of the wheel would decide.
constexpr int kRunsToJudge = 5;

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

std::optional<Ledgers> travel(std::int64_t seed) {
    Traveller traveller(seed);
    const std::optional<Ledgers> ledgers = traveller.travel();
    if (!ledgers)
        std::printf("FAILED with --seed %lld: %s\n", static_cast<long long>(seed), traveller.fault().c_str());
    return ledgers;
}

double mean(const std::vector<Ledgers>& journeys, int chapter, int Ledger::*field) {
    double sum = 0;
    for (const Ledgers& ledgers : journeys) sum += ledgers[chapter - 1].*field;
    return sum / static_cast<double>(journeys.size());
}

void print(const std::vector<Ledgers>& journeys) {
    const int decimals = journeys.size() > 1 ? 1 : 0;
    std::printf("%-18s", "chapter");
    for (int chapter = 1; chapter <= kChapterCount; ++chapter) std::printf(" %9d", chapter);
    for (const auto& [name, field] : kRows) {
        std::printf("\n%-18s", name);
        for (int chapter = 1; chapter <= kChapterCount; ++chapter)
            std::printf(" %9.*f", decimals, mean(journeys, chapter, field));
    }
    std::printf("\n");
}

bool isEconomySound(const std::vector<Ledgers>& journeys) {
    const auto inAll = [&](int Ledger::*field) {
        double sum = 0;
        for (int chapter = 1; chapter <= kChapterCount; ++chapter) sum += mean(journeys, chapter, field);
        return sum;
    };
    const auto atEnd = [&](int Ledger::*field) { return mean(journeys, kChapterCount, field); };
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
        isSound &= isKept;
    }
    return isSound;
}

}  // namespace

void Journey::declare(Options& options) {
    options.add("--runs", runs_,
                engine::format("Journeys to take the mean of; the economy is judged from %d", kRunsToJudge));
    options.add("--jobs", jobs_, "Processes to play in");
}

bool Journey::run(std::int64_t seed) {
    const auto journeys =
        runInWorkers<Ledgers>(runs_, jobs_, [=](int index) { return travel(seed + index); });
    if (!journeys) return false;
    print(*journeys);
    return runs_ < kRunsToJudge || isEconomySound(*journeys);
}

}  // namespace playtest
