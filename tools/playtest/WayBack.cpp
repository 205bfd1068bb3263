/*
 * Brings the game back to a level map from whatever screen it is on, by trial and without a record
 * of how it got there. Each round first tests whether a map responds; if not, it taps one exit
 * button, or presses the back key when none is in reach, and lets the game run for a moment. The
 * round number decides which exit has its turn, so a tap that does nothing is followed by another
 * choice.
 */
#include "tools/playtest/WayBack.h"

#include <algorithm>

#include "core/NativeEntry.h"
#include "core/Screens.h"
#include "level/FuhuoLayer.h"
#include "level/GameScene.h"
#include "level/JiesuanLayer.h"
#include "level/PauseLayer.h"
#include "level/TaskLayer.h"
#include "menu/ChooseBigLevel.h"
#include "menu/MenuLayer.h"
#include "menu/SelectRolePetBtn.h"
#include "playfield/GameLayer.h"
#include "shop/CSelectRoleNew.h"
#include "shop/ErnieLayer.h"
#include "shop/StoreLayer.h"
#include "shop/UpPropLayer.h"
#include "tools/playtest/Sights.h"

using namespace engine;
using namespace harness;

namespace playtest {
namespace {

/// A minute in all: the longest way, from a level that is only just paid for, takes under half of that.
constexpr int kAttempts = 120;
constexpr Seconds kPatience = 500ms;

constexpr int kCloseGiftTag = 12333;
constexpr int kCloseChestTag = 22546;
constexpr int kExitTags[] = {
    MyAlertLayout::kNoButtonTag,
    MenuLayer::kGuestButtonTag,
    ChooseBigLevel::kStartButtonTag,
    kCloseGiftTag,
    kCloseChestTag,
    ErnieLayer::kCloseTag,
    StoreLayer::kCloseTag,
    StoreLayer::kBackTag,
    CSelectRoleNew::kBackTag,
    UpPropLayer::kOkTag,
    UpPropLayer::kBackTag,
    TaskLayer::kCloseButtonTag,
    PauseLayer::kExitButtonTag,
    FuhuoLayer::kCloseBombTag,
    FuhuoLayer::kGiveUpButtonTag,
    JiesuanLayer::kCloseButtonTag,
};

bool isExit(const Button* button) {
    const GameScene* level = hub()->readyGameScene();
    // The toggle both opens and closes its panel, so it is an exit only while the panel is open.
    // Otherwise the search would keep opening it.
    if (level && button == level->getGameLayer()->getBuyPropToggle())
        return level->getGameLayer()->isBuyPropPanelOpen();
    return std::ranges::count(kExitTags, button->tag()) > 0;
}

void tryAnExit(Game& game, std::size_t attempt) {
    std::vector<Button*> exits = buttonsInReach();
    std::erase_if(exits, std::not_fn(isExit));
    if (exits.empty()) {
        // On the level map the back key is left alone, and the caller's wait is all that happens.
        if (hub()->getCurrentLayer() != CurrentLayerTag::LevelMap) native::nativeBack();
        return;
    }
    // Each gets its turn, since one may lie under another button.
    const Button* exit = exits[attempt % exits.size()];
    // The tag is read before the tap, because the tap may destroy the button.
    const bool mayBeOnLockedPlanet = exit->tag() == ChooseBigLevel::kStartButtonTag;
    game.tap(exit);
    if (mayBeOnLockedPlanet) game.drag(hub()->getVisibleCenter(), hub()->getVisibleCenter() + Vec2{200, 0});
}

/// A map that only shows is not enough: a shortcut has to lead away from it, and its screen back.
bool mapAnswers(Game& game) {
    if (hub()->getCurrentLayer() != CurrentLayerTag::LevelMap) return false;
    const std::vector<Button*> buttons = buttonsInReach();
    const auto shortcut = std::ranges::find(buttons, SelectRolePetBtn::kButtonTag, &Button::tag);
    if (shortcut == buttons.end()) return false;
    game.tap(*shortcut);
    if (hub()->getCurrentLayer() == CurrentLayerTag::LevelMap) return false;
    // One exit must be enough here. If it isn't, the result is false and the rounds of
    // findWayBackToMap carry on from the screen that was reached.
    tryAnExit(game, 0);
    return hub()->getCurrentLayer() == CurrentLayerTag::LevelMap;
}

}  // namespace

bool findWayBackToMap(Game& game) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (mapAnswers(game)) return true;
        tryAnExit(game, attempt);
        game.runFor(kPatience);
    }
    return false;
}

}  // namespace playtest
