// Buying, levelling up and deploying the card in the middle.

#include "core/SavedTogether.h"
#include "core/Screens.h"
#include "menu/MenuScene.h"
#include "shop/CSelectRoleNew.h"
#include "shop/StoreLayer.h"

using namespace engine;

namespace {

namespace tip {
constexpr int kBuyIt = 1102;
constexpr int kShortOfGold = 1103;
constexpr int kShortOfDiamonds = 1104;
constexpr int kLevelUpTooDear = 2002;
}  // namespace tip

/// The foot of the card.
constexpr Vec2 kLevelUpEffectPlace{150, 0};
constexpr int kLevelUpEffectZ = 100;
constexpr float kLevelUpEffectSeconds = 1.5f;

void openStore(STORELAYER_TYPE page) {
    MenuScene* menu = hub()->readyMenuScene();
    if (!menu) return;
    // Opened like this, the visit is not counted as one to the gold or the stamina page.
    menu->changeToStoreLayer(STORELAYER_TYPE::Free);
    menu->storeLayer->changeToStorePage(page);
}

}  // namespace

bool CSelectRoleNew::Offer::isAffordable() const {
    return price && *price <= (currency == Currency::Gold ? hub()->getGold() : hub()->getDiamonds());
}

void CSelectRoleNew::Offer::pay() const {
    if (currency == Currency::Gold) {
        hub()->changePlayerGold(-*price, true);
    } else {
        hub()->changePlayerDiamond(-*price, true);
    }
}

void CSelectRoleNew::buyOrChuZhan() {
    playClick();
    if (owns(offer_.id)) {
        deploy(offer_.id);
    } else if (offer_.price) {
        askToBuy();
    }
}

void CSelectRoleNew::deploy(int id) {
    if (showsRoles()) {
        hub()->setCurrentRole(id);
    } else {
        hub()->setCurrentPet(id);
    }
    moveBadge(id);
}

void CSelectRoleNew::moveBadge(int id) {
    const Cards& cards = shownCards();
    for (SelectLayerRow* card : cards) card->setNormal();
    if (id <= std::ssize(cards)) cards[id - 1]->setSelected();
}

void CSelectRoleNew::askToBuy() {
    asked_ = offer_;
    couldAfford_ = asked_.isAffordable();
    if (couldAfford_) {
        question_ = showNotice(this, this, tipText(tip::kBuyIt));
    } else {
        const bool forGold = asked_.currency == Currency::Gold;
        question_ = askQuestion(this, this, tipText(forGold ? tip::kShortOfGold : tip::kShortOfDiamonds));
    }
}

void CSelectRoleNew::yesBtn(MyAlertLayout* alert) {
    alert->removeFromParent();
    // The top bar works while the question is open, so the balance may have fallen since it was put.
    if (!couldAfford_ || !asked_.isAffordable()) {
        openStore(asked_.currency == Currency::Gold ? STORELAYER_TYPE::Gold : STORELAYER_TYPE::Free);
    } else if (owns(asked_.id)) {
        deploy(asked_.id);  // A reward has brought it meanwhile.
    } else {
        const SavedTogether purchase;
        asked_.pay();
        buy(asked_.id);
    }
}

void CSelectRoleNew::noBtn(MyAlertLayout* alert) {
    alert->removeFromParent();
}

void CSelectRoleNew::buy(int id) {
    if (showsRoles()) {
        hub()->buyRole(id, true);
    } else {
        hub()->buyPet(id, true);
    }
    deploy(id);
    updateName();
}

void CSelectRoleNew::UpLvBtn() {
    playClick();
    if (!offer_.price || !owns(offer_.id)) return;
    if (!offer_.isAffordable()) {
        showToast(tip::kLevelUpTooDear);
        return;
    }
    const SavedTogether purchase;
    offer_.pay();
    upLv();
}

void CSelectRoleNew::upLv() {
    playSound(ManageMusic::soundUpLevel);
    hub()->upRoleLevel(offer_.id);
    addupLvSuccessTX();
    // A second tap within this step must not get the next level at this one's price.
    updateName();
}

void CSelectRoleNew::addupLvSuccessTX() {
    Node* card = roleCards_[offer_.id - 1]->layout();
    Armature* effect = addArmature(card, "juese_shengji_TX", kLevelUpEffectPlace, 0, kLevelUpEffectZ);
    effect->run(sequence(delay(kLevelUpEffectSeconds), removeSelf()));
}
