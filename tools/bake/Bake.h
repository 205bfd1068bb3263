#pragma once

#include "Cache.h"
#include "Files.h"
#include "Output.h"

namespace bake {

struct Folders {
    fs::path project;  ///< Holds content/ and assets/.
    fs::path output;
    fs::path cache;
};

/// What every step of a bake works with.
struct Bakery {
    fs::path project;
    Cache& cache;
    Output& output;
};

struct Summary {
    int made = 0;     ///< Files that the cache did not have.
    int changed = 0;  ///< Output files changed, added or removed.
};

/// Brings the output folder up to date with the sources, or throws a BakeError.
Summary bakeAll(const Folders& folders);

}  // namespace bake
