#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/Stage.h"

namespace bench {

/// `full`, unless this is a quick run, which only shows that every road can still be walked.
int amount(int full, int quick);

/// A row of the table in docs/PERFORMANCE.md.
enum class Measure {
    Start,
    StartToPicture,
    StartToTitle,
    PictureToEmptyWindow,
    MedianStep,
    SlowStep,
    OrdinaryDrawCalls,
    WorstDrawCalls,
    ScreenFrame,
    PlayFrame,
    PeakMemory,
    MemoryGrowth,
    Background,
};

/// The closing table shows the worst figure of each measure, and where that was seen.
void report(Measure measure, double figure, const std::string& where = {});
/// Makes the benchmark and the program fail.
void fail(benchmark::State& state, const std::string& reason);
void failOnProblems(benchmark::State& state, const harness::Stage& stage);
/// False when a benchmark failed, or a count that is the same on every machine is over its target.
bool printSummary(bool onlyCounts);

/// Benchmarks take their own times, and run their road once.
void runOnce(benchmark::internal::Benchmark* benchmark);

class Samples {
public:
    void add(double value) { values_.push_back(value); }
    /// Sample by sample.
    void keepLesser(const Samples& other);
    /// 50 is the median, 100 the largest. 0 without samples.
    double percentile(double percent) const;
    double mean() const;

private:
    std::vector<double> values_;
};

/// The figures of this many runs of `measure`, in the benchmark's one iteration. Nothing, with the
/// benchmark failed for `failure`, when a run has no figure.
std::optional<Samples> sampleRuns(benchmark::State& state, int runs,
                                  const std::function<std::optional<double>()>& measure,
                                  const std::string& failure);

/// Milliseconds since it was made.
class Stopwatch {
public:
    double elapsed() const;
    /// What all threads of the process have used. A busy machine changes it far less.
    double processorTime() const;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::clock_t processorStart_ = std::clock();
};

}  // namespace bench
