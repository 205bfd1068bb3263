/*
 * Runs a shortcut button that opens the role, pet or props screen. `initLayout` picks title and
 * place from a table by kind, `refreshBtn` sets the icon from what the hub has deployed, and a
 * finished touch goes to the `MenuScene` that holds the layout.
 */
#include "menu/SelectRolePetBtn.h"

#include "core/Screens.h"
#include "menu/MenuScene.h"

using namespace engine;

namespace {

namespace tag {
constexpr int kTitle = 3888;
constexpr int kIcon = 3887;
constexpr int kFrame = 17968;
}  // namespace tag

struct Shortcut {
    const char* title;  ///< Null for the layout's own.
    Vec2 position;
    float iconScale;
};

/// In the order of `LAYER_TYPE`.
constexpr Shortcut kShortcuts[] = {
    {"englishUI/juesezi.png", {282, 14}, 0.65f},
    {nullptr, {383, 14}, 0.65f},
    {"englishUI/daojzi.png", {181, 14}, 1},
};

const Shortcut& shortcutTo(LAYER_TYPE kind) {
    // The kind is the index, with no range check: a new kind needs its own row at the same place.
    return kShortcuts[static_cast<int>(kind)];
}

std::string iconOf(LAYER_TYPE kind) {
    if (kind == LAYER_TYPE::Props) return "mainLayer/daojushenjianniu.png";
    if (kind == LAYER_TYPE::Pets) return format("xuanzjsjm/chongw0%d.png", hub()->getCurrentPet());
    const int role = hub()->getCurrentRole();
    // File numbers run one behind the roles: role 1 has the plain name, role 3 gets "toux02.png".
    return role == 1 ? "xuanzjsjm/toux.png" : format("xuanzjsjm/toux0%d.png", role - 1);
}

}  // namespace

void SelectRolePetBtn::initLayout(LAYER_TYPE kind, bool touchable) {
    type = kind;
    layout = layouts().load("Big/xuanzejueseAnniu.ExportJson");
    button = layout->child<Button>(kButtonTag);
    button->setHandler([watched = Weak<SelectRolePetBtn>(this)](TouchPhase phase) {
        if (watched) watched->click(phase);
    });
    button->setTouchEnabled(touchable);

    const Shortcut& shortcut = shortcutTo(type);
    if (shortcut.title) button->child<Sprite>(tag::kTitle)->setPicture(shortcut.title);
    // Keeps the distance to the right edge: on a screen 100 wider than the design, the role
    // shortcut moves from 282 to 382.
    layout->setPosition(shortcut.position + Vec2{hub()->getVisibleSize().width - kDesignWidth, 0});
}

void SelectRolePetBtn::refreshBtn() {
    // `initLayout` sets no icon, so the owner has to call this afterwards.
    Sprite* icon = button->child<Sprite>(tag::kIcon);
    icon->setPicture(iconOf(type));
    icon->setScale(shortcutTo(type).iconScale);
}

void SelectRolePetBtn::click(TouchPhase phase) {
    // Runs in every phase, so the frame also changes back when a touch is cancelled.
    button->child<Sprite>(tag::kFrame)
        ->setPicture(button->isLit() ? "englishUI/juesedenganniu02.png" : "englishUI/juesedenganniu01.png");
    if (phase == TouchPhase::Ended) openScreen();
}

void SelectRolePetBtn::openScreen() {
    MenuScene* menu = MenuScene::of(layout);
    if (!menu) return;
    playClick();
    type == LAYER_TYPE::Props ? menu->changeToUpPropLayer() : menu->changeToSelectroleLayer(type);
}
