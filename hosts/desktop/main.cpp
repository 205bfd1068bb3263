#include <cstdlib>
#include <filesystem>

#include "core/NativeEntry.h"
#include "hosts/desktop/Log.h"
#include "hosts/desktop/MainLoop.h"
#include "hosts/desktop/Memory.h"
#include "hosts/desktop/Options.h"
#include "hosts/desktop/WindowShape.h"

namespace {

std::string assetFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

bool play(const Options& options) {
    keepLargeBlocksOffTheHeap();
    desktop::setVerboseLog(options.verbose);
    DesktopBridge bridge;
    // Declared first, since the game needs the window's context to the last.
    std::unique_ptr<Window> window;
    const auto game = HostedGame::open({assetFolder(), options.dataFolder}, bridge);
    if (!game) return false;

    auto application = native::createApplication();
    // The pictures take about as long to decode as the window takes to open, and need nothing of it.
    game->decodeAhead(*application,
                      portraitPartOf(options.windowSize ? *options.windowSize : Window::sizeForDisplay()));
    if (options.windowSize && !Window::fitsTheDisplay(*options.windowSize)) return false;
    window = Window::open(options.windowSize, application->surfaceFormat());
    if (!window || !game->adoptContext()) return false;

    // The launch itself is the first event to report.
    if (!options.statsUrl.empty())
        native::nativeInit(options.statsUrl, options.statsParams, options.verifyKey);
    if (!game->launch(std::move(application), portraitPartOf(window->pixels()))) return false;
    MainLoop(*game, *window, bridge).run();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = parseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    return play(std::get<Options>(parsed)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
