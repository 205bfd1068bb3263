/*
 * Lets the game be entered by one thread at a time. `run`, `runHere` and `adopt` wait under the
 * mutex for their turn, then `runNow` makes the call with the mutex open. `runWaiting` takes no
 * turn of its own, so it relies on being called inside one.
 */
#include "hosts/android/GameThread.h"

#include <utility>

bool GameThread::adopt(const std::function<void()>& first) {
    std::unique_lock lock(mutex_);
    const std::thread::id self = std::this_thread::get_id();
    // Set before the wait, so that the old owner's further calls are refused while its current one
    // finishes.
    owner_ = self;
    // The old owner's call may be halfway through a frame. A call of our own may adopt again.
    turnEnded_.wait(lock, [&] { return owner_ != self || depth_ == 0 || running_ == self; });
    if (owner_ != self) return false;
    if (first) runNow(lock, first);
    return true;
}

void GameThread::release(const std::function<void()>& last) {
    runWaiting();
    last();
    {
        const std::scoped_lock lock(mutex_);
        // Another thread may have adopted the game while `last` ran, and must keep it.
        if (owner_ != std::this_thread::get_id()) return;
        owner_ = {};
    }
    // What came meanwhile runs now, as it would once no thread owns the game.
    runWaiting();
}

bool GameThread::run(std::function<void()> call) {
    std::unique_lock lock(mutex_);
    if (!awaitTurn(lock)) {
        waiting_.push_back(std::move(call));
        return false;
    }
    runNow(lock, call);
    return true;
}

bool GameThread::runHere(const std::function<void()>& call) {
    std::unique_lock lock(mutex_);
    if (!awaitTurn(lock)) return false;
    runNow(lock, call);
    return true;
}

void GameThread::runWaiting() {
    std::unique_lock lock(mutex_);
    // Taken out whole, because a queued call may itself use `run`, which locks the mutex.
    const auto calls = std::exchange(waiting_, {});
    lock.unlock();
    for (const auto& call : calls) call();
}

bool GameThread::isElsewhere() const {
    return owner_ != std::thread::id() && owner_ != std::this_thread::get_id();
}

bool GameThread::awaitTurn(std::unique_lock<std::mutex>& lock) {
    const std::thread::id self = std::this_thread::get_id();
    // A nested call passes at once; waiting for its own outer call to end would never finish.
    turnEnded_.wait(lock, [&] { return isElsewhere() || depth_ == 0 || running_ == self; });
    return !isElsewhere();
}

void GameThread::runNow(std::unique_lock<std::mutex>& lock, const std::function<void()>& call) {
    running_ = std::this_thread::get_id();
    ++depth_;
    lock.unlock();
    // Ends the turn however the call ends.
    const struct TurnEnd {
        GameThread& thread;
        std::unique_lock<std::mutex>& lock;
        ~TurnEnd() {
            lock.lock();
            // A nested call only takes `depth_` from 2 to 1; the outer one, reaching 0, wakes the
            // waiting threads.
            if (--thread.depth_ == 0) {
                thread.running_ = {};
                thread.turnEnded_.notify_all();
            }
        }
    } end{*this, lock};
    call();
}
