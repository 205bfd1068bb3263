/*
 * Keeps one clean-up callback per singleton; destroyAll empties the list first, then runs them in
 * registration order.
 */
#include "core/Singletons.h"

#include <utility>
#include <vector>

namespace singletons {
namespace {

std::vector<std::function<void()>> destroyers;

}  // namespace

void atEnd(std::function<void()> destroy) {
    destroyers.push_back(std::move(destroy));
}

void destroyAll() {
    for (const auto& destroy : std::exchange(destroyers, {})) destroy();
}

}  // namespace singletons
