// The banner that opens a level, and the panel that counts its targets down.

#include <algorithm>

#include "core/Screens.h"
#include "level/GameScene.h"
#include "playfield/GameLayer.h"
#include "playfield/Grid.h"

using namespace engine;

namespace {

// In the HUD's layout.
constexpr int kBannerZ = 6;
constexpr int kPanelZ = 7;
constexpr Vec2 kMiddle = kDesignSize.center();
constexpr Vec2 kPanelCorner{420, 760};
constexpr float kPanelCornerScale = 0.6f;
/// How far beyond the edge of the screen the banner starts and ends.
constexpr float kOffScreen = 300;

constexpr float kWaitSeconds = 1;
constexpr float kSlideSeconds = 0.5f;
constexpr float kStaySeconds = 1.5f;

constexpr std::size_t kMostTargetsShown = 3;
constexpr std::string_view kCountLabel = "BitmapLabel_16";
constexpr Vec2 kBrickPlace{23, 12};
constexpr float kLargeBrickScale = 0.8f;
/// The longest side that a large brick may have, as one of one, two or three targets.
constexpr float kLargeBrickRoom[kMostTargetsShown] = {62, 56, 44};
constexpr float kCountY = 3;
constexpr int kCountZ = 50;
/// Three targets regroup from a row into a triangle, which lets them grow while the panel shrinks.
constexpr Vec2 kSpread[kMostTargetsShown] = {{0, 28}, {28, -20}, {-28, -20}};
constexpr float kSpreadGrowth = 1.2f;

Vec2 offScreen(float side) {
    return kMiddle + Vec2{side * (hub()->getVisibleSize().width / 2 + kOffScreen), 0};
}

/// The node slides in from the left, stays a moment and then does `leave`.
void present(Node* node, int z, ActionPtr leave) {
    node->setZ(z);
    node->setPosition(offScreen(-1));
    node->run(
        sequence(delay(kWaitSeconds), moveTo(kSlideSeconds, kMiddle), delay(kStaySeconds), std::move(leave)));
}

}  // namespace

void GameScene::addTargetLayer() {
    setTouchLayerEnable(false);
    const Weak<GameScene> self = this;

    banner_ = gameLayer->getHudRoot()->addChild(Sprite::create("ui/game/tishixiaoban.png"));
    auto begin = call([self] {
        if (self) self->endOpening();
    });
    present(banner_, kBannerZ, sequence(moveTo(kSlideSeconds, offScreen(1)), std::move(begin), removeSelf()));

    goalPanel_ = addTargetGrid(gameLayer->getHudRoot());
    if (!goalPanel_) return;
    auto spread = call([self] {
        if (self) self->transformTargetGrid(kSlideSeconds);
    });
    present(goalPanel_, kPanelZ,
            together(moveTo(kSlideSeconds, kPanelCorner + Vec2{0, hub()->getDesignOffset().y}),
                     scaleTo(kSlideSeconds, kPanelCornerScale), std::move(spread)));
}

void GameScene::endOpening() {
    banner_ = nullptr;
    setTouchLayerEnable(true);
    startClock();
}

/// The opening waits for a paused level, so that the player misses nothing and no input comes on.
void GameScene::holdOpening(bool held) {
    for (Node* node : {banner_.get(), goalPanel_.get()}) {
        if (node) held ? node->pause() : node->resume();
    }
}

Node* GameScene::addTargetGrid(Node* parent) {
    if (showsGoalPicture_) return parent->addChild(Sprite::create("level/dtg00.png"));
    if (!targetsMode_) return nullptr;

    targetPanel_ = parent->addChild(layouts().load("Big/endTermHorizontal.ExportJson"));
    targetPanel_->setAnchor(kCenter);
    const std::vector<Node*> items = targetItems();
    for (std::size_t index = 0; index < items.size(); ++index) {
        items[index]->setVisible(true);
        setGridAndCount(items[index], targets[index].type, targets[index].count, true);
    }
    return targetPanel_;
}

/// One for each target, or none when there are more than the panel has room for.
std::vector<Node*> GameScene::targetItems() const {
    std::vector<Node*> items;
    if (!targetPanel_ || targets.size() > kMostTargetsShown) return items;
    for (std::size_t number = 1; number <= targets.size(); ++number) {
        items.push_back(targetPanel_->child(format("target_%zu_%zu", targets.size(), number)));
    }
    return items;
}

void GameScene::setGridAndCount(Node* item, GridType type, int count, bool withPicture) {
    auto* label = item->child<BitmapLabel>(kCountLabel);
    label->setNumber(count);
    Node* brick = withPicture ? gameLayer->getSpriteNodeWithGridType(item, type) : nullptr;
    if (!brick) return;

    brick->setAnchor(kCenter);
    brick->setPosition(kBrickPlace);
    label->setPosition({brick->size().width, kCountY});
    label->setZ(kCountZ);
    if (type < kGridFirstTall) return;

    // A large brick shows no count.
    label->setVisible(false);
    const float side = std::max(brick->size().width, brick->size().height);
    brick->setScale(std::min(kLargeBrickScale, kLargeBrickRoom[targets.size() - 1] / side));
    if (targets.size() == 1) item->setX(targetPanel_->size().width / 2);
}

void GameScene::transformTargetGrid(float seconds) {
    const std::vector<Node*> items = targetItems();
    if (items.size() != kMostTargetsShown) return;
    for (std::size_t index = 0; index < items.size(); ++index) {
        items[index]->run(together(moveBy(seconds, kSpread[index]), scaleBy(seconds, kSpreadGrowth)));
    }
}

void GameScene::refreshTarget(const Grid* brick) {
    for (Target& target : targets) {
        if (target.type == brick->getGridType()) target.count = std::max(target.count - 1, 0);
    }
    refreshTargetLayout();
}

void GameScene::refreshTargetLayout() {
    const std::vector<Node*> items = targetItems();
    for (std::size_t index = 0; index < items.size(); ++index) {
        setGridAndCount(items[index], targets[index].type, targets[index].count, false);
    }
}
