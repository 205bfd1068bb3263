/*
 * Puts a layer of its own between SQLite and the default file system (VFS). The constructor
 * registers it as the default, so files opened from then on get kMethods, which hand the work to
 * the real file stored right behind ours. On the way, write() refuses what would overfill the
 * limited folder and notes the file as unsynced, and sync() clears that note. All of this state
 * sits in one global, `disk`, so only one FaultyDisk may live at a time.
 */
#include "tests/support/FaultyDisk.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/io/Store.h"

namespace harness {
namespace {

namespace fs = std::filesystem;

struct Disk {
    // The VFS that was the default before ours; the destructor makes it the default again.
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    // Empty means that no limit is set.
    std::string folder;
    std::uintmax_t bytes = 0;
    std::set<std::string> unsynced;
};
Disk disk;

/// A file of ours: the real one follows it in the same block.
struct File {
    // Must stay the first member: SQLite holds a pointer to this base, and of() casts it back to
    // the whole File.
    sqlite3_file base;
    // Owned: allocated in open() and deleted in close().
    std::string* name;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File& of(sqlite3_file* file) {
    return *reinterpret_cast<File*>(file);
}

// Tells whether a write ending at `end` would take the folder over its limit. Only growth counts,
// so overwriting within a file passes even on a full disk. With 8192 bytes in the folder and a
// limit of 10000, growing a file from 4096 to 8192 would make 12288 and is refused.
bool outgrows(File& file, sqlite3_int64 end) {
    if (disk.folder.empty() || fs::path(*file.name).parent_path() != disk.folder) return false;
    sqlite3_int64 size = 0;
    file.real()->pMethods->xFileSize(file.real(), &size);
    return end > size && bytesIn(disk.folder) + (end - size) > disk.bytes;
}

int close(sqlite3_file* file) {
    const int result = of(file).real()->pMethods->xClose(of(file).real());
    delete of(file).name;
    return result;
}

int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    // Refused before the note is made, so a write that never reached the file does not count as
    // unsynced.
    if (outgrows(of(file), offset + amount)) return SQLITE_FULL;
    disk.unsynced.insert(fs::path(*of(file).name).filename());
    return of(file).real()->pMethods->xWrite(of(file).real(), data, amount, offset);
}

int sync(sqlite3_file* file, int flags) {
    const int result = of(file).real()->pMethods->xSync(of(file).real(), flags);
    // A failed flush keeps the note, since the data may still not be on the disk.
    if (result == SQLITE_OK) disk.unsynced.erase(fs::path(*of(file).name).filename());
    return result;
}

// The rest only pass the call on.
#define FORWARD(name, ...) of(file).real()->pMethods->name(of(file).real(), __VA_ARGS__)
int read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return FORWARD(xRead, data, amount, offset);
}
int truncate(sqlite3_file* file, sqlite3_int64 size) {
    return FORWARD(xTruncate, size);
}
int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return FORWARD(xFileSize, size);
}
int lock(sqlite3_file* file, int level) {
    return FORWARD(xLock, level);
}
int unlock(sqlite3_file* file, int level) {
    return FORWARD(xUnlock, level);
}
int checkReservedLock(sqlite3_file* file, int* out) {
    return FORWARD(xCheckReservedLock, out);
}
int fileControl(sqlite3_file* file, int operation, void* argument) {
    return FORWARD(xFileControl, operation, argument);
}
// Spelled out because FORWARD puts a comma before its arguments and so needs at least one.
int sectorSize(sqlite3_file* file) {
    return of(file).real()->pMethods->xSectorSize(of(file).real());
}
int deviceCharacteristics(sqlite3_file* file) {
    return of(file).real()->pMethods->xDeviceCharacteristics(of(file).real());
}
// The shared memory calls are what SQLite needs for a write-ahead log.
int shmMap(sqlite3_file* file, int page, int size, int extend, void volatile** memory) {
    return FORWARD(xShmMap, page, size, extend, memory);
}
int shmLock(sqlite3_file* file, int offset, int count, int flags) {
    return FORWARD(xShmLock, offset, count, flags);
}
void shmBarrier(sqlite3_file* file) {
    of(file).real()->pMethods->xShmBarrier(of(file).real());
}
int shmUnmap(sqlite3_file* file, int deleteFlag) {
    return FORWARD(xShmUnmap, deleteFlag);
}
#undef FORWARD

