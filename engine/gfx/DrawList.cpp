/*
 * Turns pictures and fills into quads of four vertices and groups neighbouring quads into batches.
 * A picture is drawn whole, repeated or cut into nine cells, and each way ends in `addQuad`, which
 * drops quads that would not show and joins or starts a batch. The current clip comes from a stack
 * that the caller pushes and pops around its drawing. `reset` must come before a frame's quads,
 * since culling uses its visible size.
 */
#include "engine/gfx/DrawList.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

Color premultiplied(const Paint& paint) {
    const float alpha = std::clamp(paint.alpha, 0.0f, 1.0f) * static_cast<float>(paint.tint.a) / 255;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): nothing is negative here, and `lround` is a call.
    const auto scaled = [alpha](int channel) { return static_cast<std::uint8_t>(channel * alpha + 0.5f); };
    // White at alpha 0.5 becomes 128 in all four channels; additive, its alpha is 0, so a
    // premultiplied blend keeps all of what lies behind.
    return {scaled(paint.tint.r), scaled(paint.tint.g), scaled(paint.tint.b),
            scaled(paint.additive ? 0 : 255)};
}

/// The four lines that cut a stretch of `length` into two borders and a middle. Borders that do not
/// fit shrink.
std::array<float, 4> cuts(float start, float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Borders of 30 and 30 in a length of 40 shrink to 2/3: the lines fall at 0, 20, 20 and 40,
    // and the middle is empty.
    const float fit = borders > length ? length / borders : 1;
    return {start, start + firstBorder * fit, start + length - lastBorder * fit, start + length};
}

}  // namespace

void DrawList::reset(Size visibleSize) {
    // The clip stack is left alone, so an unmatched push would carry over into the next frame.
    visibleSize_ = visibleSize;
    vertices_.clear();
    batches_.clear();
    commands_.clear();
}

void DrawList::addPicture(const Picture& picture, const Rect& area, const Affine& toWorld,
                          const Paint& paint) {
    if (!picture.texture || area.width <= 0 || area.height <= 0) return;
    if (picture.texture->repeats) {
        // The coordinates count tiles and run past 1: an area 100 wide with a picture 25 wide goes
        // from 0 to 4.
        const Rect tiles{0, 0, area.width / picture.size.width, area.height / picture.size.height};
        addQuad(picture.texture, tiles, area, toWorld, paint);
    } else if (picture.slices != Slices{} && area.size() != picture.size) {
        addSliced(picture, area, toWorld, paint);
    } else {
        addQuad(picture.texture, picture.region, area, toWorld, paint);
    }
}

void DrawList::addSliced(const Picture& picture, const Rect& area, const Affine& toWorld,
                         const Paint& paint) {
    const Slices& slices = picture.slices;
    const Rect& region = picture.region;
    const float perUnitX = region.width / picture.size.width;
    const float perUnitY = region.height / picture.size.height;
    const auto xs = cuts(area.x, area.width, slices.left, slices.right);
    const auto ys = cuts(area.y, area.height, slices.bottom, slices.top);
    const auto us = cuts(region.x, region.width, slices.left * perUnitX, slices.right * perUnitX);
    const auto vs = cuts(region.y, region.height, slices.top * perUnitY, slices.bottom * perUnitY);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // Texture rows run down while cells go up, so the bottom row 0 takes the last stretch,
            // from `vs[2]` to `vs[3]`.
            const Rect source{us[column], vs[2 - row], us[column + 1] - us[column],
                              vs[3 - row] - vs[2 - row]};
            if (cell.width > 0 && cell.height > 0) addQuad(picture.texture, source, cell, toWorld, paint);
        }
    }
}

void DrawList::addFill(const Rect& area, const Affine& toWorld, Color color, float alpha) {
    addQuad(nullptr, {}, area, toWorld, {.tint = color, .alpha = alpha});
}

void DrawList::addQuad(const std::shared_ptr<const Texture>& texture, const Rect& region, const Rect& area,
                       const Affine& toWorld, const Paint& paint) {
    const Color color = premultiplied(paint);
    if (color == Color{0, 0, 0, 0} || !isInView(toWorld.apply(area))) return;

    const auto clip = clips_.empty() ? std::nullopt : std::optional(clips_.back());
    // Only the last batch may grow: joining an earlier one would draw the quad beneath those added
    // since.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().effect != paint.effect ||
        batches_.back().clip != clip) {
        batches_.push_back({texture, paint.effect, clip, static_cast<int>(vertices_.size() / 4), 0});
    }
    ++batches_.back().quadCount;

    // A texture's rows run from the top down, so its region is upside down.
    vertices_.push_back({toWorld.apply(area.origin()), {region.x, region.top()}, color});
    vertices_.push_back({toWorld.apply(Vec2{area.right(), area.y}), {region.right(), region.top()}, color});
    vertices_.push_back({toWorld.apply(Vec2{area.x, area.top()}), {region.x, region.y}, color});
    vertices_.push_back({toWorld.apply(Vec2{area.right(), area.top()}), {region.right(), region.y}, color});
}

bool DrawList::isInView(const Rect& worldArea) const {
    return worldArea.intersects({0, 0, visibleSize_.width, visibleSize_.height});
}

void DrawList::runCommands() {
    // The list is taken out first, so a command may add another without upsetting the loop; that
    // one waits for a later call, unless `reset` clears it.
    for (const auto& command : std::exchange(commands_, {})) command();
}

void DrawList::pushClip(const Rect& worldArea) {
    // Each entry is already cut to those below it, so the top one alone is the full clip.
    clips_.push_back(clips_.empty() ? worldArea : worldArea.overlap(clips_.back()));
}

}  // namespace engine
