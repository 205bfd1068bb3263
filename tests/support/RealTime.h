#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace harness {

/// Waits in real time for what another thread or process does. False when it still has not happened
/// after far longer than the busiest machine would need.
inline bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 60s;
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

}  // namespace harness
