/*
 * Reads Unix time in milliseconds from the system clock, or from the replacement function while a
 * non-empty one is set.
 */
#include "engine/base/Clock.h"

#include <chrono>

namespace engine {
namespace {

std::function<std::int64_t()> replacement;

}  // namespace

std::int64_t wallClockMillis() {
    using namespace std::chrono;
    if (replacement) return replacement();
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void setWallClock(std::function<std::int64_t()> millis) {
    replacement = std::move(millis);
}

}  // namespace engine
