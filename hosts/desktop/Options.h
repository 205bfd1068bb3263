#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/base/Geometry.h"

struct Options {
    std::optional<engine::Size> windowSize;
    std::string dataFolder;
    bool verbose = false;
    std::string statsUrl;
    std::string statsParams;
    std::string verifyKey;
};

/// The options; or the exit code, when the help or a complaint has been printed.
std::variant<Options, int> parseOptions(int argc, char** argv);
