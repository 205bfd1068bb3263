/*
 * Forks one process per job, lets each write its slots into memory shared with the parent, and
 * copies that memory into the results once all of them have ended.
 */
#include "tools/playtest/Workers.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace playtest {
namespace {

bool succeeds(pid_t worker) {
    int status = 0;
    if (worker < 0 || waitpid(worker, &status, 0) < 0) {
        std::perror("worker");
        return false;
    }
    if (WIFSIGNALED(status)) std::printf("FAILED: a worker died: %s\n", strsignal(WTERMSIG(status)));
    return status == 0;
}

}  // namespace

bool fillInWorkers(std::span<std::byte> results, size_t slotSize, int jobs,
                   const std::function<bool(int index, std::byte* slot)>& work) {
    void* mapping = mmap(nullptr, results.size(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) {
        std::perror("mmap");
        return false;
    }
    auto* shared = static_cast<std::byte*>(mapping);
    const auto doShare = [&](int first) {
        bool allDone = true;
        // With 3 jobs, worker 1 takes slots 1, 4, 7 and so on. No slot has two writers, so no lock
        // is needed.
        for (int index = first; index * slotSize < results.size(); index += jobs)
            allDone &= work(index, shared + index * slotSize);
        return allDone;
    };

    std::fflush(stdout);  // Or every worker would print it again.
    std::vector<pid_t> workers;
    for (int job = 0; job < jobs; ++job) {
        workers.push_back(fork());
        if (workers.back() == 0) std::exit(doShare(job) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // Counting visits every worker, where a test that stops at the first failure would leave some
    // unawaited and still writing during the copy. A failed fork is a negative id and counts as a
    // failure.
    const bool allDone = std::ranges::count_if(workers, succeeds) == jobs;
    std::copy_n(shared, results.size(), results.begin());
    munmap(mapping, results.size());
    return allDone;
}

}  // namespace playtest
