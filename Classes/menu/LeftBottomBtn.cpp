/*
 * Runs a fan of buttons that unfolds from one main button and folds back to it. init takes each
 * button's place in the layout as its open position and then moves it, shrunken, to homePosition.
 * btnOut and btnIn run the two animations, and isOpen keeps either from running twice in a row.
 * The two sound switches show what ManageMusic reports, and the back button asks the hub which
 * screen is current.
 */
#include "menu/LeftBottomBtn.h"

#include "core/OpenOtherActivity.h"
#include "core/Screens.h"
#include "level/GameScene.h"
#include "menu/ChooseBigLevel.h"
#include "menu/ChooseLevel.h"
#include "menu/MenuScene.h"

using namespace engine;

namespace {

namespace tag {
constexpr int kRate = 24361;
constexpr int kShare = 14875;
constexpr int kMusic = 14873;
constexpr int kEffects = 14879;
}  // namespace tag

constexpr Vec2 kHomeOffset{-10, -10};
constexpr float kFoldedScale = 0.1f;
constexpr float kOvershoot = 25;
constexpr float kStaggerSeconds = 0.03f;
constexpr float kLongLegSeconds = 0.16f;
constexpr float kShortLegSeconds = 0.04f;

}  // namespace

bool LeftBottomBtn::init() {
    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    rootLayout = addChild(layouts().load("Big/spreadBtn.ExportJson"));

    Button* mainButton = rootLayout->child<Button>(kMainButtonTag);
    onTap(mainButton, [this] { leftBottomBtn(); });
    // addToFan puts the buttons here, so this comes before the first of them.
    homePosition = mainButton->position() + kHomeOffset;

    // The order of these calls is the order of unfolding: each button starts 0.03 seconds after
    // the one before, the last after 0.12.
    addToFan(tag::kRate, [this] { rate(); });
    addToFan(tag::kShare, [this] { about(); });
    // The handler reads musicButton when tapped, by which time the assignment is done.
    musicButton = addToFan(tag::kMusic, [this] { soundButtonCallback(musicButton); });
    effectButton = addToFan(tag::kEffects, [this] { soundButtonCallback(effectButton); });
    addToFan(kBackButtonTag, [this] { back(); });

    setMusicState(hub()->getManageMusic()->getMusicState());
    setEffectState(hub()->getManageMusic()->getEffectState());
    return true;
}

Button* LeftBottomBtn::addToFan(int tag, std::function<void()> handler) {
    Button* button = rootLayout->child<Button>(tag);
    onTap(button, std::move(handler));
    // Saved before setPosition below overwrites it.
    openPositions.push_back(button->position());
    buttons.push_back(button);
    button->setScale(kFoldedScale);
    button->setPosition(homePosition);
    return button;
}

// Lies 25 beyond the open place on the line from the layout's origin: 60, 80 has length 100 and
// becomes 75, 100.
Vec2 LeftBottomBtn::overshoot(std::size_t index) const {
    return openPositions[index] + openPositions[index].normalized() * kOvershoot;
}

void LeftBottomBtn::animateButton(std::size_t index, float scale, ActionPtr path) {
    // A fold may begin while the unfolding still runs, and the two paths would pull against each
    // other.
    buttons[index]->stopAllActions();
    buttons[index]->run(
        sequence(delay(static_cast<float>(index) * kStaggerSeconds),
                 together(scaleTo(kLongLegSeconds + kShortLegSeconds, scale), std::move(path))));
}

void LeftBottomBtn::btnOut() {
    if (std::exchange(isOpen, true)) return;
    showSwitches();  // The pause popup has switches of its own.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        animateButton(
            i, 1,
            sequence(moveTo(kLongLegSeconds, overshoot(i)), moveTo(kShortLegSeconds, openPositions[i])));
    }
}

void LeftBottomBtn::btnIn() {
    if (!std::exchange(isOpen, false)) return;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        animateButton(
            i, kFoldedScale,
            sequence(moveTo(kShortLegSeconds, overshoot(i)), moveTo(kLongLegSeconds, homePosition)));
    }
}

void LeftBottomBtn::showSwitches() {
    musicOn = hub()->getManageMusic()->getMusicState();
    effectOn = hub()->getManageMusic()->getEffectState();
    musicButton->setBright(musicOn);
    effectButton->setBright(effectOn);
}

void LeftBottomBtn::setMusicState(bool on) {
    ManageMusic* player = hub()->getManageMusic();
    on ? player->resumeMusic() : player->stopBGMusic();
    // Reads the state back from the player, so the button shows that and not `on`.
    showSwitches();
}

void LeftBottomBtn::setEffectState(bool on) {
    ManageMusic* player = hub()->getManageMusic();
    on ? player->resumeEffect() : player->pauseEffect();
    showSwitches();
}

bool LeftBottomBtn::onTouchBegan(const Touch&) {
    btnIn();
    return true;
}

void LeftBottomBtn::leftBottomBtn() {
    playClick();
    isOpen ? btnIn() : btnOut();
}

void LeftBottomBtn::rate() {
    playClick();
}

void LeftBottomBtn::about() {
    playClick();
    OpenOtherActivity::toShareActivity();
}

void LeftBottomBtn::soundButtonCallback(Button* button) {
    playSound(ManageMusic::soundKaiguan);
    button == musicButton ? setMusicState(!musicOn) : setEffectState(!effectOn);
}

void LeftBottomBtn::back() {
    playClick();
    btnIn();
    const CurrentLayerTag screen = hub()->getCurrentLayer();
    // The pause popup isn't part of the menu scene, so it is dealt with before the menu is looked
    // for.
    if (screen == CurrentLayerTag::Pause && hub()->readyGameScene()) return GameScene::leaveToMap();

    MenuScene* menu = MenuScene::of(this);
    if (!menu) return;
    switch (screen) {
        case CurrentLayerTag::ChapterSelect: return menu->chooseBigLevel->back();
        case CurrentLayerTag::LevelMap: return menu->chooseLevel->back();
        default: return menu->backToLastLayer();
    }
}
