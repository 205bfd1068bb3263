#pragma once

/// The desktop's own lines, on standard error as the game's are. The game's log lives in its library,
/// which is handed the verbosity too.
namespace desktop {

/// Routine lines, the game's as well, are dropped unless the log is verbose.
void setVerboseLog(bool verbose);

[[gnu::format(printf, 1, 2)]] void logInfo(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);

}  // namespace desktop
