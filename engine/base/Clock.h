#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

namespace engine {

/// The length of one step of the game's logic, on any display.
constexpr float kStepSeconds = 1.0f / 60;

/// Unix time. The only place where the wall clock is read.
std::int64_t wallClockMillis();
inline std::time_t wallClockSeconds() {
    return static_cast<std::time_t>(wallClockMillis() / 1000);
}

/// Replaces the wall clock; an empty function restores the system's.
void setWallClock(std::function<std::int64_t()> millis);

}  // namespace engine
