/*
 * Loads skeletal animations by name and plays their movements on scene nodes. Animations shares
 * one immutable Skeleton among the armatures that use it, while an armature keeps its own
 * movement, time and listener. Calling play only sets up that state; animate then advances the
 * time and reports events, and draw poses the skeleton for the current time. A listener may call
 * play from inside an event, so the state is settled before an event is reported and checked
 * afterwards.
 */
#include "engine/anim/Armature.h"

#include <algorithm>

#include "engine/anim/Skeleton.h"
#include "engine/base/Log.h"
#include "engine/gfx/DrawList.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

/// How far beyond its box a movement is assumed to reach, for skipping what is parked off screen.
constexpr float kReach = 400;

}  // namespace

void Animations::load(std::string_view file) {
    const std::string_view name = nameOf(file);
    if (!skeletons_.contains(name)) skeletons_.emplace(name, Skeleton::read(file));
}

std::shared_ptr<const Skeleton> Animations::find(std::string_view name) const {
    const auto found = skeletons_.find(name);
    if (found != skeletons_.end()) return found->second;
    logBadAsset(name, "no such animation is loaded");
    return nullptr;
}

std::string_view Animations::nameOf(std::string_view file) {
    // "anim/hero.json" gives "hero". Without a slash, rfind returns npos and adding 1 wraps to 0,
    // which keeps the whole text.
    const std::string_view name = file.substr(file.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

bool Armature::init(std::string_view name) {
    animationName_ = name;
    if (!name.empty()) skeleton_ = animations().find(name);
    if (skeleton_ && skeleton_->box.width > 0 && skeleton_->box.height > 0) {
        const Rect& box = skeleton_->box;
        setBox(box);
        // Puts the anchor on the animation's origin: a box from x = -50 with width 200 gives 0.25.
        // The size check above keeps the division from being by zero.
        setAnchor({-box.x / box.width, -box.y / box.height});
    }
    return true;
}

Armature* Armature::clone() const {
    Armature* copy = copyOf(*this);
    // The copy does not report to the original's listener; it needs one of its own.
    copy->listener_ = nullptr;
    return copy;
}

void Armature::play(int index, std::optional<bool> loop) {
    if (!skeleton_) return;
    if (index < 0 || index >= std::ssize(skeleton_->movements)) {
        return logBadAsset(animationName_, format("there is no movement %d", index));
    }
    movement_ = index;
    loops_ = loop.value_or(skeleton_->movements[index].loops);
    time_ = 0;
    playing_ = startPending_ = true;
    movementPaused_ = false;
    // Lets report notice a restart, even of the same movement.
    ++playCount_;
    setAnimated(true);
}

void Armature::play(std::string_view movement) {
    if (!skeleton_) return;
    const auto& movements = skeleton_->movements;
    const auto found = std::ranges::find(movements, movement, &Skeleton::Movement::name);
    if (found == movements.end())
        return logBadAsset(animationName_, "there is no movement " + std::string(movement));
    play(static_cast<int>(found - movements.begin()));
}

std::string_view Armature::movementName() const {
    return playing_ ? std::string_view(skeleton_->movements[movement_].name) : std::string_view();
}

void Armature::animate(float seconds) {
    if (!playing_ || movementPaused_) return;
    // The flag is cleared before the listener runs, so a play call in there can set it again for
    // the next step. In that case this step's seconds are not charged to the new movement.
    if (std::exchange(startPending_, false) && !report(MovementEvent::Start)) return;

    const double length = skeleton_->movements[movement_].length;
    time_ += seconds;
    if (time_ < length - kTimeTolerance) return;
    if (loops_) {
        // Keeps the overshoot so that loops stay in time: length 1 and time 1.03 continue at 0.03.
        // The tolerance can end a loop slightly early, and max stops the time from going negative.
        time_ = std::max(0.0, time_ - length);
        report(MovementEvent::LoopComplete);
    } else {
        time_ = length;
        // Finished before the report, so that a movement started by the Complete listener is not
        // switched off again.
        playing_ = false;
        setAnimated(false);
        report(MovementEvent::Complete);
    }
}

bool Armature::report(MovementEvent event) {
    const int playCount = playCount_;
    const Listener listener = listener_;  // It may replace itself.
    if (listener) listener(this, event, skeleton_->movements[movement_].name);
    return playCount == playCount_ && isRunning();
}

void Armature::draw(DrawList& list, const Affine& toWorld, float alpha) {
    if (!skeleton_) return;
    const Rect area = toWorld.apply(box());
    // The margin applies on each side: a box 100 wide is tested as 900 wide.
    if (!list.isInView(Rect::around(area.center(), {area.width + 2 * kReach, area.height + 2 * kReach})))
        return;

    static std::vector<Skeleton::Posed> pose;  // Only to keep its memory from frame to frame.
    // movement_ keeps its value after completion, so the last pose stays on screen. Null stands
    // for no movement played yet.
    skeleton_->pose(movement_ < 0 ? nullptr : &skeleton_->movements[movement_], static_cast<float>(time_),
                    pose);
    for (const int index : skeleton_->drawingOrder) {
        const Skeleton::Posed& part = pose[index];
        list.addPicture(
            *part.picture, part.area(), toWorld * part.transform,
            {.tint = part.bone->color, .alpha = alpha * part.opacity, .additive = part.bone->additive});
    }
}

}  // namespace engine
