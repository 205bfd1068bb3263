#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

void fire(const Timers::Timer& timer, float seconds) {
    const auto callback = timer.callback;  // It may replace itself.
    (*callback)(seconds);
}

bool isLive(const Timers::Timer& timer) {
    return !timer.cancelled && !timer.paused;
}

/// Its own callback may turn a timer into one that runs every frame.
bool countsTime(const Timers::Timer& timer) {
    return isLive(timer) && !timer.everyFrame;
}

void advanceTimer(Timers::Timer& timer, float seconds) {
    timer.elapsed += seconds;
    while (countsTime(timer) && timer.elapsed >= timer.interval - kTimeTolerance) {
        timer.elapsed -= timer.interval;
        timer.cancelled = !timer.repeats;
        fire(timer, timer.interval);
    }
}

}  // namespace

void Scheduler::addAnimated(Node& node) {
    if (!std::exchange(node.animationScheduled_, true)) animated_.emplace_back(&node);
}

void Scheduler::step(float seconds, float realSeconds) {
    // Callbacks append to the lists, so walk them by index and only as far as they reach now.
    const std::size_t actionCount = actions_.size();
    const std::size_t animatedCount = animated_.size();
    const std::size_t timerCount = timers_.size();

    for (std::size_t i = 0; i < actionCount; ++i) advance(*actions_[i], seconds);
    for (std::size_t i = 0; i < animatedCount; ++i) {
        Node* node = animated_[i];
        if (node && node->running_ && node->animated_) node->animate(seconds);
    }
    const auto secondsOf = [&](const Timers::Timer& timer) { return timer.realTime ? realSeconds : seconds; };
    for (std::size_t i = 0; i < timerCount; ++i) {
        Timers::Timer& timer = *timers_[i];
        if (timer.everyFrame && isLive(timer)) fire(timer, secondsOf(timer));
    }
    for (std::size_t i = 0; i < timerCount; ++i) {
        Timers::Timer& timer = *timers_[i];
        if (countsTime(timer)) advanceTimer(timer, secondsOf(timer));
    }
    dropFinished();
}

void Scheduler::advance(RunningAction& running, float seconds) {
    Action::Run& run = running.run;
    if (run.stopped || !run.node.isRunning() || run.node.isPaused()) return;
    if (!std::exchange(running.started, true)) running.action->start(run.node);
    if (running.action->advance(run, seconds)) run.stopped = true;
}

void Scheduler::dropFinished() {
    // Freed only once the lists are in order again: a closure may be the last owner of a node.
    std::vector<ActionPtr> finishedActions;
    std::vector<std::shared_ptr<const Timers::Callback>> finishedCallbacks;

    std::erase_if(actions_, [&](const auto& running) {
        if (running->run.stopped) finishedActions.push_back(std::move(running->action));
        return running->run.stopped;
    });
    std::erase_if(timers_, [&](const auto& timer) {
        if (timer->cancelled) finishedCallbacks.push_back(std::move(timer->callback));
        return timer->cancelled;
    });
    std::erase_if(animated_, [](const Weak<Node>& node) {
        if (node) node->animationScheduled_ = node->running_ && node->animated_;
        return !node || !node->animationScheduled_;
    });
}

void Scheduler::clear() {
    for (const auto& running : actions_) running->run.stopped = true;
    for (const auto& timer : timers_) timer->cancelled = true;
    dropFinished();
}

}  // namespace engine
