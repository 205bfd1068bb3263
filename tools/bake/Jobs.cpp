/*
 * Lets a set of threads draw job numbers from a shared counter until the jobs run out or one has
 * failed.
 */
#include "Jobs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace bake {

void runJobs(const std::vector<Job>& jobs) {
    std::atomic<size_t> next = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr failure;
    const auto work = [&] {
        for (size_t index = next++; index < jobs.size() && !failed; index = next++) {
            try {
                jobs[index]();
            } catch (...) {
                // Only the first thread to fail finds the flag unset, so the exception is stored
                // once.
                if (!failed.exchange(true)) failure = std::current_exception();
            }
        }
    };

    // The standard lets hardware_concurrency() return 0 when the number is unknown.
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> workers;
    while (workers.size() < std::min(cores, jobs.size())) workers.emplace_back(work);
    // Destroying a jthread joins it. After this no worker runs, so the failure can be read without
    // a lock and the captured locals may go.
    workers.clear();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace bake
