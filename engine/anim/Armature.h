#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/scene/Node.h"

namespace engine {

struct Skeleton;

/// The skeletal animations that have been loaded, by name: the file's name without its ending.
class Animations {
public:
    /// Does nothing for a file that is loaded already; logs one that cannot be read.
    void load(std::string_view file);
    /// Forgets them all. Live armatures keep theirs.
    void purge() { skeletons_.clear(); }
    /// Null, and logged, for a name that is not loaded.
    std::shared_ptr<const Skeleton> find(std::string_view name) const;

    static std::string_view nameOf(std::string_view file);

private:
    std::map<std::string, std::shared_ptr<const Skeleton>, std::less<>> skeletons_;
};

Animations& animations();

enum class MovementEvent { Start, Complete, LoopComplete };

/// Plays a skeletal animation (see docs/CONTENT.md). Its children are placed from the animation's
/// origin, which sits on its position until an anchor is set. It keeps playing when it is paused as a
/// node, or taken out and added elsewhere.
class Armature : public Node {
public:
    using Listener = std::function<void(Armature*, MovementEvent, const std::string& movement)>;

    /// An animation that is not loaded is logged and shows nothing.
    static Armature* create(std::string_view name) { return engine::create<Armature>(name); }
    bool init(std::string_view name = {});
    Armature* clone() const override;

    const std::string& animationName() const { return animationName_; }
    /// Starts the movement from its beginning. It loops as its file says, unless told otherwise.
    void play(int index, std::optional<bool> loop = {});
    void play(std::string_view movement);
    /// The movement under way: -1 and "" before the first, and once one has completed.
    int movementIndex() const { return playing_ ? movement_ : -1; }
    std::string_view movementName() const;
    void setMovementPaused(bool paused) { movementPaused_ = paused; }

    /// Events come from the step, never from inside `play`.
    void setListener(Listener listener) { listener_ = std::move(listener); }

protected:
    void animate(float seconds) override;
    void draw(DrawList& list, const Affine& toWorld, float alpha) override;

private:
    /// False when the listener has started another movement, or removed the armature.
    bool report(MovementEvent event);

    std::string animationName_;
    std::shared_ptr<const Skeleton> skeleton_;
    Listener listener_;
    int movement_ = -1;
    int playCount_ = 0;
    double time_ = 0;
    bool playing_ = false;
    bool loops_ = false;
    bool startPending_ = false;
    bool movementPaused_ = false;
};

}  // namespace engine
