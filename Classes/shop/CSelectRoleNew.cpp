/*
 * Builds the two carousels and keeps the cards and the panel in step with the list on show.
 * `setLayerType` picks the list, and `showList` swaps the visible pair of carousel and panel.
 * After that `updateName` runs every frame and rebuilds `offer_` for the card in the middle, which
 * is what the button handlers act on. Card ids start at 1, so an id is a card's index plus one.
 */
#include "shop/CSelectRoleNew.h"

#include <algorithm>

#include "core/Screens.h"
#include "core/roleDataDict.h"
#include "menu/MenuScene.h"

using namespace engine;

namespace {

namespace tag {
// Tags of nodes in the loaded layout, which must carry the same numbers.
constexpr int kRolePanel = 2673;
constexpr int kPetPanel = 18781;
constexpr int kDescription = 18350;
constexpr int kComparison = 18713;
constexpr int kLevelPanel = 5550;
}  // namespace tag

// One page of a carousel, and the unit of distance in `scrollIndex`.
constexpr Size kCardSlot{150, 300};
/// In the design box: the current card stands in the middle, above the panel.
constexpr Vec2 kCarouselPlace{(kDesignWidth - kCardSlot.width) / 2, 450};

}  // namespace

bool CSelectRoleNew::init() {
    root_ = addChild(layouts().load("Big/selectRole.ExportJson"));
    root_->setPosition(hub()->getDesignOffset());
    auto* backButton = root_->child<Button>(kBackTag);
    // Cancels the root's sideways offset for this button, which then goes by the screen's left
    // edge instead of the design box's.
    backButton->shift({-hub()->getDesignOffset().x, 0});
    onTap(backButton, [this] { back(); });

    initPanels();
    initPageView();
    timers().everyFrame("updateName", [this](float) { updateName(); });
    return true;
}

void CSelectRoleNew::initPanels() {
    rolePanel_ = root_->child(tag::kRolePanel);
    petPanel_ = root_->child(tag::kPetPanel);
    description_ = rolePanel_->child(tag::kDescription);
    comparison_ = rolePanel_->child(tag::kComparison);
    levelPanel_ = rolePanel_->child(tag::kLevelPanel);
    levelUpButton_ = levelPanel_->child<Button>(kLevelUpTag);

    onTap(levelUpButton_, [this] { UpLvBtn(); });
    onTap(rolePanel_->child<Button>(kRoleActionTag), [this] { buyOrChuZhan(); });
    // Both buttons share a handler, since it goes by `offer_` and the list on show.
    onTap(petPanel_->child<Button>(kPetActionTag), [this] { buyOrChuZhan(); });
}

void CSelectRoleNew::initPageView() {
    const roleDataDict* table = roleDataDict::getInstance();
    rolePageView = addCarousel(LAYER_TYPE::Roles, table->getRolesMap().size(), roleCards_);
    petPageView = addCarousel(LAYER_TYPE::Pets, table->getpetsMap().size(), petCards_);
    // One timer serves both lists: scrollIndex works on whichever is on show.
    rolePageView->timers().everyFrame("updateSelectRole",
                                      [this](float) { rolePageView->updateSelectRole(); });
}

ZJPageView* CSelectRoleNew::addCarousel(LAYER_TYPE kind, std::size_t count, Cards& cards) {
    const Size viewSize{hub()->getVisibleSize().width, kCardSlot.height};
    ZJPageView* view = root_->addChild(ZJPageView::create(viewSize, this));
    view->setDirection(ScrollView::Direction::Horizontal);
    view->setPosition(kCarouselPlace);
    // The view begins at the middle slot, so cards to its left lie outside its bounds and clipping
    // would cut them off.
    view->setClipsChildren(false);
    // Starts at the screen's left edge, not the view's. It reads the world position, so the view
    // must be placed first.
    view->setVaildRect({0, view->worldPosition().y, viewSize.width, viewSize.height});

    while (cards.size() < count) {
        SelectLayerRow* card = cards.emplace_back(new SelectLayerRow);
        // The card is already in the vector, so the first one is numbered 1.
        card->initLayout(static_cast<int>(cards.size()), kind);
        card->layout()->setAnchor(kCenter);
        card->layout()->setPosition(kCardSlot.center());
        view->addPage(card->layout());
    }
    return view;
}

void CSelectRoleNew::setLayerType(LAYER_TYPE kind) {
    // The back key can leave a question behind, which may be about the other list.
    if (question_) question_->removeFromParent();

    if (kind == LAYER_TYPE::Roles) {
        rolePageView->setPage(hub()->getCurrentRole());
        changeToRoleLayer();
    } else {
        petPageView->setPage(hub()->getCurrentPet());
        changeToPetLayer();
    }
}

void CSelectRoleNew::showList(LAYER_TYPE kind) {
    kind_ = kind;
    rolePanel_->setVisible(showsRoles());
    petPanel_->setVisible(!showsRoles());
    for (ZJPageView* view : {rolePageView, petPageView}) {
        view->setVisible(view == shownPageView());
        // Both carousels stand in the same place, so the hidden one must give up its touches as
        // well.
        view->setTouchEnabled(view == shownPageView());
    }
    // A chest or the wheel may have deployed another since the list was last on show.
    moveBadge(showsRoles() ? hub()->getCurrentRole() : hub()->getCurrentPet());
    // Done at once, so that no tap can meet an offer from the list shown before.
    updateName();
    scrollIndex(shownPageView()->getCurrentIndex());
}

void CSelectRoleNew::updateName() {
    // The cards come first, because the panels ask them through `owns`.
    for (SelectLayerRow* card : shownCards()) card->refresh();
    offer_.id = shownPageView()->getCurrentIndexScorlling() + 1;
    // Without this, a card that sets no price, such as a role at its top level, would keep the
    // price of the card before it.
    offer_.price.reset();
    if (showsRoles()) {
        refreshRole(offer_.id);
    } else {
        refreshPet(offer_.id);
    }
}

Size CSelectRoleNew::sizeForPerPage() {
    return kCardSlot;
}

void CSelectRoleNew::scrollIndex(int) {
    // With a content offset of -150 the middle is 75 + 150 = 225: a card at 225 gets 0, one at 300
    // gets 0.5, and one a whole slot or more away gets 1.
    const float middle = kCardSlot.width / 2 - shownPageView()->contentOffset().x;
    for (SelectLayerRow* card : shownCards()) {
        card->setRemoteness(std::min(std::abs(card->layout()->x() - middle) / kCardSlot.width, 1.0f));
    }
}

void CSelectRoleNew::back() {
    playClose();
    if (MenuScene* menu = MenuScene::of(this)) menu->backToLastLayer();
}
