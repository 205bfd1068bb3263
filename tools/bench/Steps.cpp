// The logic alone, under the heaviest load that a level can have.

#include "core/Screens.h"
#include "tools/bench/Bench.h"
#include "tools/bench/Roads.h"

namespace bench {
namespace {

/// The bricks go quickly, so there are many short rounds, each on a full board.
constexpr int kStepsInRound = 180;

// Every round starts a new game seeded with its own number, so round 7 has the same seed in each
// run. A full run collects 30 * 180 = 5400 steps, of which about 54 are slower than the reported
// 99th percentile.
void worstCaseStep(benchmark::State& state) {
    Samples steps;
    Samples calls;
    for ([[maybe_unused]] auto _ : state) {
        for (int round = 1; round <= amount(30, 1); ++round) {
            harness::Game game;
            game.seed = round;
            launchWorstCase(game);
            for (int step = 0; step < kStepsInRound; ++step) {
                // Refilled before the watch starts, so that adding balls and coins is not timed as
                // part of the step.
                sustainWorstCase();
                const Stopwatch watch;
                game.step();
                steps.add(watch.elapsed());
                calls.add(drawCalls(game));
            }
            failOnProblems(state, game);
        }
    }
    state.counters["slowest_ms"] = steps.percentile(100);
    report(Measure::MedianStep, steps.percentile(50));
    report(Measure::SlowStep, steps.percentile(99));
    report(Measure::WorstDrawCalls, calls.percentile(100));
}
BENCHMARK(worstCaseStep)->Apply(runOnce);

void drawCallsInEveryLevel(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        for (int number = 1; number <= kLevelCount; ++number) {
            harness::Game game;
            game.launchIntoLevel(number);
            // Set after the launch, so that only the steps of play are reported, each under its
            // level's number.
            game.afterStep = [&] {
                report(Measure::OrdinaryDrawCalls, drawCalls(game), engine::format("level %d", number));
            };
            play(game, harness::Seconds(amount(60, 2)));
            failOnProblems(state, game);
        }
    }
}
BENCHMARK(drawCallsInEveryLevel)->Apply(runOnce);

}  // namespace
}  // namespace bench
