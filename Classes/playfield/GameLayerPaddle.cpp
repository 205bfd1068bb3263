// The paddle, the role who carries it and the pet who follows.

#include <algorithm>

#include "core/Screens.h"
#include "playfield/FieldLook.h"
#include "playfield/GameLayer.h"
#include "playfield/PlayerPet.h"
#include "playfield/PlayerRole.h"

using namespace engine;

namespace {

constexpr float kRoleScale = 0.8f;
constexpr float kRoleHeight = 70;

constexpr float kPetDistance = 70;
constexpr float kPetArrivalRange = 3;
// Units a frame.
constexpr float kPetFirstStep = 1;
// From a first step of 1, a long chase reaches the limit of 20 after 38 frames.
constexpr float kPetAcceleration = 0.5f;
constexpr float kPetLongestStep = 20;
constexpr int kBobActionTag = 1;

constexpr float kDipDepth = 15;
constexpr float kDipSeconds = 0.1f;

ActionPtr petBobAction() {
    // The moves cancel out, so the pet returns to its height every 1.2 seconds and does not drift.
    return repeatForever(sequence(moveBy(0.5f, {0, 10}), delay(0.1f), moveBy(0.5f, {0, -10}), delay(0.1f)));
}

ActionPtr dip() {
    // Both moves are relative and cancel out, so a dip ends at the height where it began.
    return sequence(moveBy(kDipSeconds / 2, {0, -kDipDepth}), moveBy(kDipSeconds / 2, {0, kDipDepth}));
}

void playUnlessPlaying(Armature* armature, int movement) {
    // Playing the current movement again would restart it from its first frame.
    if (armature->movementIndex() != movement) armature->play(movement);
}

}  // namespace

void GameLayer::initBar() {
    // The paddle's pieces, its body and its effects are children of this node, so moving it moves
    // them all.
    barNode = addChild(PlayerRole::initRoleBar(hub()->getCurrentRole()), fieldZ::kRole);
    barBodySprite = barNode->addChild(Sprite::create({}));
    // The size has to be set before createBody, which builds the shape from it. The sprite stays
    // invisible and only carries the body.
    barBodySprite->setSize(PlayerRole::kBarMiddleSize);
    barBodySprite->setVisible(false);
    createBody(barBodySprite, kBodyBar);
}

void GameLayer::initRoleAndPet() {
    roleArmature = addChild(PlayerRole::initRoleArmature(hub()->getCurrentRole()), fieldZ::kRole);
    roleArmature->setAnchor(kCenter);
    roleArmature->setY(field::bottom() + kRoleHeight);
    petArmature = addChild(PlayerPet::initPetArmature(hub()->getCurrentPet()), fieldZ::kPet);
    petArmature->setAnchor(kCenter);
    standRoleAndPet(field::centerX());
}

void GameLayer::standRoleAndPet(float x) {
    roleArmature->setVisible(true);
    // Also turns the role to the right, because a negative x scale is what makes it face left.
    roleArmature->setScale(kRoleScale);
    roleArmature->setX(x);

    petTargetX = x - kPetDistance;
    petStep = kPetFirstStep;
    petArmature->setVisible(true);
    petArmature->setScale(1);
    // Puts the pet back at the role's height before the bob restarts, since an interrupted bob may
    // have left it higher. The old bob is stopped first, or two would run at once.
    petArmature->setPosition({petTargetX, roleArmature->y()});
    petArmature->stopActions(kBobActionTag);
    petArmature->run(petBobAction(), kBobActionTag);
    setPetWalking(true);
}

Node* GameLayer::barMiddle() const {
    return barNode->findChild(PlayerRole::kBarMiddle);
}

void GameLayer::moveControlBar(Vec2 center) {
    roleArmature->setX(center.x);
    // The pet trails behind the role. With the paddle at 200 it heads for 130 when the role faces
    // right and for 270 when it faces left.
    petTargetX = center.x + (roleArmature->scaleX() > 0 ? -kPetDistance : kPetDistance);
    for (Node* rider :
         std::initializer_list<Node*>{barMiddle(), barBodySprite, stopBallArmature, ciTieArmature}) {
        // The effects among the riders exist only at times, hence the null test.
        if (rider) rider->setPosition(center);
    }
    placeBarCaps();
}

