#include <gmock/gmock.h>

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

    ASSERT_EQ(java.wait(), 0) << PrintToString(java.lines());
    EXPECT_THAT(java.lines(),
                AllOf(Contains("The host has finished."), Contains(HasSubstr("toShareActivity threw")),
                      Each(Not(ContainsRegex("WARNING|Warning|FATAL")))));
    for (const char* event :
         {"beginGame", "watchAD,4", "clickAD,4", "backGround", "foreGround", "overGame"}) {
        EXPECT_THAT(server.requests(), Contains(AllOf(HasSubstr(event), EndsWith("&host=java"))));
    }
}
