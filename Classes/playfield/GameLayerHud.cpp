// The head-up display: score, gold, lives, clock, the star bar and two buttons.

#include <algorithm>
#include <array>

#include "core/Screens.h"
#include "playfield/FieldController.h"
#include "playfield/FieldLook.h"
#include "playfield/GameData.h"
#include "playfield/GameLayer.h"
#include "playfield/TouchLayer.h"

using namespace engine;

namespace {

namespace tag {
// These tags are set in the exported layout that initHud loads, so a change there has to be
// repeated here.
constexpr int kStarBar = 1187;
constexpr int kGoldLabel = 1173;
constexpr int kLivesLabel = 13882;
constexpr int kPauseButton = 1172;
// In the order of `kStarMarkPercents`: raiseStarBar pairs the two lists by index.
constexpr int kStarMarks[] = {1199, 1201, 1202};
constexpr int kGoldIcon = 13879;
constexpr int kClock = 14358;
constexpr int kTimeBar = 1174;
constexpr int kSafetyLine = 1198;
}  // namespace tag

constexpr std::string_view kLivesPanel = "lifeNum";
constexpr int kLifeIcons = 5;

constexpr int kWarningSeconds = 9;
constexpr const char* kClockFont = "Big/2015_11_23_newSRC/shuzi/zhongbiaoshuzi00-export.fnt";
constexpr const char* kClockWarningFont = "Big/2015_11_23_newSRC/shuzi/zhbszhs-export.fnt";

constexpr Vec2 kSparklePlace{12, 12};
constexpr float kSparkleScale = 0.5f;
constexpr float kSparkleInterval = 5;
constexpr float kPropIconScale = 0.6f;
constexpr float kGravityMarkHeight = 130;

}  // namespace

void GameLayer::initHud() {
    // Comes first, because the bars, buttons and labels below are looked up inside this layout,
    // and initHudLines and initOverlays build on it.
    hudRoot = addCenteredLayout(this, "Big/gamejiem.ExportJson", fieldZ::kHud);
    timeBar = hudRoot->child<LoadingBar>(tag::kTimeBar);
    starBar = hudRoot->child<LoadingBar>(tag::kStarBar);
    starImage1 = starBar->child<Sprite>(tag::kStarMarks[0]);
    starImage2 = starBar->child<Sprite>(tag::kStarMarks[1]);
    starImage3 = starBar->child<Sprite>(tag::kStarMarks[2]);
    // On a tall screen these two leave the design box for the screen's edges.
    starBar->shift({0, hub()->getDesignOffset().y});
    hudRoot->child(kLivesPanel)->shift({0, -hub()->getDesignOffset().y});

    pauseBtn = starBar->child<Button>(tag::kPauseButton);
    // A plain tap handler would not do, as pauseButton also acts on the moment the finger goes
    // down.
    pauseBtn->setHandler([this](TouchPhase phase) { pauseButton(phase); });
    Button* bulletButton = hudRoot->child<Button>(hudTag::kBulletButton);
    onTap(bulletButton, [this] { zidanBtn(); });
    showPropIcon(bulletButton, kIconBullets);

    coinSparkle = addArmature(starBar->child(tag::kGoldIcon), "jinbiTX", kSparklePlace);
    coinSparkle->setScale(kSparkleScale);
    timers().every("sparkle", kSparkleInterval, [this](float) { jinbiTX(); });
    // Runs for the whole level, so addStars only has to set a target and the bar climbs to it by
    // itself.
    timers().everyFrame("starBar", [this](float) { addPercent(); });

    initHudLines();
    initOverlays();
}

/// The lines are drawn in the layout, but belong on the field, behind the balls.
void GameLayer::initHudLines() {
    // The sprite moves from the layout to the layer. Its x was measured within the design box and
    // so needs the offset added, while its y is replaced by the height of the safety line.
    bottomLineImage = addChild(hudRoot->child<Sprite>(tag::kSafetyLine), fieldZ::kBricks);
    bottomLineImage->setPosition({bottomLineImage->x() + hub()->getDesignOffset().x, field::safetyLine()});
    zhongliImage = addChild(bottomLineImage->clone());
    // Without its tag the copy cannot be mistaken for the original in a lookup.
    zhongliImage->setTag(kNoTag);
    zhongliImage->setY(field::bottom() + kGravityMarkHeight);

    drawCommand = addChild(Node::create());
    drawCommand->timers().everyFrame("draw", [this](float) { onDraw(); });
    // Sets both lines right at once, before the timer first fires.
    onDraw();
}

// Polls the flags each frame, so code that changes a line's state only sets a flag. If both
// gravity flags are set, the flipped look wins.
void GameLayer::onDraw() {
    bottomLineImage->setVisible(isBottomLine);
    zhongliImage->setVisible(isZhongliFlipped || isZhongliUpright);
    zhongliImage->setScaleY(isZhongliFlipped ? -1 : 1);
}

void GameLayer::showPropIcon(Button* button, int icon) {
    // The button itself turns transparent but still takes the taps; the animated icon on top is
    // what the player sees.
    button->setOpacity(0);
    addCenteredArmature(button, "daojudonghua", icon)->setScale(kPropIconScale);
}

