#pragma once

#include <functional>

#include "engine/gfx/Pictures.h"
#include "engine/scene/Node.h"

namespace engine {

/// A box that holds other widgets; the root of every layout.
class Panel : public Node {
public:
    static Panel* create() { return engine::create<Panel>(); }
    Panel* clone() const override { return copyOf(*this); }

    void setFill(Color fill) { fill_ = fill; }

protected:
    void draw(DrawList& list, const Affine& toWorld, float alpha) override;

private:
    Color fill_{0, 0, 0, 0};
};

/// Sinks in while a finger holds it; only one button is held at a time. A press that slides off,
/// or whose button is hidden or has its touches disabled meanwhile, ends as `Cancelled`.
class Button : public Node {
public:
    using Handler = std::function<void(TouchPhase)>;

    static Button* create(std::string_view picture) { return engine::create<Button>(picture); }
    Button();
    bool init(std::string_view picture = {});
    Button* clone() const override;

    /// Takes the picture's size too.
    void setPicture(std::string_view name);
    void setPressedPicture(std::string_view name);
    /// Shown while the button is not bright; without one, the normal picture is darkened.
    void setDimmedPicture(std::string_view name);
    const Picture& picture() const { return normal_; }
    /// Only a look: a dimmed button still takes touches.
    bool isBright() const { return bright_; }
    void setBright(bool bright) { bright_ = bright; }

    /// The handler hears of every phase of a press. A press that slides off is not over: the button goes
    /// dark until the finger comes back, and a release off it is reported as a cancel.
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    /// Pressed, with the finger on it now.
    bool isLit() const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void draw(DrawList& list, const Affine& toWorld, float alpha) override;
    Affine drawnTransform() const override;

private:
    bool isHeldBy(const Touch& touch) const;
    void report(TouchPhase phase);

    Picture normal_;
    Picture pressed_;
    Picture dimmed_;
    Handler handler_;
    bool bright_ = true;
    int finger_ = 0;
    bool fingerInside_ = false;
};

/// Runs `action` whenever a press ends on the button.
void onTap(Button* button, std::function<void()> action);

/// A picture that fills its box from the left.
class LoadingBar : public Node {
public:
    LoadingBar() { setAnchor(kCenter); }
    bool init(std::string_view picture = {});
    LoadingBar* clone() const override { return copyOf(*this); }

    /// Kept within 0 to 100.
    float percent() const { return percent_; }
    void setPercent(float percent);

protected:
    void draw(DrawList& list, const Affine& toWorld, float alpha) override;

private:
    Picture picture_;
    float percent_ = 0;
};

}  // namespace engine
