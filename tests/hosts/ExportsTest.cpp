#include <gmock/gmock.h>

#include "tests/hosts/Program.h"
#include "tests/support/Stage.h"

using namespace testing;

namespace {

constexpr const char* kLibrary = BUILD_FOLDER "/libsugarorbit.so";
constexpr const char* kDesktop = BUILD_FOLDER "/sugar-orbit";

/// The names in a file's symbol table that `nm` selects with `options`, as C++ writes them.
std::vector<std::string> symbols(const std::string& file, const std::vector<std::string>& options) {
    const harness::Stage stage;
    std::vector<std::string> command{"nm", "--demangle", "--format=just-symbols"};
    command.insert(command.end(), options.begin(), options.end());
    command.push_back(file);
    Program nm(command, stage.scratchFolder() + "/symbols");
    EXPECT_EQ(nm.wait(), 0) << PrintToString(nm.lines());
    return nm.lines();
}

}  // namespace

// A host finds these by name. Anything more would be in the way of another library's names and slow the load.
TEST(Exports, AreWhatAHostCallsAlone) {
    const std::string text =
        "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> > const&";
    EXPECT_THAT(
        symbols(kLibrary, {"--dynamic", "--defined-only"}),
        UnorderedElementsAre(
            // A Java host's natives and its start hook.
            "sugarOrbitStart", "Java_wbm_tools_StatisticsLog_nativeInit",
            "Java_com_wbm_sdk_main_MainActivity_nativeBack", "Java_com_wbm_sdk_main_MainActivity_nativePause",
            "Java_com_wbm_sdk_main_MainActivity_nativeResume",
            "Java_com_wbm_sdk_main_MainActivity_nativeDestory",
            "Java_com_wbm_sdk_main_MainActivity_nativeExit",
            "Java_com_wbm_sdk_main_MainActivity_setShowFenzary", "Java_com_wbm_sdk_main_MainActivity_clickAD",
            "Java_com_rix_game_sdk_demo_Login_goGame", "Java_com_rix_game_sdk_demo_Login_goGameFailed",
            "Java_com_rix_game_sdk_demo_Login_logoutGame",
            "Java_com_rix_game_sdk_demo_Login_logoutGameFailed",
            "Java_com_sugarorbit_GameSurface_nativeStart",
            "Java_com_sugarorbit_GameSurface_nativeSurfaceFormat",
            "Java_com_sugarorbit_GameSurface_nativeSurfaceCreated",
            "Java_com_sugarorbit_GameSurface_nativeSurfaceChanged",
            "Java_com_sugarorbit_GameSurface_nativeDrawFrame", "Java_com_sugarorbit_GameSurface_nativeTouch",
            "Java_com_sugarorbit_GameSurface_nativeEnterBackground",
            "Java_com_sugarorbit_GameSurface_nativeEnterForeground",
            // What the natives forward to, for a host in C++.
            "native::createApplication()", "native::nativeInit(" + text + ", " + text + ", " + text + ")",
            "native::nativeBack()", "native::nativePause()", "native::nativeResume()",
            "native::nativeDestory()", "native::nativeExit()", "native::setShowFenzary()",
            "native::clickAD(int)", "native::goGame()", "native::goGameFailed()", "native::logoutGame()",
            "native::logoutGameFailed()",
            // Its surface, made and unmade whole.
            "HostedGame::open(HostedGame::Folders const&, engine::HostBridge&)", "HostedGame::~HostedGame()",
            "HostedGame::~HostedGame()", "HostedGame::adoptContext()",
            "HostedGame::decodeAhead(engine::Application const&, engine::Size)",
            "HostedGame::launch(std::unique_ptr<engine::Application, "
            "std::default_delete<engine::Application> >, "
            "engine::Size)",
            "HostedGame::isAnimating() const", "HostedGame::hasEnded() const",
            "HostedGame::enterBackground()", "HostedGame::enterForeground()", "HostedGame::advance(double)",
            "HostedGame::secondsUntilStep() const", "HostedGame::draw()",
            "HostedGame::touch(engine::TouchPhase, int, engine::Vec2)",
            // The base of the host's own bridge, and its log.
            "engine::HostBridge::~HostBridge()", "engine::HostBridge::~HostBridge()",
            "engine::HostBridge::~HostBridge()", "vtable for engine::HostBridge",
            "typeinfo for engine::HostBridge", "engine::setVerboseLog(bool)"));
}

// The game has one copy, in the library: a second, in the program, would have its own scenes, store and
// settings beside the library's.
TEST(Exports, AreWhatTheDesktopRuns) {
    EXPECT_THAT(symbols(kDesktop, {"--undefined-only"}),
                IsSupersetOf({"native::createApplication()",
                              "HostedGame::open(HostedGame::Folders const&, engine::HostBridge&)",
                              "HostedGame::draw()", "typeinfo for engine::HostBridge"}));
    EXPECT_THAT(symbols(kDesktop, {"--defined-only"}),
                Each(Not(AnyOf(StartsWith("engine::"), StartsWith("native::"), StartsWith("HostedGame::"),
                               HasSubstr("MyGame")))));
}
