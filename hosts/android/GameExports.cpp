// The native methods that the host's activity, its login screen and its statistics class declare.

#include "core/NativeEntry.h"
#include "hosts/android/Jni.h"

extern "C" {

JNIEXPORT void JNICALL Java_wbm_tools_StatisticsLog_nativeInit(JNIEnv* env, jobject, jstring url,
                                                               jstring extraParams, jstring verifyKey) {
    native::nativeInit(toString(env, url), toString(env, extraParams), toString(env, verifyKey));
}

JNIEXPORT jint JNICALL Java_com_wbm_sdk_main_MainActivity_nativeBack(JNIEnv*, jobject) {
    return native::nativeBack();
}

JNIEXPORT void JNICALL Java_com_wbm_sdk_main_MainActivity_nativePause(JNIEnv*, jobject) {
    native::nativePause();
}

JNIEXPORT void JNICALL Java_com_wbm_sdk_main_MainActivity_nativeResume(JNIEnv*, jobject) {
    native::nativeResume();
}

JNIEXPORT void JNICALL Java_com_wbm_sdk_main_MainActivity_nativeDestory(JNIEnv*, jobject) {
    native::nativeDestory();
}

JNIEXPORT void JNICALL Java_com_wbm_sdk_main_MainActivity_nativeExit(JNIEnv*, jobject) {
    native::nativeExit();
}

JNIEXPORT void JNICALL Java_com_wbm_sdk_main_MainActivity_setShowFenzary(JNIEnv*, jobject) {
    native::setShowFenzary();
}

JNIEXPORT void JNICALL Java_com_wbm_sdk_main_MainActivity_clickAD(JNIEnv*, jobject, jint type) {
    native::clickAD(type);
}

JNIEXPORT void JNICALL Java_com_rix_game_sdk_demo_Login_goGame(JNIEnv*, jobject) {
    native::goGame();
}

JNIEXPORT void JNICALL Java_com_rix_game_sdk_demo_Login_goGameFailed(JNIEnv*, jobject) {
    native::goGameFailed();
}

JNIEXPORT void JNICALL Java_com_rix_game_sdk_demo_Login_logoutGame(JNIEnv*, jobject) {
    native::logoutGame();
}

JNIEXPORT void JNICALL Java_com_rix_game_sdk_demo_Login_logoutGameFailed(JNIEnv*, jobject) {
    native::logoutGameFailed();
}

}  // extern "C"
