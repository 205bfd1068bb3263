#include "engine/scene/Timers.h"

#include <algorithm>

#include "engine/scene/Scheduler.h"

namespace engine {

Timers::Timers(Pace pace) : pace_(pace) {}

Timers::~Timers() {
    cancelAll();
}

void Timers::everyFrame(std::string_view name, Callback callback) {
    schedule(name, 0, true, std::move(callback));
}

void Timers::every(std::string_view name, float interval, Callback callback) {
    schedule(name, interval, true, std::move(callback));
}

void Timers::after(std::string_view name, float delay, Callback callback) {
    cancel(name);
    schedule(name, delay, false, std::move(callback));
}

void Timers::schedule(std::string_view name, float interval, bool repeats, Callback callback) {
    std::erase_if(timers_, [](const auto& timer) { return timer->cancelled; });
    auto found =
        std::ranges::find(timers_, name, [](const auto& timer) { return std::string_view(timer->name); });
    if (found == timers_.end()) {
        found = timers_.insert(found, std::make_shared<Timer>());
        scheduler().add(*found);
    }
    Timer& timer = **found;
    timer.name = name;
    timer.callback = std::make_shared<const Callback>(std::move(callback));
    timer.interval = interval;
    timer.everyFrame = repeats && interval <= 0;
    timer.repeats = repeats;
    timer.paused = paused_;
    timer.realTime = pace_ == Pace::real;
}

void Timers::cancel(std::string_view name) {
    for (const auto& timer : timers_) {
        if (timer->name == name) timer->cancelled = true;
    }
}

void Timers::cancelAll() {
    for (const auto& timer : timers_) timer->cancelled = true;
}

void Timers::setPaused(bool paused) {
    paused_ = paused;
    for (const auto& timer : timers_) timer->paused = paused;
}

}  // namespace engine
