#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "tests/hosts/Program.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Stage.h"

using namespace testing;

namespace {

constexpr const char* kGame = BUILD_FOLDER "/sugar-orbit";
constexpr const char* kUnseenWindow = "SDL_VIDEODRIVER=offscreen";

class Desktop : public Test {
protected:
    using Words = std::vector<std::string>;

    Program start(Words command) {
        // A window's drivers are unloaded with it, and what they keep would count as the game's leaks.
        command.insert(command.begin(), {"ASAN_OPTIONS=detect_leaks=0", "XDG_DATA_HOME=" + folder});
        return Program(command, folder + "/output" + std::to_string(++started));
    }

    Program startPlaying() {
        return start({kUnseenWindow, kGame, "--size", "240x400", "--stats-url", server.url(),
                      "--stats-params", "&v=1"});
    }

    /// Until it says that it has shown its first frame.
    static void waitForTheFirstFrame(const Program& game) {
        for (int tries = 0; tries < 600 && !Value(game.lines(), Contains("The first frame is shown."));
             ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    void expectRefusal(const Words& command, const std::string& reason) {
        Program game = start(command);
        EXPECT_GT(game.wait(std::chrono::seconds(20)), 0) << reason;
        EXPECT_THAT(game.lines(), ElementsAre(HasSubstr(reason)));
    }

    const harness::Stage stage;
    const std::string folder = stage.scratchFolder();
    harness::LoopbackServer server;
    int started = 0;
};

TEST_F(Desktop, ExplainsItsOptions) {
    Program game = start({kGame, "--help"});
    EXPECT_EQ(game.wait(), 0);
    EXPECT_THAT(game.lines(), Contains(HasSubstr(folder + "/sugar-orbit")));
}

TEST_F(Desktop, SaysInOneLineWhyItCannotStart) {
    expectRefusal({kGame, "--cheat"}, "--cheat");
    for (const char* size : {"480", "480x800x3", "0x800", "480x99999999999", "4097x800", "8192x8192"}) {
        expectRefusal({kGame, "--size", size}, "--size");
    }
    expectRefusal({kGame, "--stats-url", "file:///etc/passwd"}, "--stats-url");
    expectRefusal({kGame, "--stats-params", "&v=1"}, "--stats-url");
    expectRefusal({kGame}, "no display");
    // The game comes up on a thread of its own while the window opens, so a display that does not answer
    // is given up while the game may be opening its sound. Once in a few starts that crashed it.
    for (int start = 0; start < 20; ++start) expectRefusal({"DISPLAY=:4095", kGame}, "no display");
    expectRefusal({"SDL_VIDEODRIVER=dummy", kGame, "--size", "480x800"},
                  "larger than the display, which is 1024x768");

    std::filesystem::copy_file(kGame, folder + "/moved-game");
    expectRefusal({kUnseenWindow, folder + "/moved-game"}, "assets are not in " + folder);
}

TEST_F(Desktop, RefusesToSaveWhereNoFolderIsNamed) {
    expectRefusal({kUnseenWindow, kGame, "--data-dir", ""}, "--data-dir");
    expectRefusal({"HOME=", "XDG_DATA_HOME=", kUnseenWindow, kGame}, "--data-dir");
    expectRefusal({"HOME=relative", "XDG_DATA_HOME=", kUnseenWindow, kGame}, "--data-dir");
    EXPECT_FALSE(std::filesystem::exists("/settings.db")) << "the game runs in /";
}

TEST_F(Desktop, RefusesASecondCopyOnTheSameStore) {
    const Program first = startPlaying();
    ASSERT_THAT(server.requests(1), Not(IsEmpty()));
    expectRefusal({kUnseenWindow, kGame, "--data-dir", folder + "/sugar-orbit"}, "already running");
}

// The network library and the thirty that it needs would hold up every start.
TEST_F(Desktop, LoadsTheNetworkLibraryOnlyToSendStatistics) {
    Program quiet =
        start({kUnseenWindow, kGame, "--size", "240x400", "--verbose", "--data-dir", folder + "/quiet"});
    waitForTheFirstFrame(quiet);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_THAT(quiet.mappedFiles(), Contains(HasSubstr("libsugarorbit")));
    EXPECT_THAT(quiet.mappedFiles(), Not(Contains(HasSubstr("libcurl"))));

    const Program reporting = startPlaying();
    ASSERT_THAT(server.requests(1), Not(IsEmpty()));
    EXPECT_THAT(reporting.mappedFiles(), Contains(HasSubstr("libcurl")));
}

// An unseen window has no display to fit, so it may be as large as a texture, and slow to draw.
TEST_F(Desktop, EndsSoonAfterATermSignalEvenWhenItsFramesAreSlow) {
    Program game = start({kUnseenWindow, kGame, "--size", "4096x4096", "--verbose"});
    waitForTheFirstFrame(game);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    game.send(SIGTERM);
    EXPECT_EQ(game.wait(std::chrono::seconds(2)), 0);
}

class DesktopSignal : public Desktop, public WithParamInterface<int> {};

TEST_P(DesktopSignal, EndsTheGameInOrderEvenIfTheServerHangs) {
    server.holdAnswers(true);
    Program game = startPlaying();
    EXPECT_THAT(server.requests(2), Contains(AllOf(HasSubstr("beginGame"), EndsWith("&v=1"))));

    game.send(GetParam());
    EXPECT_EQ(game.wait(), 0);
    EXPECT_THAT(game.lines(), IsEmpty());
    EXPECT_THAT(server.requests(3), Contains(HasSubstr("overGame")));
}

INSTANTIATE_TEST_SUITE_P(, DesktopSignal, Values(SIGINT, SIGTERM));

}  // namespace