void GameLayer::refreshplayerScores(int score) {
    starBar->child<BitmapLabel>(hudTag::kScoreLabel)->setNumber(score);
}

void GameLayer::addScoreSingleNum(Node* parent, const Node* previous, Node* digit) {
    constexpr float kOverlap = 1;
    // Positions are centres, so half of both widths sets the digits edge to edge, less one unit of
    // overlap. After a digit 20 wide at x 0, one 16 wide stands at 18 - 1 = 17.
    digit->setPosition({previous->x() + (previous->size().width + digit->size().width) / 2 - kOverlap, 0});
    parent->addChild(digit);
}

void GameLayer::refreshplayerGold(int gold) {
    starBar->child<BitmapLabel>(tag::kGoldLabel)->setNumber(gold);
}

void GameLayer::refreshplayerLife(int lives) {
    starBar->child<BitmapLabel>(tag::kLivesLabel)->setNumber(lives);
    // Outside 0 to 5 only the number changes and the icons stay as they were. With 3 lives, icons
    // 1 to 3 show and 4 and 5 are hidden.
    if (lives < 0 || lives > kLifeIcons) return;
    Node* panel = hudRoot->child(kLivesPanel);
    for (int icon = 1; icon <= kLifeIcons; ++icon)
        panel->child(format("life_%d", icon))->setVisible(icon <= lives);
}

void GameLayer::setgameTime(int seconds) {
    timeBar->setPercent(100);
    Node* clock = starBar->child(tag::kClock);
    const auto digit = [clock](int place) { return clock->child<BitmapLabel>(format("time_%d", place)); };
    // 125 seconds give 2 minutes and the digits 0, 2, 0, 5. The first place holds a single digit
    // up to 99 minutes.
    const int minutes = seconds / 60;
    digit(1)->setNumber(minutes / 10);
    digit(2)->setNumber(minutes % 10);
    digit(3)->setNumber(seconds % 60 / 10);
    // Needs no `% 60` first, because 60 is a multiple of 10.
    digit(4)->setNumber(seconds % 10);
    digit(4)->setFont(seconds <= kWarningSeconds ? kClockWarningFont : kClockFont);
}

void GameLayer::setZiDanVisable(bool visible) {
    hudRoot->child(hudTag::kBulletButton)->setVisible(visible);
}

void GameLayer::jinbiTX() {
    coinSparkle->play(0);
}

void GameLayer::pauseButton(TouchPhase phase) {
    if (phase == TouchPhase::Began) hub()->setClickBtn(true);
    if (phase != TouchPhase::Ended) return;
    hub()->setClickBtn(false);
    // Another finger may have opened the panel while this one held the button.
    if (!controller_ || isBuyPropOpen) return;
    playClick();
    controller_->changeToPauseLayer();
    controller_->pauseGame();
    stopActionAndSchedule();
}

void GameLayer::zidanBtn() {
    if (!isPlayerInControl()) return;
    startPetShooting();
    setZiDanVisable(false);
}

void GameLayer::jiguangBtn(Node* button) {
    playJiGuang();
    button->setVisible(false);
}

void GameLayer::startPetShooting() {
    // A ball still waiting on the paddle is sent off before the pet's shooting begins.
    if (model_->isBallWaiting()) controller_->shoot();
    model_->addProps(kPropPetShooting);
}

// The null test has to stay in front, since the other three conditions ask the controller.
bool GameLayer::isPlayerInControl() const {
    return controller_ && controller_->isPaddleEnabled() && !controller_->isGamePaused() &&
           !controller_->isBlastRunning();
}

void GameLayer::initStars() {
    // Bar and target go back together. Hiding the marks also lets raiseStarBar award them anew.
    starBar->setPercent(0);
    starTargetPercent = 0;
    for (Sprite* mark : {starImage1, starImage2, starImage3}) mark->setVisible(false);
}

void GameLayer::addStars(float fraction) {
    // Sets the target only: 0.45 becomes 45 percent, and anything above 1 stops at 100.
    starTargetPercent = std::min(fraction, 1.0f) * 100;
}

void GameLayer::addPercent() {
    raiseStarBar(1, 1.2f);
}

void GameLayer::VictoryStarsLoadingBar() {
    raiseStarBar(starStep, 1.1f);
}

void GameLayer::raiseStarBar(float step, float popScale) {
    // The bar only climbs. A target below the present value changes nothing until initStars resets
    // both.
    if (starBar->percent() >= starTargetPercent) return;
    starBar->setPercent(starBar->percent() + step);
    const std::array marks{starImage1, starImage2, starImage3};
    for (std::size_t star = 0; star < marks.size(); ++star) {
        Sprite* mark = marks[star];
        // Visibility doubles as the record of a star already awarded, so each mark pops once.
        if (starBar->percent() < kStarMarkPercents[star] || mark->isVisible()) continue;
        mark->setVisible(true);
        mark->run(sequence(scaleTo(0.1f, popScale), scaleTo(0.1f, 1)));
    }
}
