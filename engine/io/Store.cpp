#include "engine/io/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <set>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "settings.db";
constexpr const char* kJournalSuffix = "-wal";

// With an exclusive lock the journal needs no shared-memory file. It does not write to the file.
constexpr const char* kKeepOthersOut = "PRAGMA locking_mode = EXCLUSIVE";

// The journal is folded back into the file every few pages and then cut back, so that saving needs
// little more room than the save itself.
constexpr const char* kPrepareForWriting = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA wal_autocheckpoint = 4;
    PRAGMA journal_size_limit = 16384;
    CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;)";

using Trouble = Store::Trouble;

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

/// What became of an attempt to read or write the file.
struct Outcome {
    Trouble trouble = Trouble::None;
    bool damaged = false;
    std::string reason;

    bool ok() const { return trouble == Trouble::None && !damaged; }
};

Outcome troubleOf(int result, int systemError) {
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) return {Trouble::None, true, "damaged"};
    if (result == SQLITE_FULL || systemError == ENOSPC) return {Trouble::DiskFull, false, "the disk is full"};
    if (result == SQLITE_BUSY || result == SQLITE_LOCKED)
        return {Trouble::InUse, false, "another program is using it"};
    if (result == SQLITE_PERM || result == SQLITE_READONLY || result == SQLITE_AUTH ||
        systemError == EACCES || systemError == EPERM || systemError == EROFS) {
        return {Trouble::NotAllowed, false, "the game may not use it"};
    }
    return {Trouble::Failed, false, systemError ? std::strerror(systemError) : sqlite3_errstr(result)};
}

Outcome troubleOf(sqlite3* database, int result) {
    return troubleOf(result, database ? sqlite3_system_errno(database) : 0);
}

/// Looks at a file without opening it as a database, which would wait for ever on a pipe.
Outcome probe(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return errno == ENOENT ? Outcome{} : troubleOf(SQLITE_CANTOPEN, errno);
    struct stat status {};
    const bool regular = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    close(descriptor);
    return regular ? Outcome{} : Outcome{Trouble::NotAFile, false, "it is not a file"};
}

Outcome connect(const std::string& name, int flags, Database& connection) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    connection.reset(database);
    return result == SQLITE_OK ? Outcome{} : troubleOf(database, result);
}

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return Statement(statement);
}

int run(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

std::string textOf(const Statement& row, int column) {
    const unsigned char* text = sqlite3_column_text(row.get(), column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// The game writes only ints, but another program may have put any number in the file. One beyond an
/// int is held to its end, so that each key's own bounds then hold it as they hold any other number.
int nearestInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

bool hasTable(sqlite3* database) {
    const Statement table = prepare(database, "SELECT 1 FROM sqlite_schema WHERE name = 'settings'");
    return table && sqlite3_step(table.get()) == SQLITE_ROW;
}

/// Checks the whole file, and only then fills `entries` from it.
Outcome readAll(sqlite3* database, Store::Entries& entries) {
    const Statement check = prepare(database, "PRAGMA integrity_check(1)");
    if (!check) return troubleOf(database, sqlite3_errcode(database));
    const int step = sqlite3_step(check.get());
    if (step != SQLITE_ROW) return troubleOf(database, step == SQLITE_DONE ? SQLITE_CORRUPT : step);
    if (textOf(check, 0) != "ok") return {Trouble::None, true, "damaged"};
    // A file that was created on a full disk may hold no table yet.
    if (!hasTable(database)) return {};
    const Statement rows = prepare(database, "SELECT key, value FROM settings");
    if (!rows) return {Trouble::None, true, "damaged"};
    Store::Entries found;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW)
        found[textOf(rows, 0)] = nearestInt(sqlite3_column_int64(rows.get(), 1));
    if (result != SQLITE_DONE) return troubleOf(database, result);
    entries = std::move(found);
    return {};
}

/// The name under which SQLite reads a file, and nothing beside it, without writing a byte.
std::string immutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char letter : path) uri += format("%%%02X", letter);
    return uri + "?immutable=1";
}

bool isThere(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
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
    /// Keys whose values have not reached the file. They are tried again with every write.
    std::set<std::string> unsaved;
    /// The actions under way; their writes wait for the last to end.
    int actions = 0;
    std::set<Trouble> reported;
    Trouble untold = Trouble::None;

    void load();
    Outcome readAsFound();
    Outcome openForWriting();
    bool setAside();
    void save(bool durable);
    int transaction(bool durable);
    void report(const Outcome& outcome);
};

void Store::State::load() {
    for (const std::string& name : {path, path + kJournalSuffix}) {
        if (const Outcome found = probe(name); !found.ok()) return report(found);
    }
    if (isThere(path)) {
        const Outcome reading = readAsFound();
        if (reading.damaged && !setAside()) return report({Trouble::Failed, false, "it cannot be renamed"});
        if (!reading.ok() && !reading.damaged) return report(reading);
    }
    const Outcome writing = openForWriting();
    if (!writing.ok()) report(writing);
}

