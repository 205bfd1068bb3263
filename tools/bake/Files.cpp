/*
 * Reads, writes and lists files, and hands out scratch paths that clean up after themselves.
 * Writing goes through such a path beside the target and ends in a rename.
 */
#include "Files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

#include "BakeError.h"

namespace bake {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError("cannot read " + file.string());
    std::string bytes(fs::file_size(file), '\0');
    in.read(bytes.data(), std::ssize(bytes));
    if (!in) throw BakeError("cannot read " + file.string());
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    // The draft lies in the target's own folder because a rename cannot cross file systems. The
    // path is made absolute first, since a bare file name has no parent.
    const ScratchPath draft(fs::absolute(file).parent_path(), ".part");
    std::ofstream out(draft.path(), std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is still buffered, so the check after it also catches a disk that fills
    // up at the end.
    out.close();
    if (!out) throw BakeError("cannot write " + file.string());
    fs::rename(draft.path(), file);
}

std::vector<fs::path> listFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

ScratchPath::ScratchPath(const fs::path& folder, std::string_view ending) {
    // The process number keeps processes apart and the counter keeps threads apart.
    static std::atomic<int> serial;
    fs::create_directories(folder);
    path_ = folder / ("scratch-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
    path_ += ending;
}

ScratchPath::~ScratchPath() {
    // A destructor must not throw, and after a successful rename there is nothing left to remove.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace bake
