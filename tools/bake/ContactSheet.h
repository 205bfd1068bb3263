#pragma once

#include <string>
#include <vector>

#include "Bake.h"

namespace bake {

struct ContactSheetOptions {
    fs::path file;
    std::vector<std::string> matches;  ///< Pieces of picture names or source paths; none means all.
    double scale = 2;                  ///< Pixels per unit.
    std::string background = "#4a3f7a";
};

/// Draws the matching pictures side by side, each over its name and size, for an artist to look at.
void writeContactSheet(const Folders& folders, const ContactSheetOptions& options);

}  // namespace bake
