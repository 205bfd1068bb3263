/*
 * Runs the real set-up scripts in a scratch copy of their folder, with the system's package tools
 * and CMake replaced by shell stubs that come first on the PATH. SetUp lays out the scripts and
 * stubs, a test starts a script with one environment setting that makes a stub succeed or fail,
 * and the checks compare the few lines shown with the full log. The installer's tests are skipped
 * on other systems than Debian.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/hosts/Program.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

// Looks for the exact ID line, so a derived system that names Debian only in ID_LIKE does not
// count, nor does a system without this file.
bool onDebian() {
    std::ifstream release("/etc/os-release");
    for (std::string line; std::getline(release, line);) {
        if (line == "ID=debian") return true;
    }
    return false;
}

/// Copies of the set-up's scripts beside stand-ins for dpkg, apt and CMake. The stand-in apt prints as much
/// as a real install does, with its status lines among it, and fails when told to.
class Setup : public Test {
protected:
    void SetUp() override {
        // A killed run with the same process number may have left its folder behind, and copying
        // onto existing files would fail.
        fs::remove_all(root);
        fs::create_directories(root / "tools/setup");
        fs::create_directories(root / "stubs");
        for (const char* file : {"install-packages", "packages.txt", "build"}) {
            fs::copy(fs::path(SOURCE_FOLDER) / "tools/setup" / file, root / "tools/setup" / file);
        }
        // "sudo -v" only asks for the password, so it succeeds at once. Any other command runs as
        // the present user.
        stub("sudo", "[ \"$1\" = -v ] || exec \"$@\"");
        // "deinstall" marks a package that was removed but is still on record. The installer has
        // to treat it as missing, so libgtest-dev is expected among the packages to add.
        stub("dpkg-query", "echo 'clang-format installed'; echo 'libgtest-dev deinstall'");
        // Each call leaves its arguments as one line in apt-calls. Progress goes to the descriptor
        // named by the APT::Status-Fd option, every 50th package, with i / 6 as the percentage:
        // package 300 reports 50. A failing install stops at that package with 100, the code
        // apt-get itself uses for errors.
        stub("apt-get", "echo \"$@\" >>" + (root / "apt-calls").string() + R"sh(
status=$(printf '%s\n' "$@" | sed -n 's/^APT::Status-Fd=//p')
case " $* " in *" update "*) echo 'Hit:1 http://deb.example bookworm InRelease'; exit 0 ;; esac
for i in $(seq 0 599); do
    echo "Preparing to unpack .../lib$i.deb ..."
    [ $((i % 50)) = 0 ] && echo "pmstatus:lib$i:$((i / 6)).0000:Unpacking lib$i (amd64)" >&$status
    if [ "$i" = 300 ] && [ -n "$APT_FAILS" ]; then
        echo 'dpkg: error processing archive .../lib300.deb'
        exit 100
    fi
done
[ -n "$APT_FAILS" ] || echo 'Setting up lib599 (1.0) ...')sh");
    }

    void TearDown() override { fs::remove_all(root); }

    void stub(const std::string& name, const std::string& body) const {
        const fs::path file = root / "stubs" / name;
        // The temporary stream closes the file at the end of this statement, so the script is
        // complete before anything runs it. Writing a stub again replaces it.
        std::ofstream(file) << "#!/bin/bash\n" << body << '\n';
        fs::permissions(file, fs::perms::owner_exec, fs::perm_options::add);
    }

    Program run(const std::string& tool, const std::string& argument, const std::string& setting) const {
        // The stubs hide the real tools, while bash, sed and seq are still found in the system's
        // folders.
        return Program({"PATH=" + (root / "stubs").string() + ":/usr/bin:/bin", setting,
                        (root / "tools/setup" / tool).string(), argument},
                       root / "output");
    }

    // An empty value counts as unset for the stub, which tests it with -n.
    Program install(const std::string& setting = "APT_FAILS=") const {
        return run("install-packages", "check", setting);
    }

    // A log that does not exist gives no lines.
    std::vector<std::string> logged() const {
        std::vector<std::string> lines;
        std::ifstream log(root / "build/install-packages.log");
        for (std::string line; std::getline(log, line);) lines.push_back(line);
        return lines;
    }

    // The process number keeps test programs that run at the same time out of each other's
    // folders.
    const fs::path root = fs::temp_directory_path() / ("setup-test-" + std::to_string(getpid()));
};

TEST_F(Setup, SaysWhatItInstallsAndWhyInAFewLinesAndLogsTheRest) {
    if (!onDebian()) GTEST_SKIP() << "the installer installs only on Debian";
    Program installer = install();
    // Nothing below makes sense after a failed install, so the test stops here and shows what the
    // script printed.
    ASSERT_EQ(installer.wait(), 0) << PrintToString(installer.lines());

    const std::vector<std::string> lines = installer.lines();
    EXPECT_THAT(lines, AllOf(SizeIs(Le(12)), Each(Not(HasSubstr("Preparing to unpack"))),
                             Contains("  Tests and benchmarks: libgtest-dev libgmock-dev libbenchmark-dev"),
                             Contains("  The Java host's test: default-jdk-headless"),
                             Contains(HasSubstr("install-packages.log"))));
    // The 600 unpacking lines, the update's line and the final one make 602.
    EXPECT_THAT(logged(), AllOf(SizeIs(Gt(600)), Contains("Setting up lib599 (1.0) ...")));
    // The package lists have to be updated before the install, so the order of the two calls
    // matters.
    std::ifstream calls(root / "apt-calls");
    std::string update, add;
    std::getline(calls, update);
    std::getline(calls, add);
    EXPECT_THAT(update, HasSubstr("update"));
    EXPECT_THAT(add, EndsWith(" libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless"));
}

TEST_F(Setup, ShowsTheFailingLinesAndWhereTheRestIs) {
    if (!onDebian()) GTEST_SKIP() << "the installer installs only on Debian";
    Program installer = install("APT_FAILS=1");
    EXPECT_NE(installer.wait(), 0);

    EXPECT_THAT(installer.lines(),
                AllOf(SizeIs(Le(12)), Contains("  dpkg: error processing archive .../lib300.deb"),
                      Contains(HasSubstr((root / "build/install-packages.log").string()))));
    // The last package before the failure shows that the log holds the output leading up to it.
    EXPECT_THAT(logged(), Contains("Preparing to unpack .../lib299.deb ..."));
}

// As in a CI log. The stand-in for CMake prints as Ninja does without a terminal.
TEST_F(Setup, BuildTellsEachQuarterAndAllErrorsWithoutATerminal) {
    // The first line counts 2 steps, not 300, and must not show up as progress. The line about the
    // assets comes at step 100, between the quarters at 75 and 150, and has to be passed on in
    // that place.
    stub("cmake", R"sh(echo '[0/2] Re-checking globbed directories...'
for i in $(seq 1 300); do
    echo "[$i/300] Building CXX object step$i.o"
    [ "$i" = 100 ] && echo 'Baked the assets: 3 files changed, 3 made anew'
    if [ "$i" = 200 ] && [ -n "$FAILS" ]; then
        echo 'FAILED: step200.o'
        echo 'step200.cpp:1:1: error: no'
        exit 1
    fi
done
exit 0)sh");

    Program built = run("build", "--preset=default", "FAILS=");
    EXPECT_EQ(built.wait(), 0);
    EXPECT_THAT(built.lines(),
                ElementsAre("  25% built (75 of 300 steps)", "Baked the assets: 3 files changed, 3 made anew",
                            "  50% built (150 of 300 steps)", "  75% built (225 of 300 steps)",
                            "  100% built (300 of 300 steps)"));

    Program failed = run("build", "--preset=default", "FAILS=1");
    // The script hands on the exit code of the failed build.
    EXPECT_EQ(failed.wait(), 1);
    // Stopping at step 200 leaves two quarters, the assets' line and the two error lines, which is
    // five.
    EXPECT_THAT(failed.lines(),
                AllOf(SizeIs(Le(6)), Contains("FAILED: step200.o"), Contains("step200.cpp:1:1: error: no")));
}

}  // namespace
