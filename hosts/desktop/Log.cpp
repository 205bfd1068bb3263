#include "hosts/desktop/Log.h"

#include <cstdarg>
#include <cstdio>

#include "engine/base/Log.h"

namespace desktop {
namespace {

bool verboseLog = false;

[[gnu::format(printf, 1, 0)]] void writeLine(const char* pattern, va_list arguments) {
    // Held for the whole line, since the game's threads write to standard error too.
    flockfile(stderr);
    std::vfprintf(stderr, pattern, arguments);
    std::fputc('\n', stderr);
    funlockfile(stderr);
}

}  // namespace

void setVerboseLog(bool verbose) {
    verboseLog = verbose;
    engine::setVerboseLog(verbose);
}

void logInfo(const char* pattern, ...) {
    if (!verboseLog) return;
    va_list arguments;
    va_start(arguments, pattern);
    writeLine(pattern, arguments);
    va_end(arguments);
}

void logError(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    writeLine(pattern, arguments);
    va_end(arguments);
}

}  // namespace desktop
