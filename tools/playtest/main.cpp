// Plays the real game without a window, through touches and host calls, in simulated time.

#include <CLI/CLI.hpp>
#include <memory>

#include "tools/playtest/Campaign.h"
#include "tools/playtest/Journey.h"
#include "tools/playtest/MonkeyRun.h"
#include "tools/playtest/Shots.h"

namespace {

using namespace playtest;

/// Keeps the parser, which is slow to compile, out of the subcommands' files.
class ParsedOptions final : public Options {
public:
    explicit ParsedOptions(CLI::App& parser) : parser_(parser) {}

    void add(const std::string& name, int& value, const std::string& help) override {
        // The value that the variable holds at this moment becomes the default shown in the help,
        // so it must be set before the call. Zero and negative numbers are refused.
        parser_.add_option(name, value, help)->capture_default_str()->check(CLI::PositiveNumber);
    }
    void add(const std::string& name, double& value, const std::string& help) override {
        parser_.add_option(name, value, help)->capture_default_str()->check(CLI::PositiveNumber);
    }
    void add(const std::string& name, std::string& value, const std::string& help) override {
        // A name without a leading dash is a positional argument and must be given; one such as
        // "--name" may be left out.
        parser_.add_option(name, value, help)->capture_default_str()->required(!name.starts_with('-'));
    }
    void addFlag(const std::string& name, bool& value, const std::string& help) override {
        parser_.add_flag(name, value, help);
    }

private:
    CLI::App& parser_;
};

struct Subcommand {
    const char* name;
    const char* help;
    std::unique_ptr<Command> command;
};

}  // namespace

int main(int argc, char** argv) {
    const Subcommand subcommands[] = {
        {"campaign", "Plays each level as an ordinary player who buys nothing", std::make_unique<Campaign>()},
        {"journey", "Plays from an empty store to the last win, and prints the economy",
         std::make_unique<Journey>()},
        {"monkey", "Does everything at random, and checks that nothing breaks",
         std::make_unique<MonkeyRun>()},
        {"shots", "Saves a picture of every screen, popup, cover and level", std::make_unique<Shots>()},
    };

    CLI::App app("Plays the game without a window, in simulated time.");
    app.require_subcommand(1);
    // All subcommands write to this one variable, which works because exactly one of them can be
    // chosen.
    std::int64_t seed = 1;
    for (const auto& [name, help, command] : subcommands) {
        CLI::App* parser = app.add_subcommand(name, help);
        parser->add_option("--seed", seed, "The same seed gives the same run")->capture_default_str();
        ParsedOptions options(*parser);
        // The parser keeps references to the variables declared here and fills them during the
        // parse below, so they must outlive this loop. The wrapper itself may go at the end of
        // each round.
        command->declare(options);
    }
    // Returns from main on a bad argument or a request for help, before any command runs.
    CLI11_PARSE(app, argc, argv);

    for (const auto& [name, help, command] : subcommands) {
        if (app.got_subcommand(name) && !command->run(seed)) return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
