#pragma once

#include <memory>
#include <string>

#include "engine/app/Application.h"

/// What a host calls, on the thread that runs the frames. Each is harmless at any moment: before the
/// launch, while a scene is being built, and after the end.
namespace native {

/// The start hook. The host hands the application to its `engine::Runtime`.
std::unique_ptr<engine::Application> createApplication();

/// Where analytics events go, what is appended to each, and the key that signs them.
void nativeInit(const std::string& url, const std::string& extraParams, const std::string& verifyKey);

/// The back key: 0 when the game has no use for it, -1 otherwise.
int nativeBack();
/// Whether `nativeBack` would answer 0 now, and so do nothing.
bool backIsLeftToHost();
void nativePause();
void nativeResume();
void nativeDestory();
void nativeExit();

/// Shows the game-centre buttons.
void setShowFenzary();
/// An advertisement of this type has finished.
void clickAD(int type);

/// The host's answers to a login and a logout.
void goGame();
void goGameFailed();
void logoutGame();
void logoutGameFailed();

}  // namespace native
