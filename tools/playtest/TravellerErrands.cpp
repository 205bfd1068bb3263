// What the traveller does on the map between two levels.

#include <algorithm>

#include "core/NativeEntry.h"
#include "core/OpenOtherActivity.h"
#include "core/Screens.h"
#include "core/TopLayout.h"
#include "core/TreasureBoxDict.h"
#include "core/roleDataDict.h"
#include "shop/CSelectRoleNew.h"
#include "shop/ErnieLayer.h"
#include "shop/StoreLayer.h"
#include "tools/playtest/Traveller.h"

using namespace engine;
using namespace std::chrono_literals;

namespace playtest {
namespace {

constexpr int kTakeGiftTag = 12334;
constexpr int kOpenChestTag = 22542;

/// The wheel is a treat after some of the wins.
constexpr double kSpinChance = 0.5;
/// Kept back for revives and energy.
constexpr int kSpareDiamonds = 20;
/// A drag this long turns a carousel by one card.
constexpr float kCardSwipe = 43;

// The chest is looked up by place: the position of the button's parent must equal a table entry's
// coordinates exactly. Without a match the result is 0, and openChests then takes the chest as
// open to any player.
int starsToOpen(const Node& chestButton) {
    for (const auto& [id, chest] : TreasureBoxDict::getInstance()->getTreasureInfosMap()) {
        if (chestButton.parent()->position() == Vec2{chest.posX, chest.posY}) return chest.openStars;
    }
    return 0;
}

// A price of 30 needs a balance of 50, so that the reserve is still whole after the purchase.
bool canSpare(int diamonds) {
    return hub()->getDiamonds() >= diamonds + kSpareDiamonds;
}

/// The first that is not owned and can be paid for; 0 without one.
int heroToBuy() {
    for (const auto& [id, hero] : roleDataDict::getInstance()->getRolesMap()) {
        // A true flag means the hero is sold for gold, which has no reserve; otherwise the price
        // is in diamonds and the reserve counts. Ids start at 1, hence the shift by one.
        const bool canPay =
            hub()->getRoleCanBuy()[id - 1] ? hub()->getGold() >= hero.GoldValue : canSpare(hero.DiamondValue);
        if (canPay && !CommonFunc::loadRoleState(id)) return id;
    }
    return 0;
}

/// Only a better one than the pet in play is worth buying.
int petToBuy() {
    for (const auto& [id, pet] : roleDataDict::getInstance()->getpetsMap()) {
        if (id > hub()->getCurrentPet() && canSpare(pet.diamond) && !CommonFunc::loadPetState(id)) return id;
    }
    return 0;
}

}  // namespace

// Gift and chests come first, so that whatever they add is in the balances when heroToBuy and
// petToBuy look at them. The pet is chosen only after the hero is paid for, and at most one of
// each is bought per visit.
void Traveller::runErrands() {
    takeGift();
    openChests();
    if (const int hero = heroToBuy()) buyCard(kHeroes, hero);
    if (const int pet = petToBuy()) buyCard(kPets, pet);
    levelUpHero();
    if (hasJustWon_ && random_.next() < kSpinChance) spinWheel();
    if (hub()->getStamina() == 0) getEnergy();
}

void Traveller::takeGift() {
    if (!game_.shown<Button>(mapTag::kGift)) return;
    tapButton(mapTag::kGift);
    tapButton(kTakeGiftTag);
    watchAdvertisement(kAdDailyGift);
    ++ledger().gifts;
}

std::vector<Node*> Traveller::shutChests() {
    std::vector<Node*> chests;
    // The predicate answers false for every node, so no chest ends the search as a match; the list
    // is filled on the side.
    game_.findShown([&](Node& node) {
        if (node.tag() == mapTag::kChest && node.isTouchEnabled()) chests.push_back(&node);
        return false;
    });
    return chests;
}

void Traveller::openChests() {
    for (const Node* chest : shutChests()) {
        // A chest that needs 30 stars is passed over at 29 and opened at 30.
        if (hub()->getTotalStars() < starsToOpen(*chest)) continue;
        scrollMapTo(chest);
        game_.tap(chest);
        game_.runFor(1s);
        tapButton(kOpenChestTag);
        watchAdvertisement(kAdChest);
        ++ledger().chests;
    }
}

/// Plays the host's part.
void Traveller::watchAdvertisement(int type) {
    const std::string request = format("toAdActivity(%d)", type);
    // The condition also uses up the request: std::erase removes the matching entries and reports
    // how many there were. A later advertisement of the same type therefore needs a new request
    // and can't pass on this one.
    expect(request, [&] { return std::erase(game_.host.calls, request) > 0; });
    native::clickAD(type);
    countMoney();
    game_.runFor(1s);
}

void Traveller::buyCard(Shortcut list, int id) {
    showCard(list, id);
    tapButton(list == kHeroes ? CSelectRoleNew::kRoleActionTag : CSelectRoleNew::kPetActionTag);
    tapButton(MyAlertLayout::kYesTag);
    // The purchase counts as done when the new hero or pet is the one in play. levelUpHero, which
    // runs later in runErrands, thus works on a hero that was just bought.
    expect("the purchase",
           [=] { return (list == kHeroes ? hub()->getCurrentRole() : hub()->getCurrentPet()) == id; });
    tapButton(CSelectRoleNew::kBackTag);
}

void Traveller::levelUpHero() {
    const int hero = hub()->getCurrentRole();
    const int level = hub()->getRoleLevel()[hero - 1];
    // The test for the top level must come first, as it keeps costs() from being indexed with
    // kMaxRoleLevel. The index is the present level, so a hero at level 2 pays costs()[2].
    if (level == kMaxRoleLevel ||
        hub()->getGold() < roleDataDict::getInstance()->getRoleConfig(hero)->costs()[level])
        return;
    showCard(kHeroes, hero);
    tapButton(CSelectRoleNew::kLevelUpTag);
    expect("the level-up", [=] { return hub()->getRoleLevel()[hero - 1] > level; });
    tapButton(CSelectRoleNew::kBackTag);
    ++ledger().levelUps;
}

void Traveller::showCard(Shortcut list, int id) {
    game_.tap(shortcutButton(list));
    game_.runFor(1s);
    const ZJPageView* carousel = game_.shown<ZJPageView>();
    // Ids count from 1 and the carousel from 0: for id 5 with index 1 showing, 5 - 1 - 1 = 3 cards
    // are left, which means three drags to the left. A negative number means drags to the right.
    const auto cardsToGo = [=] { return carousel ? id - 1 - carousel->getCurrentIndex() : 0; };
    const Vec2 card = hub()->getDesignOffset() + Vec2{240, 680};
    // The number of swipes is fixed beforehand, so a carousel that doesn't turn ends in the check
    // below and not in an endless loop.
    for (int swipes = std::abs(cardsToGo()); swipes > 0; --swipes) {
        game_.drag(card, card + Vec2{cardsToGo() > 0 ? -kCardSwipe : kCardSwipe, 0});
        game_.runFor(1s);
    }
    expect(format("card %d", id), [=] { return carousel && cardsToGo() == 0; });
}

/// A player who is short of the price tops up in the store for next time, if there are diamonds to spare.
void Traveller::spinWheel() {
    tapButton(mapTag::kTurnTable);
    tapButton(ErnieLayer::kSpinTag);
    // No alert means that the wheel has accepted the spin; its blocker node then stays in the
    // scene until it stops.
    if (game_.alertText().empty()) {
        expect("the wheel to stop",
               [] { return !director().runningScene()->findChild(ErnieLayer::kBlockerTag); });
        ++ledger().spins;
    } else if (hub()->getDiamonds() > 2 * kSpareDiamonds) {
        tapButton(MyAlertLayout::kYesTag);
        // Adds 1 if the pack was paid for and 0 if not.
        ledger().goldPacks += buySmallestPack(MyStoreRow::kBuyGoldTag);
    } else {
        tapButton(MyAlertLayout::kNoButtonTag);
    }
    if (hub()->getTurnTableLayer()) tapButton(ErnieLayer::kCloseTag);
}

// Whether a pack can be afforded is learnt by trying to buy it. If that fails, the traveller sits
// out kStaminaSeconds of game time.
void Traveller::getEnergy() {
    tapButton(TopLayout::kStaminaButtonTag);
    if (buySmallestPack(MyStoreRow::kBuyStaminaTag)) {
        ++ledger().energyPacks;
    } else {
        ++ledger().waits;
        game_.runFor(std::chrono::seconds(kStaminaSeconds));
    }
}

/// Also leaves the store. False when the pack was too dear.
bool Traveller::buySmallestPack(int buttonTag) {
    std::vector<Button*> packs = buttonsInReach();
    std::erase_if(packs, [=](const Button* button) { return button->tag() != buttonTag; });
    // Y grows upwards, so it is negated to put the top row first. Of packs at (100, 500), (300,
    // 500) and (100, 300), the first has the least key, (-500, 100), and is taken as the smallest.
    const auto readingOrder = [](const Button* pack) {
        return std::pair(-pack->worldPosition().y, pack->worldPosition().x);
    };
    const int diamonds = hub()->getDiamonds();
    game_.tap(packs.empty() ? nullptr : std::ranges::min(packs, {}, readingOrder));
    tapButton(StoreLayer::kBackTag);
    // Packs are paid for in diamonds, so a lower balance is the proof of a purchase.
    return hub()->getDiamonds() < diamonds;
}

/// Drags the map until the node is clear of the bars, or the map is at its end.
void Traveller::scrollMapTo(const Node* node) {
    const Vec2 edge{2, hub()->getVisibleCenter().y};
    for (int drags = 0; drags < 3; ++drags) {
        // With the centre at 400 and the node at 900 the distance is -500, which is cut to a drag
        // of 300 downwards. If the map follows the finger, -200 is left, and a second drag covers
        // that. Three drags are the limit, so a map that can't move further doesn't hold up the
        // run.
        const float distance = edge.y - middleOf(*node).y;
        if (std::abs(distance) < 200) return;
        game_.drag(edge, edge + Vec2{0, std::clamp(distance, -300.0f, 300.0f)}, 1s);
        game_.runFor(1s);
    }
}

}  // namespace playtest
