#include "hosts/desktop/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <sstream>

#include "engine/gfx/Texture.h"
#include "hosts/desktop/Log.h"

namespace {

constexpr const char* kVerifyKeyVariable = "SUGAR_ORBIT_VERIFY_KEY";
constexpr int kSmallestSide = 120;
/// The picture is drawn whole, and so never larger than a texture may be.
constexpr int kLargestSide = engine::kLargestTextureSide;
constexpr int kBadUsage = 2;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Empty when the environment names no home.
std::string defaultDataFolder() {
    const std::string dataHome = environment("XDG_DATA_HOME");
    if (dataHome.starts_with('/')) return dataHome + "/sugar-orbit";
    const std::string home = environment("HOME");
    return home.starts_with('/') ? home + "/.local/share/sugar-orbit" : "";
}

engine::Size parseSize(const std::string& text) {
    std::istringstream input(text);
    int width = 0;
    int height = 0;
    char times = 0;
    const bool wellFormed = input >> width >> times >> height && times == 'x' && input.eof();
    if (!wellFormed || std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
        throw CLI::ValidationError("--size", "expected a size like 480x800, each side from " +
                                                 std::to_string(kSmallestSide) + " to " +
                                                 std::to_string(kLargestSide));
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::string checkUrl(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected an http or https URL";
}

}  // namespace

std::variant<Options, int> parseOptions(int argc, char** argv) {
    Options options;
    options.dataFolder = defaultDataFolder();
    options.verifyKey = environment(kVerifyKeyVariable);

    CLI::App app("Sugar Orbit, a brick-breaker among candy planets.", "sugar-orbit");
    app.footer(std::string("The mouse is your finger, and Escape goes back.\n"
                           "Statistics are signed with the key in ") +
               kVerifyKeyVariable + ".");
    const auto setSize = [&](const std::string& text) { options.windowSize = parseSize(text); };
    app.add_option_function<std::string>("--size", setSize,
                                         "The window's size (default: to suit the display)")
        ->option_text("WxH");
    const std::string defaultFolder =
        options.dataFolder.empty() ? "none, as neither HOME nor XDG_DATA_HOME is set" : options.dataFolder;
    app.add_option("--data-dir", options.dataFolder,
                   "Where the game is saved (default: " + defaultFolder + ")")
        ->option_text("DIR");
    app.add_flag("--verbose", options.verbose, "Print the routine log lines too");
    CLI::Option* url =
        app.add_option("--stats-url", options.statsUrl, "Send play statistics here (default: send nothing)")
            ->check(checkUrl)
            ->option_text("URL");
    app.add_option("--stats-params", options.statsParams, "Append this to each of those requests")
        ->needs(url)
        ->option_text("TEXT");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        desktop::logError("%s (see --help)", error.what());
        return kBadUsage;
    }
    if (options.dataFolder.empty()) {
        desktop::logError("--data-dir: no folder to save the game in; give one, or set HOME (see --help)");
        return kBadUsage;
    }
    return options;
}
