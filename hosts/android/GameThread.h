#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// Keeps the game on one thread at a time while a host calls from several: a device sends touches and
/// keys on its UI thread and draws on another. The drawing thread owns the game from `adopt` to
/// `release`; a call from any other thread waits in line until the owner takes it, at the start of its
/// next frame. While no thread owns the game, each call runs at once, one at a time.
class GameThread {
public:
    /// The calling thread owns the game from now on, and runs `first` as its first call. A restarted
    /// activity draws on a new thread, which takes the game over from the old one: the old one's calls
    /// are refused from now on, but one that is under way is waited for before `first` runs. False, with
    /// `first` not run, when yet another thread took the game over meanwhile.
    bool adopt(const std::function<void()>& first = {});
    /// Runs what waits and then `last`, after which no thread owns the game, unless another has already
    /// taken it over. Only the owner calls it, from inside one of its calls.
    void release(const std::function<void()>& last);

    /// At once on the owner's thread, or while there is none; otherwise in line. True when it ran.
    bool run(std::function<void()> call);
    /// As `run`, but a call from another thread than the owner's is dropped.
    bool runHere(const std::function<void()>& call);
    /// Runs the calls that wait, in the order that they came. Only the owner calls it.
    void runWaiting();

private:
    bool isElsewhere() const;
    /// Waits until no other thread's call is under way. False when another thread owns the game.
    bool awaitTurn(std::unique_lock<std::mutex>& lock);
    /// Runs the call with the lock open, as the one that is under way.
    void runNow(std::unique_lock<std::mutex>& lock, const std::function<void()>& call);

    std::mutex mutex_;
    std::condition_variable turnEnded_;
    std::thread::id owner_;
    /// The thread whose call is under way, and how deep it is in calls of its own.
    std::thread::id running_;
    int depth_ = 0;
    std::vector<std::function<void()>> waiting_;
};
