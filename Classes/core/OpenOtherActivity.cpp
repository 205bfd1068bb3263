/*
 * Carries the game's requests to the host's Java classes by method name and signature. Plain
 * requests go through callActivity and yes-or-no questions through askHost, and both look the
 * method up first, so a host without it is merely skipped. Advertisement requests are also logged,
 * and every third results screen leads to one.
 */
#include "core/OpenOtherActivity.h"

#include "core/MyGame.h"
#include "core/MyStatisticsLog.h"
#include "engine/app/HostBridge.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr const char* kMainActivity = "com/wbm/sdk/main/MainActivity";
constexpr const char* kInteraction = "com/wbm/sdk/main/CplusAndJavaInteraction";

bool hostHas(const HostMethod& method) {
    const bool exists = host().has(method);
    logInfo("%s", exists ? "jni:exist" : "jni:not exist");
    return exists;
}

// The signature is in JNI form and must fit the arguments: "(I)V" takes one int, and the default
// takes none. The closing log line appears even when the call was skipped.
void callActivity(const char* name, const char* signature = "()V",
                  std::initializer_list<int> arguments = {}) {
    const HostMethod method{kMainActivity, name, signature};
    if (hostHas(method)) host().callVoid(method, arguments);
    logInfo("jni-java finish");
}

void askHost(const char* name, bool& flag) {
    const HostMethod method{kInteraction, name, "()I"};
    if (!hostHas(method)) return;
    const int answer = host().callInt(method);
    // Any answer but 0 or 1 leaves the flag as it was.
    if (answer == 0 || answer == 1) flag = answer == 1;
}

}  // namespace

void OpenOtherActivity::toAdActivity(int type) {
    // Logged before the host is looked up, so it counts requests and not advertisements shown.
    MyStatisticsLog::sendWatchAD(type);
    callActivity("toAdActivity", "(I)V", {type});
}

void OpenOtherActivity::addResultCount() {
    if (MyGame::getInstance()->countResultsScreen()) toAdActivity(kAdInterstitial);
}

void OpenOtherActivity::toShareActivity() {
    callActivity("toShareActivity");
}

void OpenOtherActivity::toGameCenterActivity() {
    callActivity("toGameCenterActivity");
}

void OpenOtherActivity::loginFaceBook() {
    callActivity("loginFackBook");  // The host's spelling.
}

void OpenOtherActivity::loginGuest() {
    callActivity("loginGuest");
}

void OpenOtherActivity::logoutGame() {
    callActivity("logout");
    // Asks again at once, so that the login flag follows whatever the host reports now.
    MyGame::getInstance()->isLogin();
}

void OpenOtherActivity::askShowGameCenter(bool& flag) {
    askHost("isShowGameCenter", flag);
}

void OpenOtherActivity::askLoggedIn(bool& flag) {
    askHost("isLogin", flag);
}
