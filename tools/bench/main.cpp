// Measures the game against the targets in docs/PERFORMANCE.md.

#include <cstdlib>
#include <string_view>

#include "hosts/desktop/Memory.h"
#include "tools/bench/Bench.h"

namespace {

bool isQuick = false;

/// Software drawing, no loudspeaker, and a real window only if there is a display.
void chooseDrivers() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", false);
    setenv("SDL_AUDIODRIVER", "dummy", false);
}

}  // namespace

int bench::amount(int full, int quick) {
    return isQuick ? quick : full;
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    isQuick = argc == 2 && std::string_view(argv[1]) == "--quick";
    if (!isQuick && benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    chooseDrivers();
    keepLargeBlocksOffTheHeap();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return bench::printSummary(isQuick) ? EXIT_SUCCESS : EXIT_FAILURE;
}
