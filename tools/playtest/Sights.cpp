/*
 * Tells from the live scene which screens, popups and covers are showing and which buttons a
 * finger could reach. Each sight pairs a name with a test, and the tests only look, so they can be
 * asked again and again while the game runs. Reach is found by walking the scene from front to
 * back until something takes the touch. Both the monkeys and the picture tour rest on these
 * answers, and richSave gives the tour its well-stocked players.
 */
#include "tools/playtest/Sights.h"

#include <algorithm>

#include "core/Screens.h"
#include "level/FuhuoLayer.h"
#include "level/GameScene.h"
#include "level/JiesuanLayer.h"
#include "level/NewbieGuide.h"
#include "level/PauseLayer.h"
#include "level/TaskLayer.h"
#include "menu/ChooseBigLevel.h"
#include "menu/ChooseLevel.h"
#include "menu/GiftLayer.h"
#include "menu/LeftBottomBtn.h"
#include "menu/MenuLayer.h"
#include "menu/MenuScene.h"
#include "menu/SelectRolePetBtn.h"
#include "menu/TreasureBoxAlert.h"
#include "playfield/GameLayer.h"
#include "shop/CSelectRoleNew.h"
#include "shop/ErnieLayer.h"
#include "shop/StoreLayer.h"
#include "shop/UpPropLayer.h"

using namespace engine;
using harness::Game;

