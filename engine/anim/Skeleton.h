#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/Pictures.h"
#include "engine/scene/Ease.h"

namespace engine {

/// What an animation file holds. Armatures share it and never change it.
struct Skeleton {
    enum Channel { kX, kY, kRotation, kScale, kScaleX, kScaleY, kOpacity, kChannelCount };

    struct Bone {
        std::string name;
        Picture picture;
        Vec2 position;
        Vec2 anchor;
        Vec2 scale;
        float rotation = 0;
        float opacity = 1;
        Color color;
        bool additive = false;
    };

    /// A bone, or one copy of it. Parents come before their children.
    struct Part {
        int bone = 0;
        int parent = -1;
        Affine offset;
        float delay = 0;
    };

    struct Key {
        float time = 0;
        float value = 0;
        ease::Curve curve = ease::smooth;
    };

    struct PictureKey {
        float time = 0;
        Picture picture;
    };

    /// What one movement does to one bone.
    struct Tracks {
        std::array<std::vector<Key>, kChannelCount> channels;
        std::vector<PictureKey> pictures;
        float delay = 0;
        float period = 0;
    };

    struct Movement {
        std::string name;
        float length = 0;
        bool loops = false;
        std::vector<Tracks> tracks;  ///< One for each bone.
    };

    /// A part at one moment, in the animation's own coordinates.
    struct Posed {
        const Bone* bone = nullptr;
        const Picture* picture = nullptr;
        Affine transform;
        float opacity = 1;

        Rect area() const;
    };

    /// Null, and logged, for a file that cannot be read.
    static std::shared_ptr<const Skeleton> read(std::string_view file);

    /// Poses every part, in the order of `parts`. Without a movement that is the rest pose.
    void pose(const Movement* movement, float time, std::vector<Posed>& into) const;

    std::vector<Bone> bones;
    std::vector<Part> parts;
    std::vector<int> drawingOrder;  ///< Indexes of `parts`.
    std::vector<Movement> movements;
    Rect box;
};

}  // namespace engine
