// The sprites of bricks, cakes and moving bricks.

#include <array>

#include "core/Screens.h"
#include "playfield/FieldLook.h"
#include "playfield/GameLayer.h"

using namespace engine;

namespace {

/// By type. The markers have none, and a cake's is only its icon.
constexpr std::array<std::string_view, kGridEmpty> kBrickPictures = {
    "zhujiem/teshu10.png",      "zhujiem/lvse.png",        "zhujiem/lanse.png",    "zhujiem/zise.png",
    "zhujiem/chengse.png",      "zhujiem/hongse.png",      "zhujiem/huangse.png",  "zhujiem/fense.png",
    "zhujiem/hongsebaoz01.png", "zhujiem/songshu.png",     "zhujiem/maozi.png",    "zhujiem/lvseteshu01.png",
    "zhujiem/lansetesu02.png",  "zhujiem/lansetesu01.png", "zhujiem/teshu04.png",  "zhujiem/teshu07.png",
    "zhujiem/teshu12.png",      "zhujiem/teshu09.png",     "zhujiem/teshu06.png",  "zhujiem/teshu11.png",
    "zhujiem/teshu05.png",      "zhujiem/dangao01.png",    "zhujiem/dangao01.png", "zhujiem/dangao01.png",
    "zhujiem/dangao01.png",     "zhujiem/dangao01.png",    "zhujiem/dangao01.png", "zhujiem/teshu08.png"};

/// A cake is a body, toppings that come off as it is hit, and a face.
struct Cake {
    /// The one with the highest number goes first.
    struct Segment {
        // The two digits in the file name. They need not match `number`: the first cake's topping
        // 4 is drawn from picture 5.
        int picture;
        // Becomes the node's name, by which `decreaseBossHP` finds the topping to hide.
        int number;
    };
    const char* stem;
    int segmentCount;
    // Entries past `segmentCount` are zeros and must not be drawn; `createBossSprite` stops at the
    // count.
    Segment segments[4];  ///< From back to front.
};
// Indexed by type less `kGridFirstCake`, so the rows must stay in the order of the cake types,
// with one row for each.
constexpr Cake kCakes[] = {
    {"dangao", 4, {{2, 1}, {5, 4}, {4, 3}, {3, 2}}},
    {"moc", 2, {{2, 1}, {3, 2}}},
    {"musi", 0, {}},
    {"paofu", 4, {{2, 1}, {4, 2}, {3, 3}, {5, 4}}},
    {"qiaokel", 3, {{2, 1}, {3, 2}, {4, 3}}},
    {"tangguo", 3, {{2, 1}, {3, 2}, {4, 3}}},
};
// The values are part of the picture names, so renumbering them would load other files.
enum CakePart { kCakeBody = 1, kCakeFace = 2, kCakeHurtFace = 3 };

// An absolute scale, a tenth above the size at which bricks rest.
constexpr float kPulseScale = kFieldArtScale * 1.1f;
constexpr float kWinceSeconds = 0.2f;
constexpr float kDebrisSeconds = 1;

// Only for cake types: any other type would index outside the table, so callers check `isCakeType`
// first.
const Cake& cakeOf(int type) {
    return kCakes[type - kGridFirstCake];
}

// The face of "moc" is `moc002.png`. Three digits keep these names apart from the toppings, which
// use two, as in `moc02.png`.
std::string cakePicture(int type, CakePart part) {
    return format("ui/game/bossGrid/%s%03d.png", cakeOf(type).stem, part);
}

Sprite* stackOn(Node* body, const std::string& picture) {
    Sprite* layer = body->addChild(Sprite::create(picture));
    layer->setAnchor({0, 0});
    return layer;
}

}  // namespace

// Types from `kGridEmpty` on have no entry in the table; they get an empty name instead of a read
// past its end.
std::string_view GameLayer::getSpriteNameWithGridType(GridType type) {
    return type < kGridEmpty ? kBrickPictures[type] : std::string_view();
}

int GameLayer::cakeSegments(GridType type) {
    return isCakeType(type) ? cakeOf(type).segmentCount : 0;
}

