// Sparks, explosions, score popups and flying coins.

#include "core/Screens.h"
#include "playfield/FieldController.h"
#include "playfield/FieldLook.h"
#include "playfield/GameLayer.h"
#include "playfield/Grid.h"

using namespace engine;

namespace {

constexpr float kBombFuseSeconds = 0.2f;
constexpr float kCoinFlightSpeed = 800;
// The scale that the ripple reaches, not an amount added to it.
constexpr float kRippleGrowth = 2;
constexpr Vec2 kScoreRise{0, 10};
constexpr float kScoreScale = 0.9f;

// Each explosion stays for a second, so an eleventh within that second takes over the first one's
// sprite.
constexpr int kBombEffects = 10;
constexpr float kBombEffectScale = 0.8f;
constexpr int kCoinGlows = 5;

/// Seconds that each effect stays.
namespace stay {
// Sets both the growth time and the lifetime, so a ripple goes just as it reaches full size.
constexpr float kRipple = 0.2f;
constexpr float kBrickSparks = 1;
constexpr float kBrickBurst = 1.5f;
constexpr float kBulletSparks = 1.5f;
constexpr float kScore = 1;
constexpr float kBombEffect = 1;
constexpr float kCoinGlow = 1.5f;
}  // namespace stay

}  // namespace

// The removal is an action of the effect itself, so a caller can give it a movement or growth of
// its own to run alongside.
void GameLayer::addBriefly(Node* effect, Vec2 point, int z, float seconds) {
    effect->setPosition(point);
    addChild(effect, z)->run(sequence(delay(seconds), removeSelf()));
}

void GameLayer::addMarginEffect(Vec2 point) {
    Sprite* ripple = Sprite::create("ui/game/quan.png");
    ripple->run(scaleTo(stay::kRipple, kRippleGrowth));
    addBriefly(ripple, point, fieldZ::kWallRipples, stay::kRipple);
}

void GameLayer::addGridEffect(Vec2 point) {
    addBriefParticles(this, "zhuankuai.plist", point, stay::kBrickSparks, fieldZ::kEffects);
}

void GameLayer::addGridDeadEffect(Vec2 point) {
    addBriefly(playingArmature("NewAnimation"), point, fieldZ::kEffects, stay::kBrickBurst);
}

void GameLayer::addBulletEffect(Vec2 point) {
    // The pet's number fills the second digit: pet 3 loads `03_TX.plist`.
    addBriefParticles(this, format("zidan_plist/0%d_TX.plist", hub()->getCurrentPet()), point,
                      stay::kBulletSparks, fieldZ::kBalls);
}

void GameLayer::addBallEffect(Vec2 point, int ballTag) {
    // These particles get no time limit here. The tag ties them to the ball, at a fixed offset
    // from the ball's own.
    addParticles(this, "xiaoqiu.plist", point, fieldZ::kRole)->setTag(ballTag + kCompanionTagOffset);
}

void GameLayer::addGridScore(Vec2 point, int value) {
    BitmapLabel* popup = starBar->child<BitmapLabel>(hudTag::kScoreLabel)->clone();
    // The clone must not answer to the HUD label's tag, or a search for the score label could find
    // a popup.
    popup->setTag(kNoTag);
    popup->setNumber(value);
    popup->setAnchor(kCenter);
    popup->setScale(kScoreScale);
    popup->run(moveBy(stay::kScore, kScoreRise));
    // A popup for a brick at height 200 starts at 210 and rises to 220.
    addBriefly(popup, point + kScoreRise, fieldZ::kHud, stay::kScore);
}

void GameLayer::fillPool(EffectPool& pool, int count, std::string_view animation, float scale) {
    // Only tops the pool up, so filling a full pool again adds nothing. The effects stay children
    // of the layer for good and are hidden between uses, since the pool keeps plain pointers to
    // them.
    while (std::ssize(pool) < count) {
        Armature* effect = addChild(Armature::create(animation), fieldZ::kEffects);
        effect->setScale(scale);
        effect->setVisible(false);
        pool.push_back(effect);
    }
}

void GameLayer::playFromPool(const EffectPool& pool, std::size_t& index, Vec2 point, float seconds) {
    Armature* effect = pool[index];
    // Wraps round to the oldest effect: with five glows, index 4 is followed by 0. The pool must
    // have been filled before, as an empty one has nothing to index and would divide by zero here.
    index = (index + 1) % pool.size();
    effect->setPosition(point);
    effect->setVisible(true);
    effect->play(0);
    effect->timers().after("park", seconds, [effect](float) { effect->setVisible(false); });
}

void GameLayer::initZhadanTX() {
    fillPool(bombEffectPool, kBombEffects, "dianjixiaoguo", kBombEffectScale);
}

void GameLayer::addzhadanGridEffect(Vec2 point) {
    playFromPool(bombEffectPool, bombEffectIndex, point, stay::kBombEffect);
}

void GameLayer::initGoldTXs() {
    fillPool(coinGlowPool, kCoinGlows, "jinbiguang", 1);
}

void GameLayer::addGoldTXEffect(Vec2 point) {
    playFromPool(coinGlowPool, coinGlowIndex, point, stay::kCoinGlow);
}

void GameLayer::zhadanGrid(Grid* bomb) {
    // A victory in the meantime deletes the bricks: the last one still booms, and touches nothing.
    runAfter(this, kBombFuseSeconds, [this, bomb = Weak<Grid>(bomb)] {
        // The fuse can burn out after the controller has been deleted, as the layer may outlive
        // it.
        if (!controller_) return;
        if (bomb) {
            controller_->zhadanGrid(bomb);
        } else {
            playSound(ManageMusic::soundZhadan);
        }
    });
}

void GameLayer::addGoldEffect(int coinTag, int value) {
    auto* coin = findChild<Armature>(coinTag);
    if (!coin) return;
    const Vec2 target = starBar->child(hudTag::kGoldHolder)->worldPosition();
    // Keeps the speed the same from anywhere on the field: a coin 400 away flies for half a
    // second.
    const float seconds = coin->position().distance(target) / kCoinFlightSpeed;
    playSound(ManageMusic::soundJinbiOgg);
    coin->setZ(fieldZ::kFlyingCoins);
    coin->run(sequence(together(moveTo(seconds, target), fadeOut(seconds)), call([this, coin, value] {
                           // The fade leaves the coin invisible, and it will be used again, so its
                           // opacity is restored before it leaves the layer.
                           coin->setOpacity(255);
                           coin->removeFromParent();
                           if (controller_) controller_->addplayerGold(value);
                       })));
}