// Version 2 covers everything up to the shared memory calls. The two null entries belong to
// version 3, memory-mapped reads, so SQLite does not call them.
const sqlite3_io_methods kMethods = {
    2,
    close,
    read,
    write,
    truncate,
    sync,
    fileSize,
    lock,
    unlock,
    checkReservedLock,
    fileControl,
    sectorSize,
    deviceCharacteristics,
    shmMap,
    shmLock,
    shmBarrier,
    shmUnmap,
    nullptr,
    nullptr,
};

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File& ours = of(file);
    // Leaves pMethods null until the real open succeeds; SQLite closes only files whose pMethods
    // is set, so a failed open never reaches close().
    std::memset(&ours, 0, sizeof ours);
    const int result = disk.real->xOpen(disk.real, name, ours.real(), flags, outFlags);
    if (result != SQLITE_OK) return result;
    // SQLite passes a null name for temporary files; they get an empty one, which matches no
    // limited folder.
    ours.name = new std::string(name ? name : "");
    ours.base.pMethods = &kMethods;
    return SQLITE_OK;
}

// This and the calls below pass disk.real, not the VFS they were given, because the real methods
// expect their own object.
int remove(sqlite3_vfs*, const char* name, int syncFolder) {
    return disk.real->xDelete(disk.real, name, syncFolder);
}
int access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return disk.real->xAccess(disk.real, name, flags, out);
}
int fullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return disk.real->xFullPathname(disk.real, name, size, out);
}
int randomness(sqlite3_vfs*, int size, char* out) {
    return disk.real->xRandomness(disk.real, size, out);
}
int sleep(sqlite3_vfs*, int microseconds) {
    return disk.real->xSleep(disk.real, microseconds);
}
int currentTime(sqlite3_vfs*, double* out) {
    return disk.real->xCurrentTime(disk.real, out);
}
int lastError(sqlite3_vfs*, int size, char* out) {
    return disk.real->xGetLastError(disk.real, size, out);
}

}  // namespace

FaultyDisk::FaultyDisk() {
    // Registers the built-in VFS, so that the search below has a default to find.
    sqlite3_initialize();
    disk = Disk{};
    disk.real = sqlite3_vfs_find(nullptr);
    sqlite3_vfs& vfs = disk.vfs;
    // Version 1 promises only the basic calls, so the later fields may stay null.
    vfs.iVersion = 1;
    // SQLite allocates this many bytes per file: room for ours and, behind it, the real one.
    vfs.szOsFile = static_cast<int>(sizeof(File)) + disk.real->szOsFile;
    vfs.mxPathname = disk.real->mxPathname;
    vfs.zName = "faulty";
    vfs.xOpen = open;
    vfs.xDelete = remove;
    vfs.xAccess = access;
    vfs.xFullPathname = fullPathname;
    vfs.xRandomness = randomness;
    vfs.xSleep = sleep;
    vfs.xCurrentTime = currentTime;
    vfs.xGetLastError = lastError;
    sqlite3_vfs_register(&vfs, 1);
}

FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&disk.vfs);
    sqlite3_vfs_register(disk.real, 1);
}

void FaultyDisk::limit(const std::string& folder, std::uintmax_t bytes) {
    disk.folder = fs::absolute(folder).lexically_normal();
    disk.bytes = bytes;
}

void FaultyDisk::fill(const std::string& folder, engine::Store& store) {
    // The limit is exactly what the folder holds now, so the next byte of growth is refused.
    limit(folder, bytesIn(folder));
    // Too long for a page of the file, and so for the room that its journal has.
    constexpr std::size_t kLongerThanPages = 5 * 4096;
    store.setInt(std::string(kLongerThanPages, 'x'), 1);
}

std::set<std::string> FaultyDisk::unsynced() const {
    return disk.unsynced;
}

std::uintmax_t bytesIn(const std::string& folder) {
    std::uintmax_t total = 0;
    std::error_code ignored;
    // With an error code, a folder that cannot be opened yields no entries instead of throwing,
    // and the total is 0. Subfolders are not entered.
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored)) total += entry.file_size(ignored);
    }
    return total;
}

}  // namespace harness
