#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/base/Random.h"
#include "engine/io/Files.h"
#include "tests/support/Fixtures.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

namespace {

/// While it lives, no file can be written.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit nothing{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

class SettingsStore : public harness::EngineTest {
protected:
    std::unique_ptr<Store> open() { return Store::open(folder); }
    std::string bytesOf(const std::string& name) { return Files({folder}, folder).read(name).value_or(""); }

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

TEST_F(SettingsStore, SetsEachDamagedFileAsideAndStartsFresh) {
    open()->setInt("gold", 5);
    const std::string sound = bytesOf("settings.db");
    const std::size_t half = sound.size() / 2;
    const std::string damaged[] = {"These are not the settings that were saved here.", sound.substr(0, half),
                                   sound.substr(0, half) + std::string(half, 'x')};
    int number = 0;
    for (const std::string& bytes : damaged) {
        const std::string aside = "settings.db.damaged-" + std::to_string(++number);
        std::ofstream(folder + "/settings.db") << bytes;
        {
            const auto store = open();
            EXPECT_THAT(store->entries(), IsEmpty()) << aside;
            store->setInt("gold", number);
        }
        EXPECT_TRUE(stage.logged(aside));
        EXPECT_TRUE(bytesOf(aside) == bytes) << aside;
        EXPECT_EQ(open()->getInt("gold"), number);
    }
}

TEST_F(SettingsStore, PlaysOnInMemoryWhereThereCanBeNoFolder) {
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
    store->setInt("stamina", 7);
    store.reset();
    EXPECT_THAT(open()->entries(),
                ElementsAre(Pair("diamonds", 6), Pair("gold", 5), Pair("level", 9), Pair("stamina", 7)));
}

/// Counts up in the store for ever, and tells the pipe of each write that has returned.
[[noreturn]] void countUntilKilled(const std::string& folder, int pipe) {
    const auto store = Store::open(folder);
    for (int count = store->getInt("count") + 1;; ++count) {
        store->setInt("count", count);
        if (write(pipe, &count, sizeof count) < 0) _exit(1);
    }
}

TEST_F(SettingsStore, LosesNoCompletedWriteWhenKilled) {
    Random random(1);
    int completed = 0;
    for (int round = 0; round < 200 || completed == 0; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) countUntilKilled(folder, ends[1]);
        close(ends[1]);
        std::this_thread::sleep_for(random.below(15000) * 1us);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &completed, sizeof completed) > 0) continue;
        close(ends[0]);

        const int found = open()->getInt("count");
        ASSERT_THAT(found, testing::AnyOf(completed, completed + 1)) << "round " << round;
        completed = found;
    }
    EXPECT_THAT(stage.log(), IsEmpty());
}

}  // namespace
