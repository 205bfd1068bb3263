#include <gmock/gmock.h>

#include "tests/hosts/Program.h"
#include "tests/support/Stage.h"

using namespace testing;

// A host finds these by name. Anything more would be in the way of another library's names and slow the load.
TEST(Exports, AreTheNativesAndTheStartHookAlone) {
    const harness::Stage stage;
    Program nm(
        {"nm", "--dynamic", "--defined-only", "--format=just-symbols", BUILD_FOLDER "/libsugarorbit.so"},
        stage.scratchFolder() + "/symbols");
    ASSERT_EQ(nm.wait(), 0) << PrintToString(nm.lines());

    EXPECT_THAT(
        nm.lines(),
        UnorderedElementsAre(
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
            "Java_com_sugarorbit_GameSurface_nativeEnterForeground"));
}
