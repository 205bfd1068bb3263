#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace engine {
class Store;
}

namespace harness {

/// While it lives, the files that SQLite opens go through it. It can make the disk too small, and it
/// knows which files were written to since they were last flushed to the disk.
class FaultyDisk {
public:
    FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;
    ~FaultyDisk();

    /// From now on, the files in `folder` may take up `bytes` in all; a write beyond that fails as on a
    /// full disk.
    void limit(const std::string& folder, std::uintmax_t bytes);
    /// Fills the disk under a store that is in use: its files may no longer grow, and it is given a
    /// write that would grow them. What it writes once it has room again is its own affair.
    void fill(const std::string& folder, engine::Store& store);
    /// The names of the files whose last writes may still be lost in a power cut.
    std::set<std::string> unsynced() const;
};

/// The bytes that the files of a folder take up.
std::uintmax_t bytesIn(const std::string& folder);

}  // namespace harness
