#include <cstdlib>
#include <filesystem>
#include <future>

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
    const engine::Size size = options.windowSize ? *options.windowSize : Window::sizeForDisplay();
    // The pictures take about as long to decode as the window takes to open, and need nothing of it.
    game->decodeAhead(*application, portraitPartOf(size));
    if (options.windowSize && !Window::fitsTheDisplay(*options.windowSize)) return false;

    // The launch itself is the first event to report.
    if (!options.statsUrl.empty())
        native::nativeInit(options.statsUrl, options.statsParams, options.verifyKey);
    // The game comes up on a thread of its own while the window opens, as neither needs the other until
    // the first frame; from then on it is this thread's. Its sounds wait for that frame too.
    const engine::SurfaceFormat format = application->surfaceFormat();
    std::future<bool> launched =
        std::async(std::launch::async, [&, application = std::move(application)]() mutable {
            return game->launch(std::move(application), portraitPartOf(size));
        });
    window = Window::open(options.windowSize, format);
    // The renderer needs none of the game either.
    const bool drawable = window && game->adoptContext();
    if (!launched.get() || !drawable) return false;
    MainLoop(*game, *window, bridge).run();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = parseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    return play(std::get<Options>(parsed)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
