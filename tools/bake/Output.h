#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "BakeError.h"
#include "Files.h"

namespace bake {

/// The folder that the game reads. A file that is already right is left untouched. Jobs may share one.
class Output {
public:
    explicit Output(fs::path folder) : folder_(std::move(folder)) {}

    /// `name` is the path that the game asks for; `source` takes the blame if it is written twice.
    void write(const std::string& name, std::string_view bytes, const Location& source);
    void copy(const std::string& name, const fs::path& file, const Location& source);

    /// Removes every file that was not written through this object.
    void removeStale();

    /// How many files were changed, added or removed.
    int changedCount() const { return changed_; }

private:
    void claim(const std::string& name, const Location& source);

    fs::path folder_;
    std::mutex mutex_;
    std::map<std::string, Location> sources_;
    std::atomic<int> changed_ = 0;
};

}  // namespace bake
