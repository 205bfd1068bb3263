#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// A sum of steps may fall this much short of a duration and still have reached it.
constexpr double kTimeTolerance = 1e-5;

/// Shared by a node and the scheduler, so that either may let go first.
struct RunningAction {
    ActionPtr action;
    Action::Run run;
    int tag;
    bool started = false;
};

/// Shared by its set and the scheduler, for the same reason.
struct Timers::Timer {
    std::string name;
    std::shared_ptr<const Callback> callback;
    float interval = 0;
    double elapsed = 0;
    bool everyFrame = false;
    bool repeats = false;
    bool paused = false;
    bool cancelled = false;
    bool realTime = false;
};

/// Runs all that depends on time. What is started during a step gets its first time in the next one.
class Scheduler {
public:
    void add(std::shared_ptr<RunningAction> action) { actions_.push_back(std::move(action)); }
    void add(std::shared_ptr<Timers::Timer> timer) { timers_.push_back(std::move(timer)); }
    void addAnimated(Node& node);

    /// Actions, then animations and particles, then per-frame callbacks, then timers. `seconds` are the
    /// game's, scaled; `realSeconds` are those that passed, for timers that keep real time.
    void step(float seconds, float realSeconds);
    void clear();

private:
    static void advance(RunningAction& running, float seconds);
    void dropFinished();

    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<Weak<Node>> animated_;
    std::vector<std::shared_ptr<Timers::Timer>> timers_;
};

Scheduler& scheduler();

}  // namespace engine
