/*
 * Draws panels, buttons and loading bars, and turns touches into button presses. One button at a
 * time can be held, by one finger; heldButton is shared by all buttons, and both the reports to
 * handlers and the pressed look depend on it.
 */
#include "engine/ui/Widgets.h"

#include <algorithm>

#include "engine/gfx/DrawList.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.93f;
constexpr Color kDimmedTint{140, 130, 165};

/// Two fingers must not press two buttons: the second would act under what the first has opened.
Weak<Button> heldButton;

}  // namespace

void Panel::draw(DrawList& list, const Affine& toWorld, float alpha) {
    list.addFill(box(), toWorld, fill_, alpha);
}

Button::Button() {
    setAnchor(kCenter);
    setTouchEnabled(true);
}

bool Button::init(std::string_view picture) {
    setPicture(picture);
    return true;
}

Button* Button::clone() const {
    Button* copy = copyOf(*this);
    // The handler is not copied, so a clone does nothing when tapped until it is given its own.
    copy->handler_ = nullptr;
    return copy;
}

void Button::setPicture(std::string_view name) {
    normal_ = pictures().find(name);
    setSize(normal_.size);
}

void Button::setPressedPicture(std::string_view name) {
    pressed_ = pictures().find(name);
}

void Button::setDimmedPicture(std::string_view name) {
    dimmed_ = pictures().find(name);
}

bool Button::onTouchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location)) return false;
    // The touch is claimed but not recorded, so its later events fail isHeldBy and this button
    // reports nothing for it.
    if (heldButton) return true;
    heldButton = this;
    finger_ = touch.id;
    fingerInside_ = true;
    report(TouchPhase::Began);
    return true;
}

void Button::onTouchMoved(const Touch& touch) {
    if (!isHeldBy(touch)) return;
    fingerInside_ = containsWorldPoint(touch.location);
    report(TouchPhase::Moved);
}

void Button::onTouchEnded(const Touch& touch) {
    if (!isHeldBy(touch)) return;
    // Let go before the report, so that no button counts as held while the handler runs.
    heldButton = nullptr;
    // Where the finger lifts decides: sliding out and back in still ends as a tap.
    report(containsWorldPoint(touch.location) ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void Button::onTouchCancelled(const Touch& touch) {
    if (!isHeldBy(touch)) return;
    heldButton = nullptr;
    report(TouchPhase::Cancelled);
}

bool Button::isHeldBy(const Touch& touch) const {
    return heldButton == this && touch.id == finger_;
}

bool Button::isLit() const {
    return heldButton == this && fingerInside_;
}

void Button::report(TouchPhase phase) {
    const Handler handler = handler_;  // It may replace itself.
    if (handler) handler(phase);
}

// The pressed picture comes before the dimmed look. A button that is not bright and has no dimmed
// picture shows its normal one, with the dimming tint in place of its own.
void Button::draw(DrawList& list, const Affine& toWorld, float alpha) {
    const Picture* picture = &normal_;
    Color color = tint();
    if (isLit() && pressed_.texture) {
        picture = &pressed_;
    } else if (!bright_ && dimmed_.texture) {
        picture = &dimmed_;
    } else if (!bright_) {
        color = kDimmedTint;
    }
    list.addPicture(*picture, box(), toWorld, {.tint = color, .alpha = alpha});
}

Affine Button::drawnTransform() const {
    if (!isLit()) return parentTransform();
    const Vec2 middle = box().center();
    // Shrinks the drawing about the button's middle: one 100 wide is drawn 93 wide, with 3.5 free
    // on each side.
    return parentTransform() * Affine::place(middle, 0, {kPressedScale, kPressedScale}, middle);
}

void onTap(Button* button, std::function<void()> action) {
    button->setHandler([action = std::move(action)](TouchPhase phase) {
        // Ended is reported only for a finger lifted inside the button, so a cancelled press does
        // not act.
        if (phase == TouchPhase::Ended) action();
    });
}

bool LoadingBar::init(std::string_view picture) {
    picture_ = pictures().find(picture);
    setSize(picture_.size);
    return true;
}

void LoadingBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::draw(DrawList& list, const Affine& toWorld, float alpha) {
    const float share = percent_ / 100;
    const Rect filled{0, 0, size().width * share, size().height};
    // A sliced picture keeps its round end; any other is uncovered from the left.
    Picture shown = picture_;
    // The region shrinks by the same share as the area it fills, so the picture is not squeezed:
    // at 25 percent, its left quarter fills a quarter of the width.
    if (shown.slices == Slices{}) shown.region.width *= share;
    list.addPicture(shown, filled, toWorld, {.tint = tint(), .alpha = alpha});
}

}  // namespace engine
