// The sprites of balls, bullets, monsters, props, coins and wormholes.

#include "core/Screens.h"
#include "engine/physics/Physics.h"
#include "playfield/FieldController.h"
#include "playfield/FieldLook.h"
#include "playfield/GameLayer.h"
#include "playfield/PlayerPet.h"

using namespace engine;

namespace {

constexpr float kBallScale = 0.396f;
constexpr float kMonsterScale = 0.3f;
constexpr float kMonsterPuffedScale = 11.0f / 30;
// The middle of the top edge, so the point given for a bullet is where its tip goes, and the rest
// hangs below it before any rotation.
constexpr Vec2 kBulletTip{0.5f, 1};
constexpr float kPropPictureScale = 1.0f / 3;
constexpr int kCoinPoolSize = 100;

constexpr int kWormHoleTags[] = {55555, 55556};
constexpr float kWormHoleTurnSeconds = 1.5f;
// Marks the gulp, so that it can be stopped by itself while the endless spin of the same sprite
// goes on.
constexpr int kGulpAction = 1;
constexpr float kWormHoleRenewalSeconds = 5;
constexpr std::string_view kWormHoleTimer = "wormHoles";

// An id without a picture gives an empty name, and `createPicture` then leaves the template's own
// picture in place.
std::string_view propPicture(int id) {
    switch (id) {
        case kPropLongBar: return "game/jiachang.png";
        case kPropExtraBalls: return "game/lianq.png";
        case kPropSafetyLine: return "game/jiusheng.png";
        case kPropFireBall: return "game/huoqiu.png";
        case kPropStickyBar: return "game/tingliu.png";
        case kPropPetShooting: return "game/zidan.png";
        case kPropSlowBall: return "game/jiasu.png";
        case kPropShortBar: return "game/suoxiao.png";
        case kPropMagnet: return "game/citie.png";
        default: return {};
    }
}

// Null for a kind that is not a monster, which `addMonster` turns into a tag of -1.
Armature* createMonster(BallType kind) {
    switch (kind) {
        case kBallHeiWuShi: return Armature::create("HeiWuShi");
        case kBallTaiKongRen: return Armature::create("TaiKongRen");
        case kBallLiuLianGuai:
            // The animation data must be loaded before an armature can be created from it by name.
            animations().load("Animation/pet/LiuLianGuai/LiuLianGuai.ExportJson");
            return Armature::create("LiuLianGuai");
        default: return nullptr;
    }
}

// `otherwise` is the scale for a value not listed. For a coin from the pool that is the scale it
// had on its last use.
float coinScale(GoldType value, float otherwise) {
    switch (value) {
        case kGold10: return 7.0f / 15;
        case kGold100: return 0.6f;
        case kGold500: return 0.8f;
        default: return otherwise;
    }
}

// One second to each size, so a full breath takes two seconds. It never ends by itself and must be
// stopped before another action may set the scale.
ActionPtr breathe(float smallScale, float largeScale) {
    return repeatForever(sequence(scaleTo(1, smallScale), scaleTo(1, largeScale)));
}

}  // namespace

Sprite* GameLayer::createPicture(std::string_view name) {
    // The copy gets its own tag state and is made visible, so that it neither answers to the
    // template's tag nor depends on the template being shown.
    Sprite* picture = hudRoot->child<Sprite>(hudTag::kPictureTemplate)->clone();
    if (!name.empty()) picture->setPicture(name);
    picture->setTag(kNoTag);
    picture->setVisible(true);
    return picture;
}

// The last step for new balls, bullets, monsters and props. The tag it returns is the handle by
// which the other methods here find the sprite again.
int GameLayer::addObject(Node* sprite, int tag, Vec2 point, int z, BODY_TYPE body) {
    sprite->setTag(tag);
    sprite->setPosition(point);
    createBody(sprite, body);
    addChild(sprite, z);
    return tag;
}

void GameLayer::moveNode(int tag, Vec2 point) {
    // A tag whose sprite has already gone is ignored.
    if (Node* node = findChild(tag)) node->setPosition(point);
}

