// Dimming the field, stopping it and letting it go again.

#include "core/Screens.h"
#include "core/SwllowTouchesLayer.h"
#include "playfield/FieldController.h"
#include "playfield/FieldLook.h"
#include "playfield/GameLayer.h"

using namespace engine;

namespace {

// Within the HUD.
constexpr int kSlowMotionZ = -1;
constexpr int kDimZ = 49;
constexpr int kBlockerZ = 90;

constexpr std::string_view kBlockerName = "SwllowTouchesLayer";
constexpr Color kSlowMotionColor{0, 0, 0, 120};
constexpr Vec2 kTapHintPlace{240, 160};
constexpr float kTapHintScale = 1.5f;

/// The levels whose boss can have a figure in the HUD.
struct BossFigure {
    int level;
    int tag;
};
constexpr BossFigure kBossFigures[] = {{30, 700}, {40, 800}, {50, 600}};

/// A hidden tint over the whole screen, of which the HUD is only the design box.
ColorLayer* addOverlay(Node* hud, Color color, int z) {
    ColorLayer* overlay = hud->addChild(ColorLayer::create(color), z);
    overlay->setPosition(-hub()->getDesignOffset());
    overlay->setVisible(false);
    return overlay;
}

}  // namespace

void GameLayer::initOverlays() {
    dimLayer = addOverlay(hudRoot, kDimColor, kDimZ);
    slowMotionLayer = addOverlay(hudRoot, kSlowMotionColor, kSlowMotionZ);
    addArmature(slowMotionLayer, "tishidianji", hub()->getDesignOffset() + kTapHintPlace)
        ->setScale(kTapHintScale);
}

void GameLayer::addcolorLayer() {
    dimLayer->setVisible(true);
    if (hudRoot->findChild(kBlockerName)) return;
    hudRoot->addChild(SwllowTouchesLayer::create(), kBlockerZ)->setName(std::string(kBlockerName));
}

void GameLayer::removecolorLayer() {
    dimLayer->setVisible(false);
    hudRoot->removeChild(kBlockerName);
}

void GameLayer::pauseGame() {
    setPetWalking(false);
    pauseBoss();
}

void GameLayer::stopActionAndSchedule() {
    pause();
    setPhysicsSpeed(0);
    // The end of a blast resumes the level, which must not happen behind a popup.
    if (blastArmature_) blastArmature_->setMovementPaused(true);
}

void GameLayer::resumGame() {
    if (!controller_) return;
    setPhysicsSpeed(1);
    resumeBoss();
    resume();
    if (blastArmature_) blastArmature_->setMovementPaused(false);
    controller_->setTimeScale(1);

    setBarVisiable(true);
    removecolorLayer();
    setRolePlayIndex(kRoleIdle);
    standRoleAndPet(barMiddle()->x());
    closeBuyPropInGame();
}

void GameLayer::setBossPaused(bool paused) {
    for (const BossFigure& boss : kBossFigures) {
        if (boss.level != level) continue;
        if (auto* figure = hudRoot->findChild<Armature>(boss.tag)) figure->setMovementPaused(paused);
    }
}
