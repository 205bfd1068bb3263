/*
 * Works out where each part of a skeleton is, and what it shows, at one moment. For each part,
 * pose() turns the asked time into a time on the bone's own tracks, samples the keys there and
 * lays the results over the bone's rest values. The parent's transform and opacity come last,
 * taken from the entries already written.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>

namespace engine {
namespace {

const Skeleton::Tracks kNoTracks;

// Before the first key its value holds, after the last key that one's. The curve belongs to the
// key being approached: linear keys 0:0 and 2:10 give 2.5 at time 0.5. Where two keys share a time
// the later one wins, and the divisor cannot be zero because `next` is strictly after `time`.
float valueAt(const std::vector<Skeleton::Key>& keys, float time, float withoutKeys) {
    if (keys.empty()) return withoutKeys;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Skeleton::Key::time);
    if (next == keys.begin()) return next->value;
    const Skeleton::Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return std::lerp(last.value, next->value, next->curve((time - last.time) / (next->time - last.time)));
}

const Picture* pictureAt(const std::vector<Skeleton::PictureKey>& keys, float time,
                         const Picture& withoutKeys) {
    if (keys.empty()) return &withoutKeys;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Skeleton::PictureKey::time);
    return &(next == keys.begin() ? next : next - 1)->picture;
}

float wrapped(float time, float period) {
    return time - period * std::floor(time / period);
}

/// The time on a bone's own tracks.
float trackTime(const Skeleton::Movement& movement, const Skeleton::Tracks& tracks, float delayedTime) {
    const float time = delayedTime - tracks.delay;
    // With a period of 2, time 5 becomes 1. In a movement that does not loop, a negative time
    // stays negative, so a delayed part waits on its first key.
    if (tracks.period > 0 && (time > 0 || movement.loops)) return wrapped(time, tracks.period);
    return movement.loops && time < 0 ? wrapped(time, movement.length) : time;
}

}  // namespace

Rect Skeleton::Posed::area() const {
    const Size size = picture->size;
    return {-bone->anchor.x * size.width, -bone->anchor.y * size.height, size.width, size.height};
}

void Skeleton::pose(const Movement* movement, float time, std::vector<Posed>& into) const {
    into.clear();
    for (const Part& part : parts) {
        const Bone& bone = bones[part.bone];
        const Tracks& tracks = movement ? movement->tracks[part.bone] : kNoTracks;
        const float now = movement ? trackTime(*movement, tracks, time - part.delay) : 0;
        const auto keyed = [&](Channel channel, float rest) {
            return valueAt(tracks.channels[channel], now, rest);
        };

        const Vec2 position = bone.position + Vec2{keyed(kX, 0), keyed(kY, 0)};
        const Vec2 scale =
            Vec2{bone.scale.x * keyed(kScaleX, 1), bone.scale.y * keyed(kScaleY, 1)} * keyed(kScale, 1);
        Posed posed{&bone, pictureAt(tracks.pictures, now, bone.picture),
                    part.offset * Affine::place(position, bone.rotation + keyed(kRotation, 0), scale),
                    keyed(kOpacity, bone.opacity)};
        // Relies on a parent having a lower index than its child; otherwise its entry would not
        // exist yet.
        if (part.parent >= 0) {
            posed.transform = into[part.parent].transform * posed.transform;
            posed.opacity *= into[part.parent].opacity;
        }
        into.push_back(posed);
    }
}

}  // namespace engine