namespace playtest {
namespace {

// The templates here turn a type, tag or number into a plain function of the one signature that a
// Sight can hold.
template <class Screen>
bool shows(Game& game) {
    return game.shown<Screen>() != nullptr;
}

template <int tag>
bool showsWidget(Game& game) {
    return game.shown(tag) != nullptr;
}

template <int chapter>
bool showsMap(Game&) {
    const MenuScene* menu = hub()->readyMenuScene();
    // The map layer serves every chapter, so being shown is not enough; its number has to match as
    // well.
    return menu && menu->chooseLevel->isShown() && menu->chooseLevel->mapNum == chapter;
}

// Heroes and pets are two lists in one layer. The member pointer picks the list, and the layer may
// not exist yet.
template <ZJPageView* CSelectRoleNew::*list>
bool showsCards(Game&) {
    const MenuScene* menu = hub()->readyMenuScene();
    return menu && menu->selectRoleLayer && (menu->selectRoleLayer->*list)->isShown();
}

template <int page>
bool showsStorePage(Game&) {
    const MenuScene* menu = hub()->readyMenuScene();
    return menu && menu->storeLayer && menu->storeLayer->isShown() &&
           menu->storeLayer->pageView->getCurrentIndex() == page;
}

bool showsCornerMenu(Game& game) {
    const Node* back = game.shown(LeftBottomBtn::kBackButtonTag);
    // Compares with full size exactly, so a button that is still growing or shrinking does not
    // count.
    return back && back->scale() == 1;
}

bool showsTakeOff(Game&) {
    const MenuScene* menu = hub()->readyMenuScene();
    return menu && menu->chooseLevel->ship->movementName() == "shou";
}

bool showsPicture(Game& game, std::string_view name) {
    return game.findShown([=](Node& node) {
        const auto* sprite = dynamic_cast<Sprite*>(&node);
        return sprite && sprite->picture().name == name;
    });
}

bool showsSpaceshipCover(Game&) {
    const MenuScene* menu = hub()->readyMenuScene();
    // Recognizes this cover by its build: a layer at the covers' depth whose last child is a
    // particle effect. The check for children comes first because back() needs one.
    return menu && std::ranges::any_of(director().runningScene()->children(), [](const Node* layer) {
               return layer->z() == kCoverZ && !layer->children().empty() &&
                      dynamic_cast<Particles*>(layer->children().back().get());
           });
}

// Adapts a test of a level to a Sight. Without a ready level the answer is no, so the tests
// themselves may take a reference.
template <bool (*holds)(const GameScene&)>
bool inLevel(Game&) {
    const GameScene* level = hub()->readyGameScene();
    return level && holds(*level);
}

bool isInPlay(const GameScene& level) {
    // The power-up toggle is the sign that play is on: an unpaused level without it does not
    // count.
    return !level.isGamePaused() && level.getGameLayer()->getBuyPropToggle()->isShown();
}
bool isInSlowMotion(const GameScene& level) {
    return level.getTimeScale() < 1;
}
bool isSellingPowerUps(const GameScene& level) {
    return level.getGameLayer()->isBuyPropPanelOpen();
}
bool isInStore(const GameScene& level) {
    return level.getStoreLayer()->isShown();
}

// The order is that of the printed lists. Names must be unique, as a lookup stops at the first
// match, and they must be literals, as some callers print them as C strings.
constexpr Sight kSights[] = {
    {"title", shows<MenuLayer>},
    {"chapters", shows<ChooseBigLevel>},
    {"map-1", showsMap<1>},
    {"map-2", showsMap<2>},
    {"map-3", showsMap<3>},
    {"ship-flight", showsTakeOff},
    {"corner-menu", showsCornerMenu},
    {"gift", shows<GiftLayer>},
    {"chest", shows<TreasureBoxAlert>},
    {"turntable", shows<ErnieLayer>},
    {"heroes", showsCards<&CSelectRoleNew::rolePageView>},
    {"pets", showsCards<&CSelectRoleNew::petPageView>},
    {"power-ups", shows<UpPropLayer>},
    {"power-up-intro", showsWidget<UpPropLayer::kPopupTag>},
    {"gold-store", showsStorePage<0>},
    {"energy-store", showsStorePage<1>},
    {"question", showsWidget<MyAlertLayout::kQuestionTag>},
    {"notice", showsWidget<MyAlertLayout::kNoticeTag>},
    {"toast", [](Game& game) { return !game.toastText().empty(); }},
    {"level-start", shows<TaskLayer>},
    {"tutorial", [](Game& game) { return hub()->getTaskLayer() && game.shownAnimation("shoudianjiTX"); }},
    {"cloud-cover", [](Game& game) { return game.shownAnimation("yun-TX") != nullptr; }},
    {"spaceship-cover", showsSpaceshipCover},
    {"loading-cover", [](Game& game) { return game.shownAnimation("LD_TX") != nullptr; }},
    {"goal", [](Game& game) { return showsPicture(game, "ui/game/tishixiaoban.png"); }},
    {"play", inLevel<isInPlay>},
    {"slow-motion", inLevel<isInSlowMotion>},
    {"pause", shows<PauseLayer>},
    {"power-up-panel", inLevel<isSellingPowerUps>},
    {"level-store", inLevel<isInStore>},
    {"laser", [](Game& game) { return game.shownAnimation("jiguangpao033_TX") != nullptr; }},
    {"bomb-offer", showsWidget<FuhuoLayer::kBombButtonTag>},
    {"bomb", [](Game& game) { return game.shownAnimation("zhadanTX") != nullptr; }},
    {"revive-offer", showsWidget<FuhuoLayer::kReviveButtonTag>},
    {"victory", [](Game& game) { return game.shownAnimation("shenglijiesuan_TX") != nullptr; }},
    {"results-won", [](Game& game) { return game.shownAnimation("JS-TX") != nullptr; }},
    {"results-lost", showsWidget<JiesuanLayer::kRetryButtonTag>},
};

bool takesEveryTouch(Node& node) {
    // The tutorial only watches.
    return node.isTouchEnabled() && node.swallowsTouches() && dynamic_cast<Layer*>(&node) &&
           !dynamic_cast<NewbieGuide*>(&node);
}

bool isOnScreen(const Node& node) {
    // The middle decides, as that is where taps go: a button that is half off the screen with its
    // middle outside is left out.
    const Size screen = director().visibleSize();
    return Rect{0, 0, screen.width, screen.height}.contains(middleOf(node));
}

/// Walks front to back. False once it has come to a layer that no touch gets past.
bool collectButtons(Node& node, std::vector<Button*>& buttons) {
    // An invisible node hides its whole subtree and blocks nothing, so the walk goes on behind it.
    if (!node.isVisible()) return true;
    const auto collectChildren = [&](bool inFront) {
        // Goes backwards, from the child drawn last, and stops at the first that lets no touch
        // past. Children on the other side of their parent are skipped and left to the other pass.
        return std::all_of(node.children().rbegin(), node.children().rend(), [&](Node* child) {
            return (child->z() >= 0) != inFront || collectButtons(*child, buttons);
        });
    };
    // Front children come before the node itself. A popup with two buttons thus yields both, then
    // returns false, and that ends the walk for everything behind it.
    if (!collectChildren(true) || takesEveryTouch(node)) return false;
    auto* button = node.isTouchEnabled() ? dynamic_cast<Button*>(&node) : nullptr;
    if (button && isOnScreen(*button)) buttons.push_back(button);
    // Children with a negative z lie behind their parent, so they come last, and only if the
    // parent lets touches through.
    return collectChildren(false);
}

}  // namespace

std::span<const Sight> allSights() {
    return kSights;
}

bool isShowing(Game& game, std::string_view sight) {
    const auto* found = std::ranges::find(kSights, sight, &Sight::name);
    // An unknown name reads as a sight that is not showing, so a misspelt one makes a waiting
    // caller run out of time.
    return found != std::end(kSights) && found->isShowing(game);
}

std::vector<Button*> buttonsInReach() {
    std::vector<Button*> buttons;
    Scene* scene = director().runningScene();
    // While one scene fades into another, no button counts as reachable.
    if (scene && !director().isFading()) collectButtons(*scene, buttons);
    return buttons;
}

const GameScene* levelInPlay() {
    const GameScene* level = hub()->readyGameScene();
    return level && !level->isGamePaused() ? level : nullptr;
}

Vec2 middleOf(const Node& node) {
    return node.toWorld(node.box().center());
}

Button* shortcutButton(Shortcut shortcut) {
    std::vector<Button*> buttons = buttonsInReach();
    // The shortcuts share one tag, so only their places from left to right tell them apart.
    std::erase_if(buttons, [](Button* each) { return each->tag() != SelectRolePetBtn::kButtonTag; });
    std::ranges::sort(buttons, {}, [](Button* each) { return each->worldPosition().x; });
    // The enum value is the index: kPets is 2 and needs three buttons in reach, or the result is
    // null.
    return shortcut < std::ssize(buttons) ? buttons[shortcut] : nullptr;
}

harness::Save richSave(int level, const harness::Save& more) {
    constexpr int kPropUpgrades = 3;
    // Starts from the caller's entries. emplace and insert leave existing keys alone, so these win
    // over the defaults below.
    harness::Save save = more;
    int totalStars = 0;
    for (int won = 1; won < level; ++won) {
        // Cycles through 2, 1 and 3 stars. A save for level 4 has levels 1 to 3 won with 2 + 1 + 3
        // stars, a total of 6.
        const int stars = 3 - won % 3;
        save.emplace(format("bestStars_%d", won), stars);
        totalStars += stars;
    }
    for (int prop = 1; prop <= kPropTypeCount; ++prop) {
        save.insert({{format("PropIsCanUse_%d", prop), 1}, {format("propLevel_%d", prop), kPropUpgrades}});
    }
    save.insert({{"TotalStars", totalStars}, {"MyGameGolds", 48'250}, {"MyGameDiamonds", 1'260}});
    return Game::atLevel(level, save);
}

}  // namespace playtest
