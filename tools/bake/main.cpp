/*
 * Reads the command line, then either draws a contact sheet or bakes everything and prints what
 * changed. The output and cache folders default to places beside the executable, found through
 * Linux's /proc, while the project defaults to the current folder. An exception, even from finding
 * those folders, ends in a message and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "Bake.h"
#include "ContactSheet.h"

int main(int argc, char** argv) try {
    const auto buildFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
    bake::Folders folders{".", buildFolder / "assets", buildFolder / "bake-cache"};
    bake::ContactSheetOptions contact;

    CLI::App app("Bakes content/ and assets/ into the assets folder beside this program.");
    // Has to precede the options, which take these defaults as they are added. The help then shows
    // the values already set above.
    app.option_defaults()->always_capture_default();
    app.add_option("--project", folders.project, "The folder that holds content/ and assets/");
    app.add_option("--cache", folders.cache, "Where finished work is kept")
        ->envname("SUGAR_ORBIT_BAKE_CACHE");
    auto* sheet =
        app.add_option("--contact-sheet", contact.file, "Bake nothing; draw the pictures into this PNG");
    app.add_option("--match", contact.matches, "Only pictures with this in their name or source path")
        ->needs(sheet);
    app.add_option("--scale", contact.scale, "Pixels per unit")->check(CLI::PositiveNumber)->needs(sheet);
    app.add_option("--background", contact.background, "The colour behind them")->needs(sheet);
    // Returns from main by itself, for --help as well as for bad arguments.
    CLI11_PARSE(app, argc, argv);

    // True if the option was given; the pointer itself is always set.
    if (*sheet) {
        bake::writeContactSheet(folders, contact);
    } else {
        const bake::Summary summary = bake::bakeAll(folders);
        std::cout << "Baked the assets: " << summary.changed << " files changed, " << summary.made
                  << " made anew\n";
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
