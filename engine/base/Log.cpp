/*
 * Formats printf-style messages and passes the lines, under one lock, to a sink or to standard
 * error. The state is one shared object made on first use. Lines about bad assets are remembered
 * and dropped when they come again, until the sink is set anew.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

struct Log {
    std::mutex mutex;  // Sounds and pictures are decoded on other threads.
    LogSink sink;
    std::set<std::string> reportedAssets;
    bool verbose = false;
};

Log& theLog() {
    static Log log;
    return log;
}

[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, va_list arguments) {
    va_list counted;
    // Formatting uses up an argument list, so the measuring pass gets a copy and the real one
    // stays fresh for the second.
    va_copy(counted, arguments);
    // A pattern that cannot be formatted measures negative and gives an empty string.
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, pattern, counted)), '\0');
    va_end(counted);
    // The extra one is for the terminating zero, which lands on the string's own.
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

void write(LogLevel level, const std::string& line) {
    Log& log = theLog();
    const std::scoped_lock lock(log.mutex);
    if (level == LogLevel::BadAsset && !log.reportedAssets.insert(line).second) return;
    // The sink runs with the lock held and the mutex is not recursive, so a sink must not log or
    // replace itself.
    if (log.sink) {
        log.sink(level, line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(theLog().mutex);
    theLog().sink = std::move(sink);
    theLog().reportedAssets.clear();
}

void setVerboseLog(bool verbose) {
    theLog().verbose = verbose;
}

bool isVerboseLog() {
    return theLog().verbose;
}

void logInfo(const char* pattern, ...) {
    if (!isVerboseLog()) return;
    va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Info, formatList(pattern, arguments));
    va_end(arguments);
}

void logError(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Error, formatList(pattern, arguments));
    va_end(arguments);
}

void logBadAsset(std::string_view what, std::string_view problem) {
    write(LogLevel::BadAsset, std::string(what).append(": ").append(problem));
}

bool softAssert(bool condition, const char* message) {
    if (!condition) logError("Assert failed: %s", message);
    return condition;
}

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

}  // namespace engine
