#pragma once

#include <atomic>
#include <functional>
#include <string_view>

#include "Files.h"

namespace bake {

/// Finished files, each named for the hash of all that went into it. Threads and processes may share one.
class Cache {
public:
    using Maker = std::function<void(const fs::path& target)>;

    explicit Cache(const fs::path& folder);

    /// The file for `recipe`, which has to hold everything that the result depends on. If there is none
    /// yet, `make` writes it to the path it is given, which ends in `ending` (".png").
    fs::path fetch(std::string_view recipe, std::string_view ending, const Maker& make);

    /// A place for a file that is only a step on the way.
    ScratchPath scratch(std::string_view ending) const { return {folder_, ending}; }

    /// Forgets what no bake has used lately, once the folder has grown large.
    void trim() const;

    /// How many files this object had to make.
    int madeCount() const { return made_; }

private:
    fs::path folder_;
    std::atomic<int> made_ = 0;
};

}  // namespace bake
