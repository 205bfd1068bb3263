/*
 * Builds the view of a level and leaves the physics world for later. `init` stores the controller
 * and the model before anything else, loads two animations, then runs the build steps one after
 * another. The backdrop and the side borders take their size from the visible height and their
 * place from the field's edges. `onEnter` sets up the world, since that belongs to the scene being
 * entered.
 */
#include "playfield/GameLayer.h"

#include "core/Screens.h"
#include "playfield/FieldController.h"
#include "playfield/FieldLook.h"

using namespace engine;

namespace {

constexpr float kBackgroundHeight = 1334;
constexpr float kBorderWidth = 8;
/// Where the borders end on a screen of the design height.
constexpr float kBorderFoot = 50;

const char* backgroundOf(int chapter) {
    switch (chapter) {
        case 2: return "ui/game/beijingtu3.png";
        case 3: return "ui/game/beijingtu4.png";
        default: return "ui/game/beijingtu2.png";
    }
}

Sprite* createBorder(float left, float screenHeight) {
    Sprite* border = Sprite::create("ui/game/biank00.png");
    border->setSize({kBorderWidth, screenHeight});
    border->setAnchor({0, 0});
    // The foot rises with the screen: 50 at the design height, 100 at twice that height.
    border->setPosition({left, kBorderFoot * screenHeight / kDesignHeight});

    Sprite* cap = border->addChild(Sprite::create("ui/game/biankBottom.png"));
    cap->setAnchor({0.5f, 1});
    cap->setPosition({kBorderWidth / 2, 0});
    return border;
}

}  // namespace

bool GameLayer::init(FieldController* controller, GameData* model) {
    controller_ = controller;
    model_ = model;
    levelClearBurst = Armature::create("guoguanBZTX");
    animations().load("Animation/jiemTX/shenglijiesuan_TX/shenglijiesuan_TX.ExportJson");
    animations().load("Animation/jiemTX/shenglijiesuanBAO_TX/shenglijiesuanBAO_TX.ExportJson");

    initHud();
    initBackground();
    initBar();
    initRoleAndPet();
    initGolds();
    initGoldTXs();
    initZhadanTX();
    initBuyPropGame();
    return true;
}

void GameLayer::initBackground() {
    const float height = hub()->getVisibleSize().height;
    const int chapter = hub()->getMapNum(hub()->getCurrentLevel());
    Sprite* background = addChild(Sprite::create(backgroundOf(chapter)), fieldZ::kBackground);
    // One factor for both directions keeps the picture's proportions; a visible height of 667
    // gives 0.5.
    background->setScale(height / kBackgroundHeight);
    background->setAnchor({0.5f, 0});
    background->setPosition({field::centerX(), 0});

    // On a screen no wider than the field, only the rims of the caps would show.
    if (field::left() < 1) return;
    // Borders are anchored by their left edge, so this one starts a border's width outside the
    // field: with the field's left at 40 it covers 32 to 40.
    addChild(createBorder(field::left() - kBorderWidth, height), fieldZ::kEffects);
    addChild(createBorder(field::right(), height), fieldZ::kEffects);
}

void GameLayer::onEnter() {
    initWorld();
}
