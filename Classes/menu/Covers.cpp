/*
 * Lays a cover over the running scene while one screen gives way to another. Loading fades in and
 * stays, while the clouds and the spaceship run through a timed course and then remove themselves.
 * The spaceship cover is put together from black, sky, ship and stars, which fade in, last for one
 * crossing and fade out together. The length of the fades follows the hub's transition time.
 */
#include "menu/Covers.h"

#include "core/Screens.h"
#include "core/SwllowTouchesLayer.h"

using namespace engine;

namespace {

constexpr Color kClearBlack{0, 0, 0, 0};
constexpr int kOpaque = 255;
constexpr int kLoadingBlockerZ = 999999;

constexpr float kCloudsCloseSeconds = 1.3f;
constexpr std::string_view kCloudsOpen = "Animation1_Copy1";

constexpr int kShipCruising = 3;
constexpr float kShipDashSeconds = 0.65f;
constexpr float kShipDriftSeconds = 0.85f;
constexpr float kCrossingSeconds = 2 * kShipDashSeconds + kShipDriftSeconds;
constexpr float kShipDrift = 50;
constexpr float kShipOffscreen = 100;
constexpr int kSkyOpacity = 127;

// With a transition time of 0.5 a fade takes 0.4. The transition time has to be more than 0.1 to
// leave anything for it.
float fadeSeconds() {
    constexpr float kSpareSeconds = 0.1f;
    return hub()->getTransitionTime() - kSpareSeconds;
}

/// A cover keeps touches from everything, an open question included.
Layer* addBlocker(Node* parent, int z) {
    Layer* blocker = parent->addChild(SwllowTouchesLayer::create(), z);
    blocker->setModal(true);
    return blocker;
}

Layer* addBlockingCover() {
    return addBlocker(director().runningScene(), kCoverZ);
}

// Lasts two fades and the crossing. The crossing passed in must take kCrossingSeconds, 2 * 0.65 +
// 0.85 = 2.15, to end along with the cover.
void showDuring(Node* node, ActionPtr crossing, int opacity = kOpaque) {
    node->setOpacity(0);
    node->run(sequence(fadeTo(fadeSeconds(), opacity), std::move(crossing), fadeOut(fadeSeconds())));
}

/// It dashes in past the middle, drifts back and dashes out. `heading` is 1 to the right, -1 to the left.
void addCrossingShip(Node* cover, float heading) {
    const Vec2 middle = hub()->getVisibleCenter();
    const Vec2 drift{heading * kShipDrift, 0};
    // With the middle at 240 and a heading of 1, the ship starts at -100, dashes to 290, drifts
    // back to 190 and leaves at 580.
    const Vec2 edge{heading * (middle.x + kShipOffscreen), 0};

    Armature* ship = addArmature(cover, "UFO-02-TX", middle - edge, kShipCruising);
    ship->setScaleX(heading);
    showDuring(ship,
               sequence(moveTo(kShipDashSeconds, middle + drift), moveTo(kShipDriftSeconds, middle - drift),
                        moveTo(kShipDashSeconds, middle + edge)));
}

void addPassingStars(Node* cover, float heading) {
    Particles* stars = addParticles(cover, "feiChuanBGPlist/feixing.plist", hub()->getVisibleCenter());
    stars->setScale(CommonFunc::getWinScaleK() * kArtScale);
    // Reads the scale just set, so it must follow setScale; a heading of -1 mirrors the stars.
    stars->setScaleX(heading * stars->scale());
    showDuring(stars, delay(kCrossingSeconds));
}

}  // namespace

Sprite* createNightSky() {
    Sprite* sky = Sprite::create("ui/game/beijingtu1.png");
    sky->setAnchor({0.5f, 0});
    sky->setScale(CommonFunc::getWinScaleK());
    sky->setPosition({hub()->getVisibleCenter().x, 0});
    return sky;
}

Node* covers::addLoading() {
    ColorLayer* cover = director().runningScene()->addChild(ColorLayer::create(kClearBlack), kCoverZ);
    addBlocker(cover, kLoadingBlockerZ);
    cover->run(fadeIn(fadeSeconds()));

    animations().load("Animation/jiemTX/LD_TX/LD_TX.ExportJson");
    Armature* loading = addCenteredArmature(cover, "LD_TX");
    loading->setOpacity(0);
    loading->run(fadeIn(fadeSeconds()));
    return cover;
}

float covers::addClouds() {
    Armature* clouds = addCenteredArmature(addBlockingCover(), "yun-TX");
    clouds->setScale(CommonFunc::getWinScaleK());
    clouds->setListener([](Armature* self, MovementEvent event, const std::string& movement) {
        // Only the end of the opening counts, and removing the parent takes the blocker along with
        // the clouds.
        if (event == MovementEvent::Complete && movement == kCloudsOpen) self->parent()->removeFromParent();
    });
    runAfter(clouds, kCloudsCloseSeconds, [clouds] { clouds->play(kCloudsOpen); });
    return kCloudsCloseSeconds;
}

float covers::addSpaceship(bool backward) {
    const float heading = backward ? -1.0f : 1.0f;
    Layer* cover = addBlockingCover();
    showDuring(cover->addChild(ColorLayer::create(kClearBlack)), delay(kCrossingSeconds));
    showDuring(cover->addChild(createNightSky()), delay(kCrossingSeconds), kSkyOpacity);
    addCrossingShip(cover, heading);
    addPassingStars(cover, heading);

    // Twice the time returned below. With fades of 0.4 the cover goes after 2.95 seconds, and the
    // screen may change after 1.475, in the middle of the crossing.
    cover->run(sequence(delay(2 * fadeSeconds() + kCrossingSeconds), removeSelf()));
    return fadeSeconds() + kCrossingSeconds / 2;
}
