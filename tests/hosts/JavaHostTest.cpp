/*
 * Runs a Java program that hosts the game in a virtual machine of its own, then judges it from
 * outside by its exit code, its printed lines and the statistics that reached a local server.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "tests/hosts/Program.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Stage.h"

using namespace testing;

// What is played and expected is in java/com/sugarorbit/HostTest.java.
TEST(JavaHost, PlaysThroughEveryCallWithoutMisusingJni) {
    const harness::Stage stage;
    harness::LoopbackServer server;
    // The virtual machine uses segmentation faults for its own ends, and never frees its memory.
    Program java({"LD_PRELOAD=" SANITIZER_RUNTIME, "ASAN_OPTIONS=handle_segv=0:detect_leaks=0", JAVA,
                  "-Xcheck:jni", "-XX:-UsePerfData", "-Djava.library.path=" PROBED_FOLDER, "-cp", HOST_JAR,
                  "com.sugarorbit.HostTest", ASSET_FOLDER, stage.scratchFolder() + "/data", server.url()},
                 stage.scratchFolder() + "/output");

    // Waiting first makes the output complete. The exit code alone is not enough, since the JNI
    // checks may print a warning and let the program go on.
    ASSERT_EQ(java.wait(), 0) << PrintToString(java.lines());
    EXPECT_THAT(java.lines(),
                AllOf(Contains("The host has finished."), Contains(HasSubstr("toShareActivity threw")),
                      Contains(HasSubstr("nativeDrawFrame was called off the game's thread")),
                      Each(Not(ContainsRegex("WARNING|Warning|FATAL")))));
    // The second launch counts on from the first.
    const std::vector<std::string> requests = server.requests();
    // If there was no second launch, this is the end of the list: the second range is then empty
    // and its expectations fail.
    const auto secondLaunch = std::ranges::find_if(
        requests, [](const std::string& body) { return body.find(",beginGame,2,") != body.npos; });
    const std::vector<std::string> launches[] = {{requests.begin(), secondLaunch},
                                                 {secondLaunch, requests.end()}};
    const std::vector<std::vector<const char*>> events = {
        {",beginGame,1,", ",watchAD,4,", ",clickAD,4,", ",backGround,1,", ",foreGround,1,", ",overGame,1,"},
        {",beginGame,2,", ",currentDiamond,", ",overGame,2,"}};
    for (int launch = 0; launch < 2; ++launch) {
        for (const char* event : events[launch]) {
            // One and the same request must hold the event and end with the host's parameter. The
            // order of events within a launch is not checked.
            EXPECT_THAT(launches[launch], Contains(AllOf(HasSubstr(event), EndsWith("&host=java"))))
                << "launch " << launch + 1;
        }
    }
}
