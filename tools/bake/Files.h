#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);

/// Creates the folders on the way. A reader sees the old file or the new one, never a part.
void writeFile(const fs::path& file, std::string_view bytes);

/// Every file below a folder, sorted, hidden ones left out. A missing folder has none.
std::vector<fs::path> listFiles(const fs::path& folder);

/// A path that no other thread or process uses. Whatever is there is removed with this object.
class ScratchPath {
public:
    ScratchPath(const fs::path& folder, std::string_view ending);
    ~ScratchPath();
    ScratchPath(const ScratchPath&) = delete;
    ScratchPath& operator=(const ScratchPath&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace bake
