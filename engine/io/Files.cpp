/*
 * Reads assets from the first listed folder that holds them, and writes files into a single folder
 * apart from those.
 */
#include "engine/io/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

Files::Files(std::vector<std::string> assetFolders, std::string writableFolder)
    : assetFolders_(std::move(assetFolders)), writableFolder_(std::move(writableFolder)) {}

std::optional<std::string> Files::locate(std::string_view asset) const {
    for (const std::string& folder : assetFolders_) {
        std::string path = folder + '/' + std::string(asset);
        std::error_code ignored;
        if (std::filesystem::is_regular_file(path, ignored)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view asset) const {
    const auto path = locate(asset);
    if (!path) return std::nullopt;
    const std::ifstream file(*path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    // An empty file puts nothing in the stream, and the result is then an empty string, not
    // nullopt.
    content << file.rdbuf();
    return std::move(content).str();
}

bool Files::write(std::string_view name, std::string_view content) const {
    if (name.find('/') != std::string_view::npos) return false;
    std::ofstream file(writableFolder_ + '/' + std::string(name));
    // Flushed before the check, so that a failure to write out buffered content shows in the
    // result, as a failed open does.
    file << content << std::flush;
    return file.good();
}

}  // namespace engine
