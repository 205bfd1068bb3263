/*
 * Gathers the figures that benchmarks report and holds them against a table of targets. report and
 * fail write to state shared by the whole program, which printSummary reads, so it has to be
 * called after the benchmarks have run. Samples and Stopwatch help to obtain the figures, and
 * sampleRuns ties repeated measurements to a benchmark's state.
 */
#include "tools/bench/Bench.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>

namespace bench {
namespace {

// `limit` is the highest figure that still meets the target. Only rows with `isCount` can make the
// program fail by their figure; a time over its limit is just printed as NOT MET.
struct Target {
    const char* name;
    const char* unit;
    double limit;
    bool isCount = false;
};

// Every measure that gets reported needs a row, since printSummary looks it up with at(), which
// throws if there is none.
const std::map<Measure, Target> kTargets{
    {Measure::Start, {"start to first frame", "ms", 400}},
    {Measure::StartToPicture, {"start to first frame with a picture", "ms", 400}},
    // The title fades in from black over a second.
    {Measure::StartToTitle, {"start to the full title", "ms", 1400}},
    // Beside the least a program can do to show a picture: open a window with a context and clear it.
    {Measure::PictureToEmptyWindow, {"first picture / empty window's", "x", 1.5}},
    {Measure::MedianStep, {"worst-case step, median", "ms", 0.2}},
    {Measure::SlowStep, {"worst-case step, 99th percentile", "ms", 1}},
    {Measure::OrdinaryDrawCalls, {"draw calls, ordinary play", "", 12, true}},
    {Measure::WorstDrawCalls, {"draw calls, worst case", "", 25, true}},
    {Measure::ScreenFrame, {"mean frame of the slowest screen", "ms", 16.7}},
    {Measure::PlayFrame, {"slowest frame in play", "ms", 16}},
    {Measure::PeakMemory, {"peak memory over the journey", "MB", 180}},
    {Measure::MemoryGrowth, {"memory growth over the journey", "MB", 2}},
    {Measure::Background, {"processor use in the background", "%", 1}},
};

struct Figure {
    double value;
    std::string where;
};

std::map<Measure, Figure> worstFigures;
bool hasFailed = false;

}  // namespace

void report(Measure measure, double figure, const std::string& where) {
    const auto known = worstFigures.find(measure);
    // Higher is worse for every measure. On a tie, the place seen first stays.
    if (known == worstFigures.end() || figure > known->second.value) worstFigures[measure] = {figure, where};
}

void fail(benchmark::State& state, const std::string& reason) {
    // SkipWithError concerns this benchmark alone; the flag carries the failure to printSummary's
    // result.
    hasFailed = true;
    state.SkipWithError(reason.c_str());
}

void failOnProblems(benchmark::State& state, const harness::Stage& stage) {
    if (const auto problems = stage.problems(); !problems.empty()) fail(state, problems.front());
}

bool printSummary(bool onlyCounts) {
    bool passed = !hasFailed;
    std::printf("\n%-36s %9s %12s\n", "measure", "target", "measured");
    // The map is ordered by its key, so rows follow the order of the Measure enum, whichever
    // benchmark ran first.
    for (const auto& [measure, figure] : worstFigures) {
        const Target& target = kTargets.at(measure);
        if (onlyCounts && !target.isCount) continue;
        const bool met = figure.value <= target.limit;
        std::printf("%-36s %6.4g %-2s %9.4g %-2s  %-7s %s\n", target.name, target.limit, target.unit,
                    figure.value, target.unit, met ? "met" : "NOT MET", figure.where.c_str());
        if (target.isCount && !met) passed = false;
    }
    return passed;
}

void runOnce(benchmark::internal::Benchmark* benchmark) {
    // Without a fixed count, the library would repeat the body until its own timing settled.
    benchmark->Iterations(1)->Unit(benchmark::kMillisecond);
}

void Samples::keepLesser(const Samples& other) {
    // Pairs samples by position and stops at the shorter list, so both should come from the same
    // sequence of frames.
    std::ranges::transform(values_, other.values_, values_.begin(), std::ranges::min);
}

double Samples::percentile(double percent) const {
    if (values_.empty()) return 0;
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    // Picks the nearest sample without interpolating: of 120, the 99th percentile is at 0.99 * 119
    // = 117.81, so index 118, the second largest. `percent` must be from 0 to 100.
    return sorted[std::lround(percent / 100 * static_cast<double>(sorted.size() - 1))];
}

double Samples::mean() const {
    return values_.empty() ? 0 : std::reduce(values_.begin(), values_.end()) / values_.size();
}

std::optional<Samples> sampleRuns(benchmark::State& state, int runs,
                                  const std::function<std::optional<double>()>& measure,
                                  const std::string& failure) {
    Samples samples;
    for ([[maybe_unused]] auto _ : state) {
        for (int run = 0; run < runs; ++run) {
            const std::optional<double> figure = measure();
            if (!figure) {
                // One run without a figure discards those gathered before it.
                fail(state, failure);
                return std::nullopt;
            }
            samples.add(*figure);
        }
    }
    return samples;
}

double Stopwatch::elapsed() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

double Stopwatch::processorTime() const {
    // With several threads at work, this can grow faster than elapsed().
    return 1000.0 * static_cast<double>(std::clock() - processorStart_) / CLOCKS_PER_SEC;
}

}  // namespace bench