Outcome Store::State::readAsFound() {
    // Without a journal, the file alone is the save: it is read as it lies, without a lock or a byte
    // written. A journal may hold what a checkpoint was copying when the game was killed, so that the
    // file is only sound with it.
    std::error_code noJournal;
    if (fs::file_size(path + kJournalSuffix, noJournal) == 0 || noJournal) {
        Database alone;
        if (Outcome outcome = connect(immutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, alone);
            !outcome.ok() || !(outcome = readAll(alone.get(), entries)).ok()) {
            return outcome;
        }
    }

    // Then with its journal, which SQLite reads in without writing to the file until it is told to.
    Database candidate;
    if (const Outcome outcome = connect(path, SQLITE_OPEN_READWRITE, candidate); !outcome.ok())
        return outcome;
    sqlite3_db_config(candidate.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (const int result = run(candidate.get(), kKeepOthersOut); result != SQLITE_OK)
        return troubleOf(candidate.get(), result);
    if (sqlite3_db_readonly(candidate.get(), "main") == 1) return troubleOf(SQLITE_READONLY, 0);
    if (const Outcome outcome = readAll(candidate.get(), entries); !outcome.ok()) return outcome;
    database = std::move(candidate);
    return {};
}

Outcome Store::State::openForWriting() {
    if (!database) {
        const Outcome outcome = connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, database);
        if (!outcome.ok()) return outcome;
        if (const int result = run(database.get(), kKeepOthersOut); result != SQLITE_OK)
            return troubleOf(database.get(), result);
    }
    // Never damage from here on: the file passed its check, or the store has just made it.
    if (const int result = run(database.get(), kPrepareForWriting); result != SQLITE_OK) {
        Outcome outcome = troubleOf(database.get(), result);
        if (outcome.damaged) outcome = {Trouble::Failed, false, sqlite3_errstr(result)};
        return outcome;
    }
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    insert = prepare(database.get(), "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
    return insert ? Outcome{} : troubleOf(database.get(), sqlite3_errcode(database.get()));
}

bool Store::State::setAside() {
    database.reset();
    entries.clear();
    std::string aside;
    for (int number = 1; aside.empty() || isThere(aside); ++number) {
        aside = format("%s.damaged-%d", path.c_str(), number);
    }
    std::error_code failure;
    fs::rename(path, aside, failure);
    if (failure) return false;
    if (isThere(path + kJournalSuffix)) fs::rename(path + kJournalSuffix, aside + kJournalSuffix, failure);
    logError("The saved game cannot be read. It is kept as %s, and a new game starts.", aside.c_str());
    reported.insert(Trouble::SetAside);
    untold = Trouble::SetAside;
    return true;
}

void Store::State::save(bool durable) {
    if (!insert || unsaved.empty()) return;
    int result = transaction(durable);
    if (result == SQLITE_FULL) {
        // Most of the room may be the journal's: fold it into the file, cut it to nothing, try again.
        run(database.get(), "PRAGMA wal_checkpoint(TRUNCATE)");
        result = transaction(durable);
    }
    if (result == SQLITE_OK) {
        unsaved.clear();
    } else {
        report(troubleOf(database.get(), result));
    }
}

int Store::State::transaction(bool durable) {
    sqlite3* const handle = database.get();
    if (durable) run(handle, "PRAGMA synchronous = FULL");
    int result = run(handle, "BEGIN");
    for (auto key = unsaved.begin(); result == SQLITE_OK && key != unsaved.end(); ++key) {
        sqlite3_bind_text(insert.get(), 1, key->c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert.get(), 2, entries[*key]);
        result = sqlite3_step(insert.get()) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(handle);
        sqlite3_reset(insert.get());
    }
    if (result == SQLITE_OK) result = run(handle, "COMMIT");
    if (!sqlite3_get_autocommit(handle)) run(handle, "ROLLBACK");
    if (durable) run(handle, "PRAGMA synchronous = NORMAL");
    return result;
}

void Store::State::report(const Outcome& outcome) {
    if (!reported.insert(outcome.trouble).second) return;
    untold = outcome.trouble;
    logError("Cannot write %s: %s. The game goes on, but progress is not being saved.", path.c_str(),
             outcome.reason.c_str());
}

Store::Action::Action(Store& store) : store_(store) {
    ++store_.state_->actions;
}

Store::Action::~Action() {
    if (--store_.state_->actions == 0) store_.state_->save(true);
}

std::unique_ptr<Store> Store::open(const std::string& folder) {
    if (folder.empty()) {
        logError("No folder was given to save the game in.");
        return nullptr;
    }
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
    if (state_->actions == 0) state_->save(false);
}

const Store::Entries& Store::entries() const {
    return state_->entries;
}

Store::Trouble Store::takeTrouble() {
    return std::exchange(state_->untold, Trouble::None);
}

}  // namespace engine
