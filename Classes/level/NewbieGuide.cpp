/*
 * Shows a tapping hand over the button that the player should press next. createNewbieGuide
 * records the step and picks the place from kLessons, and pointAt puts an unseen sprite there as
 * the touch area. A tap on that area during a lesson's first step asks the hub for the guide of
 * the second step.
 */
#include "level/NewbieGuide.h"

#include <algorithm>

#include "core/Screens.h"
#include "core/TopLayout.h"
#include "menu/MenuScene.h"

using namespace engine;

namespace {

/// A boost's lesson has three steps: the hand on its slot, the hand on the start button, and the start.
struct Lesson {
    NEWBIEGUIDE_TYPE firstStep;
    Vec2 slot;
};
// First steps lie three apart, so the slot at index 1 uses steps 5, 6 and 7.
constexpr Lesson kLessons[] = {{2, {100, 370}}, {5, {195, 370}}, {8, {290, 370}}, {11, {385, 370}}};
constexpr Vec2 kStartButton{240, 208};
constexpr Vec2 kFreeBombButton{240, 280};

bool beginsLesson(NEWBIEGUIDE_TYPE step) {
    return std::ranges::count(kLessons, step, &Lesson::firstStep) > 0;
}

}  // namespace

// The slot is an index from 0 to 3 and is not checked.
NEWBIEGUIDE_TYPE NewbieGuide::firstStepOf(int slot) {
    return kLessons[slot].firstStep;
}

bool NewbieGuide::init() {
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

void NewbieGuide::createNewbieGuide(NEWBIEGUIDE_TYPE step) {
    // This hint only shows the hand. It records no step and sets no target, so onTouchBegan has
    // nothing to react to.
    if (step == kGuideFreeBomb) return addShoudian(kFreeBombButton + hub()->getDesignOffset());
    hub()->reachGuideStep(step);
    for (int slot = 0; slot < std::ssize(kLessons); ++slot) {
        if (step == firstStepOf(slot)) addBeginProp(slot);
        if (step == firstStepOf(slot) + 1) addBeginGame();
    }
}

void NewbieGuide::addBeginProp(int slot) {
    pointAt(kLessons[slot].slot);
}

void NewbieGuide::addBeginGame() {
    pointAt(kStartButton);
}

void NewbieGuide::pointAt(Vec2 designPoint) {
    target = addChild(Sprite::create("daojudonghua/qiu01.png"));
    target->setPosition(designPoint + hub()->getDesignOffset());
    // Fully transparent: the sprite only supplies the area that onTouchBegan tests.
    target->setOpacity(0);
    addShoudian(target->position());
}

void NewbieGuide::addShoudian(Vec2 position) {
    addArmature(this, "shoudianjiTX", position);
}

bool NewbieGuide::onTouchBegan(const Touch& touch) {
    MenuScene* menu = hub()->readyMenuScene();
    const NEWBIEGUIDE_TYPE step = hub()->getGuideStep();
    // Only a lesson's first step moves on from here. With step 5 a tap on the slot brings up step
    // 6, while a tap during step 6 changes nothing in this method.
    if (!menu || !target || !target->containsWorldPoint(touch.location) || !beginsLesson(step)) return false;
    if (NewbieGuide* next = hub()->createNewbieGuide(step + 1)) menu->topLayout->addChild(next, kZ);
    // The touch is not claimed even when it hit the target, so the button under the hand can still
    // receive it.
    return false;
}
