// The native methods that the host's activity, its login screen and its statistics class declare. A
// device calls them on its UI thread, so each is handed to the game's thread.

#include <atomic>

#include "core/NativeEntry.h"
#include "hosts/android/Jni.h"
#include "hosts/android/Natives.h"

namespace {

/// As the game's last frame left it.
std::atomic<bool> backIsLeftToHost = true;

}  // namespace

GameThread& gameThread() {
    // Not destroyed when the process exits: a thread of the host may still call.
    static auto* const thread = new GameThread;
    return *thread;
}

void noteTheBackKey() {
    backIsLeftToHost = native::backIsLeftToHost();
}

extern "C" {

JNIEXPORT void JNICALL Java_wbm_tools_StatisticsLog_nativeInit(JNIEnv* env, jobject, jstring url,
                                                               jstring extraParams, jstring verifyKey) {
    gameThread().run(
        [url = toString(env, url), extraParams = toString(env, extraParams),
         verifyKey = toString(env, verifyKey)] { native::nativeInit(url, extraParams, verifyKey); });
}

JNIEXPORT jint JNICALL Java_com_wbm_sdk_main_MainActivity_nativeBack(JNIEnv*, jobject) {
    // From another thread, the answer is the one that the screen of the last frame gives: the host acts
    // on it at once, and must not wait for a frame. Where the game has no use for the key, the press has
    // nothing to do, and is not handed over.
    jint answer = native::kBackHandled;
    if (gameThread().runHere([&answer] { answer = native::nativeBack(); })) return answer;
    if (backIsLeftToHost) return native::kBackLeftToHost;
    gameThread().run([] { native::nativeBack(); });
    return native::kBackHandled;
}

JNIEXPORT void JNICALL Java_com_wbm_sdk_main_MainActivity_nativePause(JNIEnv*, jobject) {
    gameThread().run(native::nativePause);
}

JNIEXPORT void JNICALL Java_com_wbm_sdk_main_MainActivity_nativeResume(JNIEnv*, jobject) {
    gameThread().run(native::nativeResume);
}

JNIEXPORT void JNICALL Java_com_wbm_sdk_main_MainActivity_nativeDestory(JNIEnv*, jobject) {
    gameThread().run(native::nativeDestory);
}

JNIEXPORT void JNICALL Java_com_wbm_sdk_main_MainActivity_nativeExit(JNIEnv*, jobject) {
    gameThread().run(native::nativeExit);
}

JNIEXPORT void JNICALL Java_com_wbm_sdk_main_MainActivity_setShowFenzary(JNIEnv*, jobject) {
    gameThread().run(native::setShowFenzary);
}

JNIEXPORT void JNICALL Java_com_wbm_sdk_main_MainActivity_clickAD(JNIEnv*, jobject, jint type) {
    gameThread().run([type] { native::clickAD(type); });
}

JNIEXPORT void JNICALL Java_com_rix_game_sdk_demo_Login_goGame(JNIEnv*, jobject) {
    gameThread().run(native::goGame);
}

JNIEXPORT void JNICALL Java_com_rix_game_sdk_demo_Login_goGameFailed(JNIEnv*, jobject) {
    gameThread().run(native::goGameFailed);
}

JNIEXPORT void JNICALL Java_com_rix_game_sdk_demo_Login_logoutGame(JNIEnv*, jobject) {
    gameThread().run(native::logoutGame);
}

JNIEXPORT void JNICALL Java_com_rix_game_sdk_demo_Login_logoutGameFailed(JNIEnv*, jobject) {
    gameThread().run(native::logoutGameFailed);
}

}  // extern "C"
