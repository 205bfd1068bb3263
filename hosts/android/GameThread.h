#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// Keeps the game on one thread while a host calls from several: a device sends touches and keys on
/// its UI thread and draws on another. The drawing thread owns the game from `adopt` to `release`; a
/// call from any other thread waits in line until the owner takes it, at the start of its next frame.
/// While no thread owns the game, each call runs at once, one at a time.
class GameThread {
public:
    /// The calling thread owns the game from now on. A restarted activity draws on a new thread, which
    /// takes the game over from the old one, whose calls are refused from then on.
    void adopt();
    /// Runs what waits and then `last`, after which no thread owns the game.
    void release(const std::function<void()>& last);

    /// At once on the owner's thread, or while there is none; otherwise in line. True when it ran.
    bool run(std::function<void()> call);
    /// As `run`, but a call from another thread than the owner's is dropped.
    bool runHere(const std::function<void()>& call);
    /// Runs the calls that wait, in the order that they came. Only the owner calls it.
    void runWaiting();

private:
    bool isElsewhere() const;
    void runNow(std::unique_lock<std::recursive_mutex>& lock, const std::function<void()>& call) const;

    // Recursive, since a call that runs while no thread owns the game may make another.
    mutable std::recursive_mutex mutex_;
    std::thread::id owner_;
    std::vector<std::function<void()>> waiting_;
};
