#pragma once

#include <cstdint>
#include <string>

namespace playtest {

/// The options of one subcommand. Each keeps the value that it has as its default.
class Options {
public:
    virtual void add(const std::string& name, int& value, const std::string& help) = 0;
    virtual void add(const std::string& name, double& value, const std::string& help) = 0;
    /// A name without dashes is a required argument.
    virtual void add(const std::string& name, std::string& value, const std::string& help) = 0;
    virtual void addFlag(const std::string& name, bool& value, const std::string& help) = 0;

protected:
    ~Options() = default;
};

/// A subcommand. To add one, derive from this and list it in main.cpp.
class Command {
public:
    virtual ~Command() = default;

    virtual void declare(Options& options) = 0;
    /// False when the game has failed it. The same seed gives the same run.
    virtual bool run(std::int64_t seed) = 0;
};

}  // namespace playtest
