#pragma once

#include <functional>
#include <memory>

/// Singletons end with the application, so that one process can run the game again from a clean slate.
namespace singletons {

void atEnd(std::function<void()> destroy);
void destroyAll();

/// The object in `slot`, which the first call creates.
template <class T>
T* lazily(std::unique_ptr<T>& slot) {
    if (!slot) {
        slot = std::make_unique<T>();
        atEnd([&slot] { slot.reset(); });
    }
    return slot.get();
}

}  // namespace singletons
