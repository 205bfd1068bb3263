#include "engine/io/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "settings.db";
constexpr const char* kJournalSuffix = "-wal";

// With an exclusive lock the journal needs no shared-memory file.
constexpr const char* kPrepareForWriting = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;)";

enum class Opening { Done, Damaged, Denied };

struct Closer {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, Closer>;
using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

/// Keeps other copies of the game out of a folder. The system lifts it however the process ends.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
        : descriptor_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
          refused_(descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {}
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    bool wasRefused() const { return refused_; }

private:
    int descriptor_;
    bool refused_;
};

Database connect(const std::string& name, int flags) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    return Database(database);
}

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return Statement(statement);
}

std::string textOf(const Statement& row, int column) {
    const unsigned char* text = sqlite3_column_text(row.get(), column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// Fills `entries` only if the whole file is sound.
bool readAll(sqlite3* database, Store::Entries& entries) {
    const Statement check = prepare(database, "PRAGMA integrity_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW || textOf(check, 0) != "ok") return false;
    const Statement rows = prepare(database, "SELECT key, value FROM settings");
    if (!rows) return false;
    while (sqlite3_step(rows.get()) == SQLITE_ROW)
        entries[textOf(rows, 0)] = sqlite3_column_int(rows.get(), 1);
    return true;
}

/// The name under which SQLite reads a file without writing anything beside it.
std::string immutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char letter : path) uri += format("%%%02X", letter);
    return uri + "?immutable=1";
}

bool isThere(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}  // namespace

struct Store::State {
    explicit State(const std::string& folder) : lock(folder), path(fs::path(folder) / kFileName) {}

    FolderLock lock;
    std::string path;
    Database database;
    /// Null when the file cannot be written.
    Statement insert;
    Entries entries;
    /// Keys whose values have not reached the disk. They are tried again with every write.
    std::set<std::string> unsaved;
    bool reportedUnwritable = false;

    void load();
    Opening openForWriting();
    bool readWithoutWriting();
    bool setAside() const;
    bool write(const std::string& key);
    void reportUnwritable();
};

void Store::State::load() {
    const Opening opening = openForWriting();
    if (opening == Opening::Done) return;
    // A sound file on a full or read-only disk cannot be opened for writing either.
    const bool unreadable = isThere(path) && (opening == Opening::Damaged || !readWithoutWriting());
    if (unreadable && setAside() && openForWriting() == Opening::Done) return;
    reportUnwritable();
}

Opening Store::State::openForWriting() {
    Database candidate = connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!candidate) return Opening::Denied;
    // Closing a damaged file must leave it, and its journal, as they were found.
    sqlite3_db_config(candidate.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const int result = sqlite3_exec(candidate.get(), kPrepareForWriting, nullptr, nullptr, nullptr);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) return Opening::Damaged;
    if (result != SQLITE_OK) return Opening::Denied;
    if (!readAll(candidate.get(), entries)) return Opening::Damaged;

    sqlite3_db_config(candidate.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    database = std::move(candidate);
    insert = prepare(database.get(), "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
    return insert ? Opening::Done : Opening::Denied;
}

bool Store::State::readWithoutWriting() {
    const Database reader = connect(immutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    return reader && readAll(reader.get(), entries);
}

bool Store::State::setAside() const {
    std::string aside;
    for (int number = 1; aside.empty() || isThere(aside); ++number) {
        aside = format("%s.damaged-%d", path.c_str(), number);
    }
    std::error_code failure;
    fs::rename(path, aside, failure);
    if (failure) return false;
    fs::rename(path + kJournalSuffix, aside + kJournalSuffix, failure);
    logError("The saved game cannot be read. It is kept as %s, and a new game starts.", aside.c_str());
    return true;
}

bool Store::State::write(const std::string& key) {
    sqlite3_bind_text(insert.get(), 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert.get(), 2, entries[key]);
    const bool written = sqlite3_step(insert.get()) == SQLITE_DONE;
    sqlite3_reset(insert.get());
    return written;
}

void Store::State::reportUnwritable() {
    if (std::exchange(reportedUnwritable, true)) return;
    logError("Cannot write %s. The game goes on, but progress is not being saved.", path.c_str());
}

std::unique_ptr<Store> Store::open(const std::string& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    auto state = std::make_unique<State>(folder);
    if (state->lock.wasRefused()) {
        logError("Another copy of the game is already running on %s.", folder.c_str());
        return nullptr;
    }
    state->load();
    return std::unique_ptr<Store>(new Store(std::move(state)));
}

Store::Store(std::unique_ptr<State> state) : state_(std::move(state)) {}

Store::~Store() = default;

int Store::getInt(std::string_view key) const {
    const auto entry = state_->entries.find(key);
    return entry == state_->entries.end() ? 0 : entry->second;
}

void Store::setInt(std::string_view key, int value) {
    const auto entry = state_->entries.find(key);
    if (entry != state_->entries.end() && entry->second == value) return;
    state_->entries[std::string(key)] = value;
    if (!state_->insert) return;

    state_->unsaved.emplace(key);
    std::erase_if(state_->unsaved, [this](const std::string& each) { return state_->write(each); });
    if (!state_->unsaved.empty()) state_->reportUnwritable();
}

const Store::Entries& Store::entries() const {
    return state_->entries;
}

}  // namespace engine
