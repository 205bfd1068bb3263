/*
 * Adds a brief particle effect at the spot of each touch it receives, scaled to the window. It
 * does not swallow touches, so what lies beneath still gets them.
 */
#include "core/MouseJointLayer.h"

#include "core/Screens.h"

using namespace engine;

namespace {

constexpr float kSparkleSeconds = 3;

}  // namespace

bool MouseJointLayer::init() {
    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

bool MouseJointLayer::onTouchBegan(const Touch& touch) {
    Particles* sparkle = addBriefParticles(this, "tang001.plist", touch.location, kSparkleSeconds);
    sparkle->setScale(CommonFunc::getWinMinScaleK());
    return true;
}
