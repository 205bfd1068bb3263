#pragma once

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/base/Exported.h"

/// What a host calls, on the thread that runs the frames. Each is harmless at any moment: before the
/// launch, while a scene is being built, and after the end. Those marked are exported to a host in C++.
namespace native {

/// The start hook. The host hands the application to its `engine::Runtime`.
SUGAR_ORBIT_API std::unique_ptr<engine::Application> createApplication();

/// Where analytics events go, what is appended to each, and the key that signs them.
SUGAR_ORBIT_API void nativeInit(const std::string& url, const std::string& extraParams,
                                const std::string& verifyKey);

/// The back key's answers: the game has no use for it, and leaves it to the host; or it has handled it.
inline constexpr int kBackLeftToHost = 0;
inline constexpr int kBackHandled = -1;

/// The back key: `kBackLeftToHost` or `kBackHandled`.
SUGAR_ORBIT_API int nativeBack();
/// Whether `nativeBack` would answer 0 now, and so do nothing.
bool backIsLeftToHost();
SUGAR_ORBIT_API void nativePause();
SUGAR_ORBIT_API void nativeResume();
SUGAR_ORBIT_API void nativeDestory();
SUGAR_ORBIT_API void nativeExit();

/// Shows the game-centre buttons.
SUGAR_ORBIT_API void setShowFenzary();
/// An advertisement of this type has finished.
SUGAR_ORBIT_API void clickAD(int type);

/// The host's answers to a login and a logout.
SUGAR_ORBIT_API void goGame();
SUGAR_ORBIT_API void goGameFailed();
SUGAR_ORBIT_API void logoutGame();
SUGAR_ORBIT_API void logoutGameFailed();

}  // namespace native
