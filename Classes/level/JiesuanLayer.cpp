/*
 * Builds the results panel and fills it for a won or a lost level. init must come first: it finds
 * the panel's nodes by tag and keeps the pointers that the other methods use. Then victoryResult
 * or defealtResult picks the parts to show and writes the numbers, and addAddition stamps the
 * bonuses on afterwards. Replay and retry share one way out, continue and close another, and both
 * ways lock all four buttons.
 */
#include "level/JiesuanLayer.h"

#include "core/Screens.h"
#include "level/GameScene.h"
#include "playfield/FieldLook.h"
#include "playfield/PlayerRole.h"

using namespace engine;

namespace {

namespace tag {
constexpr int kPanel = 53;
constexpr int kStars[] = {55, 57, 58};
constexpr int kGoldIcon = 64;
constexpr int kBonusPanel = 16525;
constexpr int kVictoryTrim = 16558;
constexpr int kDefeatTrim = 21059;
constexpr int kStarBlocker = 123456;
}  // namespace tag

constexpr Vec2 kWinnerPlace{240, 470};
constexpr int kWinnerZ = 2;
constexpr Vec2 kLoserPlace{240, 480};
constexpr int kLoserZ = 0;
constexpr float kRoleScale = 1.2f;
constexpr Vec2 kAmbiencePlace{240, 380};
constexpr int kBackAmbienceZ = -1;
constexpr int kFrontAmbienceZ = 4;

constexpr int kStarEffectZ = 10;
constexpr int kStarSparksZ = 5;
constexpr float kStarScales[] = {0.8f, 1, 0.8f};
constexpr float kStarInterval = 0.7f;
constexpr float kStarSparksSeconds = 2;
constexpr float kGoldSparkleInterval = 5;
/// From the left end of the amount to the coin's centre.
constexpr float kGoldIconGap = 24;

constexpr float kStampScale = 5;
constexpr float kStampSeconds = 0.4f;

constexpr int kExitBlockerZ = 9;
constexpr float kExitBlockSeconds = 1;

// Turns a factor into the percent it adds: 1.25 gives 25, and 1 gives 0.
int percentOver(float factor) {
    return static_cast<int>((factor - 1) * 100);
}

}  // namespace

void JiesuanLayer::loadAnimations() {
    for (const char* name : {"JS-TX", "SB-TX", "SB-TX_1"}) {
        // Folder and file share the name, so JS-TX is loaded from
        // Animation/jiemTX/JS-TX/JS-TX.ExportJson.
        animations().load(format("Animation/jiemTX/%s/%s.ExportJson", name, name));
    }
}

bool JiesuanLayer::init() {
    Panel* root = addCenteredLayout(this, "Big/jiesuanjiem.ExportJson");
    // The panel starts at no size, so that popIn can make it grow.
    root->setScale(0);
    root->run(popIn());
    layout = root->child(tag::kPanel);
    // Scale 0 keeps the bonus panel out of sight, even on a won level, until addAddition stamps
    // it.
    layout->child(tag::kBonusPanel)->setScale(0);

    // Replay belongs to a won level and retry to a lost one. showOutcome shows one of them, and
    // both do the same.
    for (int tag : {kReplayButtonTag, kRetryButtonTag}) {
        onTap(layout->child<Button>(tag), [this] { replayBtnCallBack(); });
    }
    for (int tag : {kContinueButtonTag, kCloseButtonTag}) {
        onTap(layout->child<Button>(tag), [this] { continueBtnCallBack(); });
    }
    initStarEffects();
    goldEffect = addCenteredArmature(layout->child(tag::kGoldIcon), "jinbiTX");
    timers().every("sparkle", kGoldSparkleInterval, [this](float) { jinbiTX(); });
    return true;
}

// Lays a hidden animation over each star image, with the image's position and tilt. awardStar
// later reveals it.
void JiesuanLayer::initStarEffects() {
    for (std::size_t index = 0; index < starImages.size(); ++index) {
        const Node* image = starImages[index] = layout->child(tag::kStars[index]);
        Armature* effect = starEffects[index] =
            layout->addChild(Armature::create("xingxingdongh"), kStarEffectZ);
        effect->setPosition(image->position());
        effect->setRotation(image->rotation());
        effect->setScale(kStarScales[index]);
        effect->setVisible(false);
    }
}

void JiesuanLayer::victoryResult(int stars, int score, int golds) {
    showOutcome(true);
    addRole(kRoleVictory, kWinnerPlace, kWinnerZ);
    addArmature(layout, "JS-TX", kAmbiencePlace, 0, kBackAmbienceZ);
    initStars(stars);
    initScores(score);
    initGolds(golds);
}

// Stars and score are accepted only to match victoryResult, and then ignored.
void JiesuanLayer::defealtResult(int /*stars*/, int /*score*/, int golds) {
    showOutcome(false);
    addRole(kRoleDefeat, kLoserPlace, kLoserZ);
    // The role stands at depth 0, so this animation plays in front of it and the next one behind.
    addArmature(layout, "SB-TX_1", kAmbiencePlace, 0, kFrontAmbienceZ);
    addArmature(layout, "SB-TX", kAmbiencePlace, 0, kBackAmbienceZ);
    initGolds(golds);
}

