#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Exported.h"

namespace engine {

enum class LogLevel {
    Info,      ///< Routine; dropped unless the log is verbose.
    Error,     ///< Something went wrong and the game goes on.
    BadAsset,  ///< A file, picture, widget or movement is missing or malformed.
};

using LogSink = std::function<void(LogLevel, const std::string& line)>;

/// Sends the log elsewhere; an empty sink restores standard error. Forgets which assets were reported.
void setLogSink(LogSink sink);
/// Routine lines are dropped unless the log is verbose. A host sets it.
SUGAR_ORBIT_API void setVerboseLog(bool verbose);
bool isVerboseLog();

[[gnu::format(printf, 1, 2)]] void logInfo(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);
/// Logs "<what>: <problem>", once however often the game asks for the same thing.
void logBadAsset(std::string_view what, std::string_view problem);
/// Logs "Assert failed: <message>" unless the condition holds, and returns the condition.
bool softAssert(bool condition, const char* message);

/// `printf` into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

}  // namespace engine