/// A cake's face gets `faceTag`, by which it is found to wince.
Node* GameLayer::createBrickPicture(GridType type, int faceTag) {
    if (!isCakeType(type)) return createPicture(getSpriteNameWithGridType(type));
    // Toppings go on before the face, so that the face ends up in front of them.
    Node* body = createBossSprite(Sprite::create(cakePicture(type, kCakeBody)), type);
    body->setScale(kFieldArtScale);
    Sprite* face = stackOn(body, cakePicture(type, kCakeFace));
    face->setTag(faceTag);
    return body;
}

Node* GameLayer::createBossSprite(Node* body, GridType type) {
    const int count = cakeSegments(type);
    if (count == 0) return body;
    const Cake& cake = cakeOf(type);
    for (const Cake::Segment& segment : std::span(cake.segments, count)) {
        stackOn(body, format("ui/game/bossGrid/%s%02d.png", cake.stem, segment.picture))
            ->setName(std::to_string(segment.number));
    }
    // One count serves the whole layer and follows the cake with toppings that was built last. A
    // cake without toppings returns earlier and leaves it as it was.
    bossSegmentsShown = count;
    return body;
}

int GameLayer::initSingleGrid(GridType type, int cell, Vec2 center) {
    if (type >= kGridEmpty) return -1;
    // The cell makes the tag, so a brick can be found again from its place in the grid. A cake's
    // face gets the same tag inside its body.
    const int tag = tagBase::kBrick + cell;
    Node* brick = createBrickPicture(type, tag);
    brick->setScale(kFieldArtScale);
    return addObject(brick, tag, center, fieldZ::kBricks, kBodyBrick);
}

Node* GameLayer::getSpriteNodeWithGridType(Node* parent, GridType type) {
    return type < kGridEmpty ? parent->addChild(createBrickPicture(type, kNoTag)) : nullptr;
}

void GameLayer::gridOnHited(int tag, int type) {
    if (Node* brick = type < kGridEmpty ? findChild(tag) : nullptr) {
        // Both scales are absolute, so a brick hit again in mid-pulse still comes to rest at its
        // normal size.
        brick->run(sequence(scaleTo(0.1f, kPulseScale), scaleTo(0.1f, kFieldArtScale)));
    }
}

void GameLayer::bossGridOnHited(int tag, int type) {
    Node* cake = isCakeType(type) ? findChild(tag) : nullptr;
    // The same tag serves twice: first for the cake in the layer, then for the face within the
    // cake.
    Sprite* face = cake ? cake->findChild<Sprite>(tag) : nullptr;
    if (!face) return;
    face->setPicture(cakePicture(type, kCakeHurtFace));
    // The timer runs on the face rather than on the layer, because its step holds a plain pointer
    // to that face.
    face->timers().after("wince", kWinceSeconds,
                         [face, type](float) { face->setPicture(cakePicture(type, kCakeFace)); });
}

void GameLayer::decreaseBossHP(int tag, int segment) {
    Node* cake = findChild(tag);
    // Rejects a topping that is already off. With 4 shown, segment 4 is hidden and 3 remain; a
    // second call for 4 then does nothing.
    if (!cake || segment < 1 || segment > bossSegmentsShown) return;
    if (Node* topping = cake->findChild(std::to_string(segment))) topping->setVisible(false);
    bossSegmentsShown = segment - 1;
}

void GameLayer::changeGridColor(GridType type, int tag) {
    if (auto* brick = findChild<Sprite>(tag)) brick->setPicture(getSpriteNameWithGridType(type));
}

int GameLayer::addMoveGrid(Vec2 center) {
    Sprite* brick = Sprite::create("shootBulletGrid.png");
    brick->setScale(kFieldArtScale);
    return addObject(brick, tagBase::kMoveGrid + moveGridTagCount++, center, fieldZ::kBricks, kBodyMoveGrid);
}

void GameLayer::removeGrid(int tag) {
    Node* brick = findChild(tag);
    if (!brick) return;
    // The debris takes its position from the brick, so it must be made before the brick is
    // removed. It is the layer's own child and outlives the brick.
    addBriefly(playingArmature("zkdh"), brick->position(), fieldZ::kDebris, kDebrisSeconds);
    brick->removeFromParent();
}
