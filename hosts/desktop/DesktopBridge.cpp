#include "hosts/desktop/DesktopBridge.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/NativeEntry.h"

namespace {

constexpr std::string_view kAdvertise = "toAdActivity";
constexpr std::string_view kSocialLogin = "loginFackBook";
constexpr std::string_view kGuestLogin = "loginGuest";
constexpr std::string_view kLogout = "logout";
constexpr std::string_view kIsLoggedIn = "isLogin";
constexpr std::string_view kHasGameCenter = "isShowGameCenter";
constexpr std::string_view kMethods[] = {kAdvertise, kSocialLogin, kGuestLogin,
                                         kLogout,    kIsLoggedIn,  kHasGameCenter};

}  // namespace

bool DesktopBridge::has(const engine::HostMethod& method) {
    return std::ranges::count(kMethods, method.name) > 0;
}

void DesktopBridge::callVoid(const engine::HostMethod& method, std::initializer_list<int> arguments) {
    if (method.name == kAdvertise && arguments.size() == 1) {
        answers_.emplace_back([type = *arguments.begin()] { native::clickAD(type); });
    } else if (method.name == kSocialLogin || method.name == kGuestLogin) {
        loggedIn_ = true;
        answers_.emplace_back(native::goGame);
    } else if (method.name == kLogout) {
        loggedIn_ = false;
        answers_.emplace_back(native::logoutGame);
    }
}

int DesktopBridge::callInt(const engine::HostMethod& method) {
    return method.name == kIsLoggedIn && loggedIn_;
}

void DesktopBridge::deliverAnswers() {
    for (const auto& answer : std::exchange(answers_, {})) answer();
}
