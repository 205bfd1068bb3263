#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The packaged assets, and the folder that the game may write to.
class Files {
public:
    /// An asset is taken from the first of `assetFolders` that holds it.
    Files(std::vector<std::string> assetFolders, std::string writableFolder);

    /// Where the asset is on disk, if anywhere.
    std::optional<std::string> locate(std::string_view asset) const;
    std::optional<std::string> read(std::string_view asset) const;
    /// Replaces a file of the writable folder. False when that fails, or when `name` is not a plain
    /// file name.
    bool write(std::string_view name, std::string_view content) const;

private:
    std::vector<std::string> assetFolders_;
    std::string writableFolder_;
};

Files& files();

}  // namespace engine