// Balls and bullets.

int GameLayer::addBall(Vec2 point) {
    Sprite* ball = createPicture("ui/game/qiu01.png");
    ball->setScale(kBallScale);
    // Balls and bullets draw on the same counter, so their tags never coincide: if a ball gets
    // `kBall` + 7, the next bullet gets `kBall` + 8.
    return addObject(ball, tagBase::kBall + ballTagCount++, point, fieldZ::kBalls, kBodyBall);
}

int GameLayer::addBullet(Vec2 point) {
    return addBulletSprite(PlayerPet::initBullet(hub()->getCurrentPet()), point);
}

int GameLayer::addShootGridBullet(Vec2 point, float degrees) {
    Sprite* bullet = Sprite::create("ui/xiaoguai/monster_bullet.png");
    bullet->setRotation(degrees);
    return addBulletSprite(bullet, point);
}

int GameLayer::addBulletSprite(Sprite* bullet, Vec2 point) {
    bullet->setAnchor(kBulletTip);
    return addObject(bullet, tagBase::kBall + ballTagCount++, point, fieldZ::kBalls, kBodyBullet);
}

void GameLayer::moveStopBall(int tag, int x) {
    if (Node* ball = findChild(tag)) ball->setX(static_cast<float>(x));
}

void GameLayer::removeWithCompanion(int tag) {
    // A prop is two separate nodes, and removing the first does not take its picture along.
    removeChild(tag);
    removeChild(tag + kCompanionTagOffset);
}

// Grid balls and monsters.

int GameLayer::addGridBall(GridType brickType, Vec2 point) {
    // The hat is a still picture and any other type gets the animated figure. The cast gives both
    // branches a common type.
    const bool isMaoZi = brickType == kGridMaoZi;
    Node* sprite =
        isMaoZi ? static_cast<Node*>(Sprite::create("ui/xiaoguai/MaoZi.png")) : playingArmature("ccd");
    sprite->setScale(isMaoZi ? kMonsterScale : kFieldArtScale);
    return addObject(sprite, tagBase::kGridBall + gridBallTagCount++, point, fieldZ::kBalls, kBodyGridBall);
}

int GameLayer::addMonster(Vec2 point, BallType kind) {
    Armature* monster = createMonster(kind);
    // Returns before the counter moves on, so no tag is used up.
    if (!monster) return -1;
    monster->setScale(kMonsterScale);
    monster->run(breathe(kMonsterScale, kMonsterPuffedScale));
    return addObject(monster, tagBase::kMonster + monsterTagCount++, point, fieldZ::kBalls, kBodyMonster);
}

void GameLayer::addMonsterEnterGame(int tag) {
    if (Node* monster = findChild(tag)) monster->run(breathe(0.45f, 0.6f));
}

void GameLayer::rotateGridBall(int tag) {
    if (auto* monster = findChild<Armature>(tag)) monster->play(0);
}

void GameLayer::pauserotateGridBall(int tag) {
    if (Node* monster = findChild(tag)) monster->pause();
}

void GameLayer::resumerotateGridBall(int tag) {
    if (Node* monster = findChild(tag)) monster->resume();
}

void GameLayer::removeGridBall(int tag) {
    Node* sprite = findChild(tag);
    if (!sprite) return;
    // The model no longer knows it, so nothing may touch it while it shrinks.
    sprite->setBody(nullptr);
    // From here on the old tag finds nothing, so a second call for the same monster ends at the
    // test above.
    sprite->setTag(kNoTag);
    // A monster breathes without end, and that would fight the shrinking over the scale.
    sprite->stopAllActions();
    // A mirrored sprite has a negative width scale. Going from -0.3 to 0.75 it would pass through
    // zero and flip over on the way.
    sprite->setScaleX(std::abs(sprite->scaleX()));
    // The sizes are absolute: a sprite at 0.3 first swells to 0.75, then shrinks to 0.2 and
    // removes itself, all in 0.2 seconds.
    sprite->run(sequence(scaleTo(0.1f, 0.75f), scaleTo(0.1f, 0.2f), removeSelf()));
}

