/*
 * Checks that the settings store keeps its data through restarts, damage, full disks and sudden
 * death. Tests work on real files in a scratch folder and usually reopen the store to see what was
 * truly saved. A store has to end before the next one opens on the same folder, because a second
 * one is refused; that is why many stores live in a block of their own. Where a save cannot be
 * used, the store is expected to play on in memory, give its trouble once through takeTrouble and
 * write the reason to the log.
 */
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/base/Random.h"
#include "engine/io/Files.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/Fixtures.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using Trouble = Store::Trouble;
namespace fs = std::filesystem;

namespace {

/// While it lives, no file can be written.
class FullDisk {
public:
    FullDisk() {
        // By default this signal ends the process when a write passes the size limit. Ignored, it
        // lets the write fail with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Lowers only the soft limit. With the hard limit untouched, the destructor can raise it
        // again without privileges.
        const rlimit nothing{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

/// While it lives, even root obeys the modes of files.
class WithoutOverride {
public:
    WithoutOverride() {
        capget(&header_, before_);
        __user_cap_data_struct lowered[2] = {before_[0], before_[1]};
        // Both capabilities are in the first of the two 32-bit words that version 3 uses. Only the
        // effective set loses them; they stay permitted, so the destructor can take them back. The
        // change holds for the calling thread alone.
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        capset(&header_, lowered);
    }
    ~WithoutOverride() { capset(&header_, before_); }

private:
    static int capget(__user_cap_header_struct* header, __user_cap_data_struct* data) {
        return static_cast<int>(syscall(SYS_capget, header, data));
    }
    static int capset(__user_cap_header_struct* header, __user_cap_data_struct* data) {
        return static_cast<int>(syscall(SYS_capset, header, data));
    }

    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct before_[2]{};
};

class SettingsStore : public harness::EngineTest {
protected:
    std::unique_ptr<Store> open() { return Store::open(folder); }
    std::string bytesOf(const std::string& name) { return Files({folder}, folder).read(name).value_or(""); }
    std::vector<std::string> filesSetAside() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename();
            if (name.find("damaged") != std::string::npos) names.push_back(name);
        }
        return names;
    }

    // The folder does not exist yet, so the store has to make it. The percent and question marks
    // have a meaning in SQLite's URI file names and must be taken literally here.
    const std::string folder = stage.scratchFolder() + "/not there/100%?";
};

TEST_F(SettingsStore, KeepsWhatWasSet) {
    {
        const auto store = open();
        EXPECT_EQ(store->getInt("gold"), 0);
        store->setInt("gold", 5);
        store->setInt("gold", -7);
        store->setBool("'); DROP TABLE settings; --", true);
    }
    // Entries come sorted by key, and true is kept as 1. The key that looks like SQL must come
    // back as plain text, with the table still there.
    EXPECT_THAT(open()->entries(), ElementsAre(Pair("'); DROP TABLE settings; --", 1), Pair("gold", -7)));
    EXPECT_THAT(stage.log(), IsEmpty());
}

TEST_F(SettingsStore, RefusesASecondCopyUntilTheFirstHasEnded) {
    auto first = open();
    EXPECT_EQ(open(), nullptr);
    EXPECT_THAT(stage.log(), ElementsAre(HasSubstr("already running")));
    first->setInt("gold", 5);
    first.reset();
    EXPECT_EQ(open()->getInt("gold"), 5);
}

/// A save in the older journal's mode whose table is damaged: the store's own settings would rewrite
/// its header.
std::string damagedInTheOlderMode(const std::string& scratch) {
    const std::string path = scratch + "/older.db";
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    sqlite3_exec(database,
                 "CREATE TABLE settings (key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;"
                 "INSERT INTO settings VALUES ('gold', 5);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(database);
    std::string bytes = Files({scratch}, scratch).read("older.db").value_or("");
    constexpr std::size_t kTablePage = 4096;
    // Page 1 holds the header and the schema, and the table starts on page 2, at byte 4096. The
    // first byte of that page gives its kind, and 0x7f is none that SQLite knows. The header stays
    // sound, so the damage shows only when the table is read.
    if (bytes.size() > kTablePage) bytes[kTablePage] = 0x7f;
    return bytes;
}

TEST_F(SettingsStore, SetsEachDamagedFileAsideAndStartsFresh) {
    open()->setInt("gold", 5);
    const std::string sound = bytesOf("settings.db");
    const std::size_t half = sound.size() / 2;
    const std::string damaged[] = {"These are not the settings that were saved here.", sound.substr(0, half),
                                   sound.substr(0, half) + std::string(half, 'x'),
                                   damagedInTheOlderMode(stage.scratchFolder())};
    int number = 0;
    for (const std::string& bytes : damaged) {
        // Files set aside stay in the folder, so the number rises with each round, from damaged-1
        // to damaged-4.
        const std::string aside = "settings.db.damaged-" + std::to_string(++number);
        std::ofstream(folder + "/settings.db") << bytes;
        {
            const auto store = open();
            EXPECT_THAT(store->entries(), IsEmpty()) << aside;
            EXPECT_EQ(store->takeTrouble(), Trouble::SetAside) << aside;
            // Asking for the trouble also clears it.
            EXPECT_EQ(store->takeTrouble(), Trouble::None) << aside;
            store->setInt("gold", number);
        }
        EXPECT_TRUE(stage.logged(aside));
        // The file set aside must match to the byte, so the store may change nothing in it before
        // it has found the damage. Comparing inside EXPECT_TRUE keeps binary data out of the
        // failure message.
        EXPECT_TRUE(bytesOf(aside) == bytes) << aside;
        EXPECT_EQ(open()->getInt("gold"), number);
    }
}

TEST_F(SettingsStore, LeavesAFileThatItMayNotUseWhereItIsAndSaysWhy) {
    open()->setInt("gold", 5);
    const std::string path = folder + "/settings.db";
    const std::string sound = bytesOf("settings.db");
    struct Obstacle {
        const char* name;
        Trouble trouble;
        std::function<std::function<void()>()> put;  ///< Returns what lifts it.
    };
    const Obstacle obstacles[] = {
        {"held by another program", Trouble::InUse,
         [&] {
             sqlite3* other = nullptr;
             sqlite3_open(path.c_str(), &other);
             sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
             return [other] { sqlite3_close(other); };
         }},
        {"not for this user", Trouble::NotAllowed,
         [&] {
             chmod(path.c_str(), 0);
             // Root could open the file in spite of mode 0. The guard is shared because
             // std::function needs a copyable lambda, and a copied guard would give the
             // capabilities back as soon as one copy ended.
             auto override = std::make_shared<WithoutOverride>();
             return [&path, override]() mutable {
                 override.reset();
                 chmod(path.c_str(), 0600);
             };
         }},
    };
    for (const Obstacle& obstacle : obstacles) {
        const std::function<void()> lift = obstacle.put();
        {
            const auto store = open();
            EXPECT_EQ(store->takeTrouble(), obstacle.trouble) << obstacle.name;
            // The change lives in memory only. The store ends before the obstacle is lifted, so
            // the 9 must never reach the file, which still gives 5 afterwards.
            store->setInt("gold", 9);
            EXPECT_EQ(store->getInt("gold"), 9);
        }
        lift();
        EXPECT_TRUE(bytesOf("settings.db") == sound) << obstacle.name;
        EXPECT_THAT(filesSetAside(), IsEmpty()) << obstacle.name;
        EXPECT_EQ(open()->getInt("gold"), 5) << obstacle.name;
    }
    EXPECT_THAT(stage.log(),
                ElementsAre(HasSubstr("another program is using it"), HasSubstr("may not use it")));
}

TEST_F(SettingsStore, RefusesWhatIsNoFileAtOnce) {
    fs::create_directories(folder);
    // Opening a FIFO to read waits until someone opens it to write, so the store has to look at
    // the kind of file before it opens it.
    ASSERT_EQ(mkfifo((folder + "/settings.db").c_str(), 0600), 0);
    const auto store = open();
    EXPECT_EQ(store->takeTrouble(), Trouble::NotAFile);
    store->setInt("gold", 9);
    EXPECT_TRUE(fs::is_fifo(folder + "/settings.db"));
    EXPECT_THAT(filesSetAside(), IsEmpty());
    EXPECT_THAT(stage.log(), ElementsAre(HasSubstr("it is not a file")));
}

TEST_F(SettingsStore, RefusesToSaveInNoFolderAtAll) {
    EXPECT_EQ(Store::open(""), nullptr);
    EXPECT_THAT(stage.log(), ElementsAre(HasSubstr("No folder")));
}

TEST_F(SettingsStore, SaysTheDiskIsFullAndSetsNothingAside) {
    harness::FaultyDisk disk;
    disk.limit(folder, 0);
    for (int launch = 0; launch < 3; ++launch) {
        const auto store = open();
        EXPECT_EQ(store->takeTrouble(), Trouble::DiskFull);
        store->setInt("gold", launch + 1);
        // The failed write brings no second trouble, as the full disk was already told of at
        // opening. Three launches thus make three log entries.
        EXPECT_EQ(store->takeTrouble(), Trouble::None);
    }
    EXPECT_THAT(stage.log(),
                testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("the disk is full"))));
    EXPECT_THAT(filesSetAside(), IsEmpty());
}

TEST_F(SettingsStore, NeedsLittleMoreRoomThanTheSaveItself) {
    {
        const auto store = open();
        for (int key = 0; key < 200; ++key) store->setInt("key_" + std::to_string(key), key);
    }
    const std::uintmax_t saveSize = harness::bytesIn(folder);
    harness::FaultyDisk disk;
    // The save already fills half of this, which leaves its own size again for the write-ahead
    // log. That log grows by whole pages, so 200 changes fit only if its room is used again.
    disk.limit(folder, 2 * saveSize);
    int last = 0;
    {
        const auto store = open();
        // Trouble is looked for before each change, so the loop ends at 201 only if the first 199
        // brought none. Reading 200 back below covers the last one.
        for (last = 1; last <= 200 && store->takeTrouble() == Trouble::None; ++last)
            store->setInt("clock", last);
    }
    EXPECT_EQ(last, 201) << "stopped after " << last - 1 << " changes with a save of " << saveSize
                         << " bytes";
    EXPECT_EQ(open()->getInt("clock"), 200);
}

TEST_F(SettingsStore, PutsAnActionOnTheDiskBeforeItEnds) {
    harness::FaultyDisk disk;
    const auto store = open();
    store->setInt("clock", 1);
    // Makes sure that a plain write is still unsynced here. Otherwise the check after the action
    // would prove nothing.
    ASSERT_THAT(disk.unsynced(), testing::Contains("settings.db-wal"));
    {
        const Store::Action purchase(*store);
        store->setInt("gold", 5);
        store->setInt("pets", 2);
    }
    EXPECT_THAT(disk.unsynced(), IsEmpty());
}

TEST_F(SettingsStore, PlaysOnInMemoryWhereThereCanBeNoFolder) {
    // /dev/null is not a folder, so nothing can be made below it, not even by root. Unlike with an
    // empty path, there is a store to play on with.
    const auto store = Store::open("/dev/null/data");
    store->setInt("gold", 5);
    store->setInt("gold", 6);
    EXPECT_EQ(store->getInt("gold"), 6);
    EXPECT_THAT(stage.log(), ElementsAre(HasSubstr("Cannot write")));
}

TEST_F(SettingsStore, ReportsAFullDiskOnceAndCatchesUpAfterwards) {
    open()->setInt("level", 9);
    std::unique_ptr<Store> store;
    {
        const FullDisk full;
        store = open();
        store->setInt("gold", 5);
        store->setInt("diamonds", 6);
    }
    EXPECT_THAT(stage.log(), ElementsAre(HasSubstr("Cannot write")));
    // The disk has room again. By the time the store ends, the two values that could not be
    // written must be saved along with this one.
    store->setInt("stamina", 7);
    store.reset();
    EXPECT_THAT(open()->entries(),
                ElementsAre(Pair("diamonds", 6), Pair("gold", 5), Pair("level", 9), Pair("stamina", 7)));
}

constexpr int kStartingGold = 1'000'000;
constexpr int kPrice = 3;

/// What the writer has done, as far as it knows.
struct Done {
    int count = 0;
    int boosts = 0;
};

/// Counts up in the store for ever, buying a boost for gold after each count, and tells the pipe of
/// each write and each purchase that has returned.
[[noreturn]] void countUntilKilled(const std::string& folder, int pipe) {
    const auto store = Store::open(folder);
    Done done{store->getInt("count"), store->getInt("boosts")};
    const auto tell = [&] {
        // A record this small goes into a pipe whole, so the reader never gets half of one. _exit
        // leaves without running the exit handlers copied from the test process.
        if (write(pipe, &done, sizeof done) < 0) _exit(1);
    };
    for (;;) {
        store->setInt("count", ++done.count);
        tell();
        {
            // The three values must change together or not at all. After 5 boosts, gold is 1000000
            // - 15 = 999985 and paid is 15.
            const Store::Action purchase(*store);
            store->setInt("gold", store->getInt("gold") - kPrice);
            store->setInt("boosts", ++done.boosts);
            store->setInt("paid", store->getInt("paid") + kPrice);
        }
        tell();
    }
}

TEST_F(SettingsStore, LosesNoCompletedWriteAndBuysNothingByHalvesWhenKilled) {
    open()->setInt("gold", kStartingGold);
    Random random(1);
    Done completed;
    // Goes on past 200 rounds until a purchase has been seen, as the checks on gold would
    // otherwise hold without any.
    for (int round = 0; round < 200 || completed.boosts == 0; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) countUntilKilled(folder, ends[1]);
        // The read below meets the end of the pipe only when no writing end is open, so the parent
        // must close its own.
        close(ends[1]);
        std::this_thread::sleep_for(random.below(15000) * 1us);
        kill(writer, SIGKILL);
        // Once the writer is gone, its lock is free and the pipe holds all that it told. The last
        // record read is the one that counts.
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &completed, sizeof completed) > 0) continue;
        close(ends[0]);

        const auto store = open();
        const Done found{store->getInt("count"), store->getInt("boosts")};
        // The writer may die after a write is done but before it tells of it, so the store can be
        // one ahead but never behind.
        ASSERT_THAT(found.count, testing::AnyOf(completed.count, completed.count + 1)) << "round " << round;
        ASSERT_THAT(found.boosts, testing::AnyOf(completed.boosts, completed.boosts + 1))
            << "round " << round;
        ASSERT_EQ(store->getInt("gold"), kStartingGold - kPrice * found.boosts) << "round " << round;
        ASSERT_EQ(store->getInt("paid"), kPrice * found.boosts) << "round " << round;
        // A writer killed before its first message leaves the pipe empty. The next round then
        // compares with what was found here.
        completed = found;
    }
    EXPECT_THAT(stage.log(), IsEmpty());
}

}  // namespace