// Switches the parts that differ between victory and defeat. The close button, the level number
// and the gold are in neither list and so appear in both.
void JiesuanLayer::showOutcome(bool won) {
    for (int tag : {tag::kVictoryTrim, tag::kBonusPanel, kScoreTag, kReplayButtonTag, kContinueButtonTag}) {
        layout->child(tag)->setVisible(won);
    }
    for (Node* star : starImages) star->setVisible(won);
    for (int tag : {tag::kDefeatTrim, kRetryButtonTag}) layout->child(tag)->setVisible(!won);
    initLevels(hub()->getCurrentLevel());
}

void JiesuanLayer::addRole(int movement, Vec2 point, int z) {
    Armature* role = layout->addChild(PlayerRole::initRoleArmature(hub()->getCurrentRole()), z);
    role->setPosition(point);
    role->setScale(kRoleScale);
    role->play(movement);
}

void JiesuanLayer::initStars(int stars) {
    // Any other count, such as 0, awards nothing and never sets up the touch blocker.
    if (stars == 1) OneStars();
    if (stars == 2) TwoStars();
    if (stars == 3) ThreeStars();
}

/// The stars come one by one, and the buttons wait for them.
void JiesuanLayer::awardStars(int stars) {
    // The blocker swallows touches, so the player cannot leave while stars are still arriving.
    CommonFunc::addSwllowLayer(tag::kStarBlocker, this, tag::kStarBlocker);
    for (int index = 0; index < stars; ++index) {
        // Three stars arrive after 0.7, 1.4 and 2.1 seconds, and the blocker goes one interval
        // later, at 2.8.
        runAfter(this, kStarInterval * static_cast<float>(index + 1), [this, index] { awardStar(index); });
    }
    runAfter(this, kStarInterval * static_cast<float>(stars + 1),
             [this] { CommonFunc::removeSwllowLayer(this, tag::kStarBlocker); });
}

void JiesuanLayer::awardStar(int index) {
    Armature* effect = starEffects[index];
    effect->setVisible(true);
    effect->play(0);
    addXingXEffect(effect->position());
}

void JiesuanLayer::addXingXEffect(Vec2 position) {
    Node* sparks = addParticles(layout, "jiesuanxx.plist", position, kStarSparksZ);
    // The sparks are a separate node for each star and are removed after two seconds, or they
    // would pile up on the panel.
    runAfter(sparks, kStarSparksSeconds, [sparks] { removeEffect(sparks); });
}

void JiesuanLayer::initScores(int score) {
    layout->child<BitmapLabel>(kScoreTag)->setNumber(score);
}

void JiesuanLayer::initGolds(int golds) {
    auto* amount = layout->child<BitmapLabel>(kGoldTag);
    amount->setNumber(golds);
    // The amount is centred on its x, so half its width leads to its left end. At x 100 and width
    // 60 the coin goes to 100 - 30 - 24 = 46. This must follow setNumber, because the width
    // depends on the digits.
    layout->child(tag::kGoldIcon)->setX(amount->x() - amount->size().width / 2 - kGoldIconGap);
}

void JiesuanLayer::initLevels(int level) {
    layout->child<BitmapLabel>(kLevelTag)->setNumber(level);
}

void JiesuanLayer::addAddition(float scoreFactor, float goldFactor) {
    Node* panel = layout->child(tag::kBonusPanel);
    panel->child<BitmapLabel>(kScoreBonusTag)->setNumber(percentOver(scoreFactor));
    panel->child<BitmapLabel>(kGoldBonusTag)->setNumber(percentOver(goldFactor));
    // Jumps from hidden to five times the normal size, then shrinks to 1 in 0.4 seconds, like a
    // stamp coming down.
    panel->setScale(kStampScale);
    panel->run(scaleTo(kStampSeconds, 1));
}

void JiesuanLayer::replayBtnCallBack() {
    playMusic(ManageMusic::soundMenuBGM);
    playClick();
    replay();
    lockButtons();
    // The player stays with this level, so the ship does not fly on to the next.
    hub()->takeNewBestLevel();
}

void JiesuanLayer::replay() {
    // A static call, so the results screen needs no pointer to the level it belongs to.
    GameScene::leaveToLevelStart();
}

void JiesuanLayer::continueBtnCallBack() {
    logInfo("continue 1");
    GameScene::leaveToMap();
    logInfo("continue 2");
    lockButtons();
    logInfo("continue 3");
    playClick();
    logInfo("continue 4");
}

// Locks twice: a layer swallows touches for one second, and the four buttons, the hidden ones
// included, are disabled with nothing here to enable them again. A second tap therefore cannot
// leave the level twice.
void JiesuanLayer::lockButtons() {
    CommonFunc::addSwllowLayer(this, kExitBlockerZ, kExitBlockSeconds);
    for (int tag : {kReplayButtonTag, kRetryButtonTag, kContinueButtonTag, kCloseButtonTag}) {
        layout->child(tag)->setTouchEnabled(false);
    }
}
