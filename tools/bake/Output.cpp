/*
 * Keeps the asset folder equal to what was written in this run. Every write first records its
 * name, then touches the disk only if the bytes differ; removing stale files relies on those names
 * and so has to come after all writes.
 */
#include "Output.h"

namespace bake {

void Output::write(const std::string& name, std::string_view bytes, const Location& source) {
    // Claimed even if the file turns out unchanged, or removeStale() would delete it.
    claim(name, source);
    const fs::path file = folder_ / name;
    if (fs::is_regular_file(file) && fs::file_size(file) == bytes.size() && readFile(file) == bytes) return;
    writeFile(file, bytes);
    ++changed_;
}

void Output::copy(const std::string& name, const fs::path& file, const Location& source) {
    write(name, readFile(file), source);
}

void Output::removeStale() {
    for (const fs::path& file : listFiles(folder_)) {
        if (sources_.contains(file.lexically_relative(folder_).generic_string())) continue;
        fs::remove(file);
        ++changed_;
        // Climbs from the removed file and deletes folders that have become empty, but never the
        // asset folder itself.
        for (fs::path parent = file.parent_path(); parent != folder_ && fs::is_empty(parent);
             parent = parent.parent_path()) {
            fs::remove(parent);
        }
    }
}

void Output::claim(const std::string& name, const Location& source) {
    const fs::path path(name);
    // One file must have one spelling, as names are compared as text: "a//b" and "a/../b" fail
    // because they normalise to something else.
    if (path.is_absolute() || name.starts_with("..") || path.lexically_normal().generic_string() != name) {
        throw BakeError(source, "'" + name + "' is not a plain path inside the asset folder");
    }
    const std::scoped_lock lock(mutex_);
    if (const auto [first, isNew] = sources_.emplace(name, source); !isNew) {
        throw BakeError(source, name + " also comes from " + first->second.text());
    }
}

}  // namespace bake
