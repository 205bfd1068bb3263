// The library that an Android host loads: how long loading it takes once the libraries it needs are there,
// as they are in this program.

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "tools/bench/Bench.h"

namespace bench {
namespace {

/// Loads the library in a child, which leaves it unloaded here. Nothing if that failed.
std::optional<double> timeToLoad() {
    int ends[2];
    if (pipe(ends) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        const Stopwatch watch;
        const bool loaded = dlopen(JAVA_LIBRARY, RTLD_NOW | RTLD_LOCAL) != nullptr;
        const double elapsed = watch.elapsed();
        _exit(loaded && write(ends[1], &elapsed, sizeof elapsed) == sizeof elapsed ? 0 : 1);
    }
    close(ends[1]);
    double elapsed = 0;
    const bool told = child > 0 && read(ends[0], &elapsed, sizeof elapsed) == sizeof elapsed;
    close(ends[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return told ? std::optional(elapsed) : std::nullopt;
}

void loadTheLibrary(benchmark::State& state) {
    const auto loads = sampleRuns(state, amount(300, 1), timeToLoad, "the library did not load");
    if (!loads) return;
    state.counters["median_ms"] = loads->percentile(50);
    state.counters["fastest_ms"] = loads->percentile(0);
}
BENCHMARK(loadTheLibrary)->Apply(runOnce);

}  // namespace
}  // namespace bench