// Props and coins.

int GameLayer::addProp(int id, Vec2 point) {
    if (id < 0) return -1;
    const int tag = tagBase::kProp + ++propTagCount;
    // Carries only the glow. The picture is a node of its own beside it, with its own scale, so
    // whatever moves or removes a prop must handle both tags.
    Node* holder = Node::create();
    holder->setScale(kFieldArtScale);
    addArmature(holder, "daojuTX", {}, 0, -1)->setAnchor(kCenter);
    addObject(holder, tag, point, fieldZ::kBricks, kBodyNone);

    Sprite* picture = createPicture(propPicture(id));
    picture->setScale(kPropPictureScale);
    addObject(picture, tag + kCompanionTagOffset, point, fieldZ::kBricks, kBodyNone);
    return tag;
}

void GameLayer::moveProp(int tag, Vec2 point) {
    moveNode(tag, point);
    moveNode(tag + kCompanionTagOffset, point);
}

// Must run once before the first `addGold`, which indexes the pool without checking its size.
void GameLayer::initGolds() {
    for (int count = 0; count < kCoinPoolSize; ++count)
        coinPool.emplace_back(Armature::create("jinbiAnimation"));
}

int GameLayer::addGold(Vec2 point, GoldType value) {
    ++coinTagCount;
    // The coins are used in turn while the tags keep growing: counts 50 and 150 share coin 50
    // under different tags. A coin must therefore have left the layer by the time its turn comes
    // again, 100 coins later.
    Armature* coin = coinPool[coinTagCount % kCoinPoolSize];
    coin->setScale(coinScale(value, coin->scale()));
    coin->play(0);
    return addObject(coin, tagBase::kCoin + coinTagCount, point, fieldZ::kBalls, kBodyNone);
}

// Wormholes.

void GameLayer::initWormHole(Vec2 a, Vec2 b) {
    for (int tag : kWormHoleTags) {
        // A hole that is already there keeps its spin and is only moved below, so repeated calls
        // don't pile up sprites.
        if (findChild(tag)) continue;
        Sprite* hole = addChild(Sprite::create("ui/xiaoguai/wormHole.png"), fieldZ::kWormHoles);
        hole->setTag(tag);
        hole->setScale(kFieldArtScale);
        hole->run(repeatForever(rotateBy(kWormHoleTurnSeconds, 360)));
    }
    moveNode(kWormHoleTags[0], a);
    moveNode(kWormHoleTags[1], b);
}

void GameLayer::scaleWormHole(int hole) {
    // Holes are numbered from 1, so hole 2 is the tag at index 1. Any other number is ignored.
    Node* sprite = hole == 1 || hole == 2 ? findChild(kWormHoleTags[hole - 1]) : nullptr;
    if (!sprite) return;
    // A second ball may arrive in mid-gulp, so the sizes do not depend on the current one.
    sprite->stopActions(kGulpAction);
    sprite->run(sequence(scaleTo(0.1f, kFieldArtScale * 0.5f), scaleTo(0.1f, kFieldArtScale * 1.2f),
                         scaleTo(0.1f, kFieldArtScale)),
                kGulpAction);
}

void GameLayer::deleteWormHole() {
    for (int tag : kWormHoleTags) {
        if (Node* hole = findChild(tag)) hole->setVisible(false);
    }
}

void GameLayer::addWormHole() {
    // This layer only keeps the time. Each renewal asks the controller, which chooses what happens
    // to the holes.
    timers().every(kWormHoleTimer, kWormHoleRenewalSeconds, [this](float) { beginWormHole(); });
}

void GameLayer::beginWormHole() {
    if (controller_) controller_->initWormHole();
}

// Stops the renewals only; the holes stay as they are.
void GameLayer::closeWormHole() {
    timers().cancel(kWormHoleTimer);
}
