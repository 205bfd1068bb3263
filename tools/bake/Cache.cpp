/*
 * Finds or makes files whose names are a SHA-256 of the recipe they were made from, so a changed
 * recipe simply leads to another name. A miss is made under a scratch name and then renamed, which
 * lets threads and processes share the folder without a lock. Each fetch also renews the file's
 * time, and trimming goes by that time.
 */
#include "Cache.h"

#include <openssl/evp.h>

#include <array>
#include <chrono>

#include "BakeError.h"

namespace bake {
namespace {

/// Change this when the bake makes something else of the same recipe.
constexpr std::string_view kEdition = "1";
constexpr size_t kHashBytes = 32;
constexpr std::uintmax_t kRoomyBytes = 512 << 20;
constexpr std::chrono::minutes kLately{20};

std::string hashOf(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::array<unsigned char, kHashBytes> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr)) {
        throw BakeError("SHA-256 is not available");
    }
    std::string hex;
    for (const unsigned char byte : digest) hex += {kDigits[byte / 16], kDigits[byte % 16]};
    return hex;
}

}  // namespace

Cache::Cache(const fs::path& folder) : folder_(fs::absolute(folder)) {
    fs::create_directories(folder_);
}

fs::path Cache::fetch(std::string_view recipe, std::string_view ending, const Maker& make) {
    // The edition is hashed ahead of the recipe, so a new edition misses every file made under the
    // old one.
    fs::path file = folder_ / hashOf(std::string(kEdition).append(recipe)).append(ending);
    std::error_code missing;
    // Setting the time does two jobs: it fails if the file is missing, and it marks a present one
    // as used for trim().
    fs::last_write_time(file, fs::file_time_type::clock::now(), missing);
    if (missing) {
        const ScratchPath draft = scratch(ending);
        make(draft.path());
        // Draft and result lie in one folder, so the rename puts a whole file in place. If two
        // callers make the same recipe at once, the later rename replaces the earlier file.
        fs::rename(draft.path(), file);
        ++made_;
    }
    return file;
}

void Cache::trim() const {
    // Another bake may take any of these files away meanwhile.
    std::error_code gone;
    std::uintmax_t total = 0;
    std::vector<fs::path> unused;
    const auto limit = fs::file_time_type::clock::now() - kLately;
    for (const auto& entry : fs::directory_iterator(folder_)) {
        const std::uintmax_t size = entry.file_size(gone);
        if (gone) continue;
        total += size;
        // A hash is 64 hex digits long, which tells finished files from the shorter scratch names
        // of a bake still at work.
        const bool isOurs = entry.path().stem().string().size() == 2 * kHashBytes;
        if (isOurs && entry.last_write_time(gone) < limit) unused.push_back(entry.path());
    }
    if (total <= kRoomyBytes) return;
    for (const fs::path& file : unused) fs::remove(file, gone);
}

}  // namespace bake
