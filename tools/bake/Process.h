#pragma once

#include <string>
#include <vector>

#include "BakeError.h"

namespace bake {

/// Runs a program from the PATH, with no shell between, and returns all that it printed.
/// If it cannot start or fails, the error names `source` and quotes the program.
std::string runProgram(std::vector<std::string> arguments, const Location& source);

}  // namespace bake
