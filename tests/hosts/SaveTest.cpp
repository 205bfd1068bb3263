// What becomes of the save when the real program is killed, or finds it damaged.

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/io/Files.h"
#include "tests/hosts/Program.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RealTime.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace std::chrono_literals;
using namespace testing;

namespace {

const Store::Entries kProgress = {{"FirstGame", 1},   {"BestLevel", 17},      {"currentLevel", 16},
                                  {"TotalStars", 40}, {"MyGameGolds", 12345}, {"MyGameDiamonds", 678}};
/// The game saves each of these counts, and only then logs that it reports it.
constexpr const char* kStarts = "beginGame";
constexpr const char* kEnds = "overGame";

/// Notices every write to the files of a folder.
class WriteWatch {
public:
    explicit WriteWatch(const std::string& folder) : descriptor_(inotify_init1(IN_CLOEXEC)) {
        inotify_add_watch(descriptor_, folder.c_str(), IN_MODIFY);
    }
    ~WriteWatch() { close(descriptor_); }

    bool waitForWrite(std::chrono::milliseconds limit) const {
        char events[4096];
        pollfd watch{descriptor_, POLLIN, 0};
        return poll(&watch, 1, static_cast<int>(limit.count())) > 0 &&
               read(descriptor_, events, sizeof events) > 0;
    }

private:
    int descriptor_;
};

/// The count that the game has logged for an event, or 0.
int reported(const Program& game, const std::string& event) {
    const std::string field = ',' + event + ',';
    for (const std::string& line : game.lines()) {
        const std::size_t at = line.find(field);
        if (at != std::string::npos) return std::atoi(line.c_str() + at + field.size());
    }
    return 0;
}

class Save : public Test {
protected:
    void SetUp() override {
        const auto store = Store::open(folder);
        for (const auto& [key, value] : kProgress) store->setInt(key, value);
    }

    Program start() {
        // A window's drivers are unloaded with it, and what they keep would count as the game's leaks.
        return Program(
            {"ASAN_OPTIONS=detect_leaks=0", "SDL_VIDEODRIVER=offscreen", BUILD_FOLDER "/sugar-orbit",
             "--size", "120x200", "--verbose", "--data-dir", folder, "--stats-url", server.url()},
            stage.scratchFolder() + "/output");
    }

    static void waitForStart(const Program& game) {
        EXPECT_TRUE(harness::eventually([&] { return reported(game, kStarts) > 0; }));
    }

    /// From a copy, so that it is the game that has to recover from what the kill has left.
    Store::Entries savedEntries() {
        const std::string copy = stage.scratchFolder() + "/copy";
        std::filesystem::remove_all(copy);
        std::filesystem::copy(folder, copy);
        return Store::open(copy)->entries();
    }

    const harness::Stage stage;
    const std::string folder = stage.scratchFolder() + "/save";
    harness::LoopbackServer server;
};

// Twenty kills; --gtest_repeat=10 makes it two hundred.
TEST_F(Save, KeepsEveryCompletedWriteWhenTheGameIsKilledWhileItSaves) {
    std::random_device random;
    Store::Entries before;
    for (int round = 0; round < 20; ++round) {
        const WriteWatch watch(folder);
        Program game = start();
        // It saves as it starts, and again as it ends.
        if (round % 2 == 1) {
            waitForStart(game);
            while (watch.waitForWrite(0ms)) continue;
            game.send(SIGTERM);
        }
        ASSERT_TRUE(watch.waitForWrite(60s));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (1 << random() % 14)));
        game.send(SIGKILL);
        game.wait();

        Store::Entries after = savedEntries();
        ASSERT_THAT(after, IsSupersetOf(kProgress)) << "round " << round;
        for (const char* count : {kStarts, kEnds}) {
            ASSERT_GE(after[count], std::max(before[count], reported(game, count))) << count;
            ASSERT_LE(after[count], before[count] + 1) << count;
        }
        before = after;
    }
    EXPECT_GE(before[kStarts], 10);
    EXPECT_THAT(stage.log(), IsEmpty());
}

TEST_F(Save, IsSetAsideWithAMessageWhenItIsDamaged) {
    const Files files({folder}, folder);
    const std::string sound = files.read("settings.db").value_or("");
    const std::string firstHalf = sound.substr(0, sound.size() / 2);
    for (const std::string& damaged : {firstHalf, firstHalf + std::string(firstHalf.size(), 'x')}) {
        files.write("settings.db", damaged);
        Program game = start();
        waitForStart(game);
        game.send(SIGTERM);
        EXPECT_EQ(game.wait(), 0);
        EXPECT_THAT(game.lines(), Contains(HasSubstr("The saved game cannot be read")));
        EXPECT_THAT(savedEntries(), Contains(Pair(kEnds, 1)));
    }
}

}  // namespace