void GameLayer::changeBarLong(float scale) {
    barMiddle()->setScaleX(scale);
    // The body's sprite has to be stretched along with the picture, or balls would bounce off the
    // old width.
    barBodySprite->setScaleX(scale);
    placeBarCaps();
}

void GameLayer::placeBarCaps() {
    // The box includes the current scale, so this has to run after each move or stretch. A middle
    // piece from 140 to 260 puts the caps at 140 and 260.
    const Rect middle = barMiddle()->boundingBox();
    barNode->findChild(PlayerRole::kBarLeftCap)->setX(middle.x);
    barNode->findChild(PlayerRole::kBarRightCap)->setX(middle.right());
}

void GameLayer::setBarVisiable(bool visible) {
    for (int piece : {PlayerRole::kBarMiddle, PlayerRole::kBarLeftCap, PlayerRole::kBarRightCap}) {
        barNode->findChild(piece)->setVisible(visible);
    }
}

bool GameLayer::containsControlBar(Vec2 point) const {
    return barMiddle()->boundingBox().contains(point) || roleArmature->boundingBox().contains(point);
}

void GameLayer::setRoleScaleAndAnimation(int leftward) {
    // No sideways movement keeps the facing and the animation as they are.
    if (leftward == 0) return;
    if (roleArmature->movementName() != "feixing") roleArmature->play(kRoleFlying);
    roleArmature->setScaleX(leftward > 0 ? -kRoleScale : kRoleScale);
}

void GameLayer::setRolePlayIndex(int index) {
    playUnlessPlaying(roleArmature, index);
    playUnlessPlaying(petArmature, index);
}

void GameLayer::setPetWalking(bool walking) {
    constexpr std::string_view kTimer = "petWalk";
    if (walking) {
        timers().everyFrame(kTimer, [this](float) { refreshPetPos(); });
    } else {
        timers().cancel(kTimer);
    }
}

void GameLayer::refreshPetPos() {
    const float x = petArmature->x();
    const float gap = petTargetX - x;
    if (std::abs(gap) <= kPetArrivalRange) {
        petStep = kPetFirstStep;
        petArmature->setX(petTargetX);
        turnPetLikeRole();
    } else {
        const float heading = gap > 0 ? 1 : -1;
        // The limit has to be applied before the step is used, both here and in checkPetPos.
        petStep = std::min(petStep, kPetLongestStep);
        petArmature->setScaleX(heading);
        petArmature->setX(checkPetPos(x + heading * petStep));
    }
    // Also applies to a pet at rest, whose step was just set to 1, so it sets off with 1.5.
    petStep += kPetAcceleration;
}

float GameLayer::checkPetPos(float x) const {
    // Keeps the pet from swinging around its target. From 100 with a step of 8 it would reach 108;
    // a target of 112 is then 4 away, less than a step, so it lands on 112.
    return std::abs(x - petTargetX) < petStep ? petTargetX : x;
}

void GameLayer::turnPetLikeRole() {
    petArmature->setScaleX(roleArmature->scaleX() < 0 ? -1 : 1);
}

void GameLayer::addBarEffect(bool withBall, int ballTag) {
    // A second hit during a dip is ignored, or the moves would add up to a deeper one.
    if (isBarEffectShown) return;
    isBarEffectShown = true;
    // The pieces and the body ride on `barNode`. A drag places them within it, so it cannot upset the dip.
    barNode->run(sequence(dip(), call([this] { isBarEffectShown = false; })));
    // Role and pet are children of the layer, not of `barNode`, and need dips of their own.
    roleArmature->run(dip());
    petArmature->run(dip());
    if (Node* ball = withBall ? findChild(ballTag) : nullptr) ball->run(dip());
}

Armature* GameLayer::addBarAnimation(std::string_view name) {
    return addArmature(barNode, name, barMiddle()->position());
}

void GameLayer::addHurtTX() {
    addBarAnimation("shoushangTX")->run(sequence(delay(1), removeSelf()));
}

void GameLayer::addQiaoKLEffect(Vec2 point) {
    // The point is converted because the splash hangs on `barNode`, whose position changes during
    // a dip.
    Armature* splash = addArmature(barNode, "qiaokeli02TX", barNode->toLocal(point), 0, 1);
    splash->setScale(0.5f);
    splash->run(sequence(delay(0.8f), fadeOut(0.2f), removeSelf()));
}
