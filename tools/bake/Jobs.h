#pragma once

#include <functional>
#include <vector>

namespace bake {

using Job = std::function<void()>;

/// Runs the jobs on all cores and waits. If one throws, no further one starts and its error is thrown here.
void runJobs(const std::vector<Job>& jobs);

}  // namespace bake
