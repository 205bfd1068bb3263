/*
 * Builds the marker of one level on the map and opens the level's task layer when it is tapped.
 * initLayout makes a fresh node holding the numbered button, the lock and the stars, and the
 * caller places that node. Button and lock are both made each time, and `unlocked` decides which
 * of the two shows.
 */
#include "menu/LevelUI.h"

#include <algorithm>

#include "core/LevelDict.h"
#include "core/Screens.h"
#include "menu/ChooseLevel.h"
#include "menu/MenuScene.h"

using namespace engine;

namespace {

struct MarkerLook {
    const char* normal;
    const char* pressed;
    const char* locked;
    float numberLift;
};

constexpr MarkerLook kPlainLook{"level/dibiao01.png", "level/dibiao03.png", "level/dibiao02.png", 5};
constexpr MarkerLook kBossLook{"level/dibiao04.png", "level/dibiao06.png", "level/dibiao05.png", -3};
constexpr const char* kNumberFont = "Big/2015_11_23_newSRC/shuzi/dibiaoshuzi00-export.fnt";
constexpr Vec2 kMiddle{40, 20};
constexpr int kLockTag = 846;

struct StarPlace {
    int ofStars;  ///< The number of stars among which it stands here.
    int tag;
    Vec2 position;
    float rotation;
    bool mirrored;
};

// A marker takes the rows whose ofStars equals its number of stars, so each number has its own
// arrangement: a single star stands at 40, 68, and of three it is the one with tag 842 that stands
// there.
constexpr StarPlace kStarPlaces[] = {
    {1, 838, {40, 68}, -11, false},  //
    {2, 838, {24, 59}, 0, true},     //
    {2, 842, {56, 59}, 0, false},    //
    {3, 838, {12, 54}, -30, true},   //
    {3, 842, {40, 68}, -11, false},  //
    {3, 841, {70, 55}, 30, false},
};
constexpr int kMostStars = 3;
constexpr float kBossStarLift = 8;

}  // namespace

void LevelUI::initLayout(int levelNumber, int stars, bool unlocked) {
    level = levelNumber;
    node = Node::create();
    const LevelConfig* config = LevelDict::getInstance()->getLevelConfig(level);
    // A level without a row gets the plain look.
    const bool isBoss = config && config->isBoss;
    const MarkerLook& look = isBoss ? kBossLook : kPlainLook;

    Button* button = node->addChild(Button::create(look.normal));
    button->setTag(kButtonTag);
    button->setPressedPicture(look.pressed);
    button->setPosition(kMiddle);
    button->setVisible(unlocked);
    onTapWhileAlive(button, this, [](LevelUI& marker) { marker.enterGame(); });
    BitmapLabel* number = button->addChild(BitmapLabel::create(std::to_string(level), kNumberFont));
    number->setPosition(button->size().center() + Vec2{0, look.numberLift});

    Sprite* lock = node->addChild(Sprite::create(look.locked));
    lock->setTag(kLockTag);
    lock->setPosition(kMiddle);
    lock->setVisible(!unlocked);

    initStars(stars, isBoss);
}

void LevelUI::initStars(int stars, bool isBoss) {
    for (const StarPlace& place : kStarPlaces) {
        // 5 stars count as 3, while 0 matches no row and draws none.
        if (place.ofStars != std::min(stars, kMostStars)) continue;
        Sprite* star = node->addChild(Sprite::create("zhujiem/xiaoxingx.png"));
        star->setTag(place.tag);
        // A boss's stars stand 8 higher, so a single one goes from 68 to 76.
        star->setPosition(place.position + Vec2{0, isBoss ? kBossStarLift : 0});
        star->setRotation(place.rotation);
        star->setScaleX(place.mirrored ? -1 : 1);
    }
}

void LevelUI::enterGame() {
    MenuScene* menu = MenuScene::of(node);
    // Checked before anything changes: a tap while the map is busy must not switch the current
    // level.
    if (!menu || menu->chooseLevel->isBusy()) return;
    playClick();
    hub()->setCurrentLevel(level);
    menu->chooseLevel->addTaskLayer(level);
}
