#pragma once

#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace playtest {

/// Calls `work` for every slot of `slotSize` bytes in `results`, spread over `jobs` processes, since a
/// process holds only one game. False when a worker has died or `work` has returned false.
bool fillInWorkers(std::span<std::byte> results, size_t slotSize, int jobs,
                   const std::function<bool(int index, std::byte* slot)>& work);

/// The results of `work` for 0 to `count` - 1, or nothing if any is missing.
template <class Result>
requires std::is_trivially_copyable_v<Result> std::optional<std::vector<Result>> runInWorkers(
    int count, int jobs, const std::function<std::optional<Result>(int)>& work) {
    std::vector<Result> results(count);
    const auto fill = [&](int index, std::byte* slot) {
        const std::optional<Result> result = work(index);
        if (result) std::memcpy(slot, &*result, sizeof(Result));
        return result.has_value();
    };
    if (!fillInWorkers(std::as_writable_bytes(std::span(results)), sizeof(Result), jobs, fill))
        return std::nullopt;
    return results;
}

}  // namespace playtest
