#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/hosts/Program.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

/// A copy of the installer beside stand-ins for dpkg and apt. The stand-in apt prints as much as a real
/// install does, with its status lines among it, and fails when told to.
class Setup : public Test {
protected:
    void SetUp() override {
        std::ifstream release("/etc/os-release");
        const std::string text((std::istreambuf_iterator<char>(release)), {});
        if (text.find("\nID=debian\n") == std::string::npos && !text.starts_with("ID=debian\n")) {
            GTEST_SKIP() << "the installer installs only on Debian";
        }
        fs::remove_all(root);
        fs::create_directories(root / "tools/setup");
        fs::create_directories(root / "stubs");
        for (const char* file : {"install-packages", "packages.txt"}) {
            fs::copy(fs::path(SOURCE_FOLDER) / "tools/setup" / file, root / "tools/setup" / file);
        }
        stub("sudo", "exec \"$@\"");
        stub("dpkg-query", "echo 'clang-format installed'; echo 'libgtest-dev deinstall'");
        stub("apt-get", "echo \"$@\" >>" + (root / "apt-calls").string() + R"sh(
status=$(printf '%s\n' "$@" | sed -n 's/^APT::Status-Fd=//p')
case " $* " in *" update "*) echo 'Hit:1 http://deb.example bookworm InRelease'; exit 0 ;; esac
for i in $(seq 0 599); do
    echo "Preparing to unpack .../lib$i.deb ..."
    [ $((i % 50)) = 0 ] && echo "pmstatus:lib$i:$((i / 6)).0000:Unpacking lib$i (amd64)" >&$status
    [ "$i" = 300 ] && [ -n "$APT_FAILS" ] && { echo 'dpkg: error processing archive .../lib300.deb'; exit 100; }
done
[ -n "$APT_FAILS" ] || echo 'Setting up lib599 (1.0) ...')sh");
    }

    void TearDown() override { fs::remove_all(root); }

    void stub(const std::string& name, const std::string& body) const {
        const fs::path file = root / "stubs" / name;
        std::ofstream(file) << "#!/bin/bash\n" << body << '\n';
        fs::permissions(file, fs::perms::owner_exec, fs::perm_options::add);
    }

    Program install(const std::string& extra = "APT_FAILS=") const {
        return Program({"PATH=" + (root / "stubs").string() + ":/usr/bin:/bin", extra,
                        (root / "tools/setup/install-packages").string(), "check"},
                       root / "output");
    }

    std::vector<std::string> logged() const {
        std::vector<std::string> lines;
        std::ifstream log(root / "build/install-packages.log");
        for (std::string line; std::getline(log, line);) lines.push_back(line);
        return lines;
    }

    const fs::path root = fs::temp_directory_path() / ("setup-test-" + std::to_string(getpid()));
};

TEST_F(Setup, SaysWhatItInstallsAndWhyInAFewLinesAndLogsTheRest) {
    Program installer = install();
    ASSERT_EQ(installer.wait(), 0) << PrintToString(installer.lines());

    const std::vector<std::string> lines = installer.lines();
    EXPECT_THAT(lines, AllOf(SizeIs(Le(12)), Each(Not(HasSubstr("Preparing to unpack"))),
                             Contains("  Tests and benchmarks: libgtest-dev libgmock-dev libbenchmark-dev"),
                             Contains("  The Java host's test: default-jdk-headless"),
                             Contains(HasSubstr("install-packages.log"))));
    EXPECT_THAT(logged(), AllOf(SizeIs(Gt(600)), Contains("Setting up lib599 (1.0) ...")));
    std::ifstream calls(root / "apt-calls");
    std::string update, add;
    std::getline(calls, update);
    std::getline(calls, add);
    EXPECT_THAT(update, HasSubstr("update"));
    EXPECT_THAT(add, EndsWith(" libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless"));
}

TEST_F(Setup, ShowsTheFailingLinesAndWhereTheRestIs) {
    Program installer = install("APT_FAILS=1");
    EXPECT_NE(installer.wait(), 0);

    EXPECT_THAT(installer.lines(),
                AllOf(SizeIs(Le(12)), Contains("  dpkg: error processing archive .../lib300.deb"),
                      Contains(HasSubstr((root / "build/install-packages.log").string()))));
    EXPECT_THAT(logged(), Contains("Preparing to unpack .../lib299.deb ..."));
}

}  // namespace
