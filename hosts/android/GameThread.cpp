#include "hosts/android/GameThread.h"

#include <utility>

void GameThread::adopt() {
    const std::scoped_lock lock(mutex_);
    owner_ = std::this_thread::get_id();
}

void GameThread::release(const std::function<void()>& last) {
    const std::scoped_lock lock(mutex_);
    for (const auto& call : std::exchange(waiting_, {})) call();
    last();
    owner_ = {};
}

bool GameThread::run(std::function<void()> call) {
    std::unique_lock lock(mutex_);
    if (isElsewhere()) {
        waiting_.push_back(std::move(call));
        return false;
    }
    runNow(lock, call);
    return true;
}

bool GameThread::runHere(const std::function<void()>& call) {
    std::unique_lock lock(mutex_);
    if (isElsewhere()) return false;
    runNow(lock, call);
    return true;
}

bool GameThread::isElsewhere() const {
    return owner_ != std::thread::id() && owner_ != std::this_thread::get_id();
}

// Without an owner the lock stays, so that no thread can adopt the game halfway through the call.
void GameThread::runNow(std::unique_lock<std::recursive_mutex>& lock,
                        const std::function<void()>& call) const {
    if (owner_ != std::thread::id()) lock.unlock();
    call();
}

void GameThread::runWaiting() {
    std::unique_lock lock(mutex_);
    const auto calls = std::exchange(waiting_, {});
    lock.unlock();
    for (const auto& call : calls) call();
}
