#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// Named callbacks on the scheduler's time, which end with their owner. Every node has a set; any
/// other class may hold one as a member. A callback may cancel timers, or destroy the set.
class Timers {
public:
    /// Gets the seconds that it stands for: the step's, or the timer's interval.
    using Callback = std::function<void(float seconds)>;
    /// Whether the set follows the director's time scale, or keeps the pace of real time whatever the
    /// game's speed.
    enum class Pace { scaled, real };

    explicit Timers(Pace pace = Pace::scaled);
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers();

    /// Scheduling a name that already runs replaces its callback and keeps its time.
    void everyFrame(std::string_view name, Callback callback);
    void every(std::string_view name, float interval, Callback callback);
    /// Fires once. Scheduling a name that is pending starts its wait again.
    void after(std::string_view name, float delay, Callback callback);

    void cancel(std::string_view name);
    void cancelAll();
    void setPaused(bool paused);

    struct Timer;

private:
    void schedule(std::string_view name, float interval, bool repeats, Callback callback);

    std::vector<std::shared_ptr<Timer>> timers_;
    Pace pace_;
    bool paused_ = false;
};

}  // namespace engine
