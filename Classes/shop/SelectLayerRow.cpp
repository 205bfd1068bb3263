/*
 * Builds the card of a role or pet from one shared layout and keeps it in step with the save and
 * the carousel. `initLayout` looks up the parts first, since the other methods use them unchecked,
 * then dresses the card by kind and calls `refresh`. From then on `refresh` follows changes of
 * ownership, while the badge and the remoteness are set from outside.
 */
#include "shop/SelectLayerRow.h"

#include "core/Screens.h"
#include "core/roleDataDict.h"

using namespace engine;

namespace {

namespace tag {
constexpr int kPortrait = 18703;
constexpr int kLockPanel = 18696;
constexpr int kLockText = 18698;
constexpr int kStarCounter = 18699;
constexpr int kStarTotal = 18700;
constexpr int kName = 20848;
constexpr int kNamePlate = 20849;
constexpr int kPedestal = 21060;
}  // namespace tag

namespace tip {
constexpr int kOfferedForGold = 1601;
/// Plus the role's id: what it takes to be offered for gold.
constexpr int kLockedRole = 1600;
}  // namespace tip

constexpr int kDeployEffectZ = 9;
constexpr Vec2 kPetLabelShift{0, -10};

constexpr float kRemoteShrink = 0.3f;
constexpr int kRemoteOpacity = 100;
constexpr int kOpaque = 255;

void setChildrenOpacity(const Node* parent, int opacity) {
    for (Node* child : parent->children()) child->setOpacity(opacity);
}

}  // namespace

bool SelectLayerRow::initLayout(int id, LAYER_TYPE kind) {
    id_ = id;
    kind_ = kind;
    layout_ = layouts().load("Big/singleRole.ExportJson");
    portrait_ = layout_->child<Sprite>(tag::kPortrait);
    lockPanel_ = layout_->child(tag::kLockPanel);
    starCounter_ = layout_->child(tag::kStarCounter);
    badge_ = layout_->child("chuZhan");
    // A child of the badge, so hiding the badge in `setNormal` hides the effect too.
    deployEffect_ = badge_->addChild(Armature::create("chuzhan_TX"), kDeployEffectZ);
    deployEffect_->setPosition(badge_->size().center());

    if (kind == LAYER_TYPE::Roles) {
        initRole();
    } else {
        initPet();
    }
    setNormal();
    refresh();
    return true;
}

void SelectLayerRow::initRole() {
    portrait_->setPicture(format("juesedau/juesedatu0%d.png", id_));
    layout_->child<Sprite>(tag::kName)->setPicture(format("mingzi/%.2d.png", id_));
}

void SelectLayerRow::initPet() {
    portrait_->setPicture(format("juesedau/chongwudatu0%d.png", id_));
    auto* name = layout_->child<Sprite>(tag::kName);
    // Pets share the name pictures' numbering with the roles and come after them: pet 1 takes the
    // number `kRoleCount` + 1, written with at least two digits.
    name->setPicture(format("mingzi/%.2d.png", kRoleCount + id_));
    name->shift(kPetLabelShift);
    for (Node* part : {layout_->child(tag::kNamePlate), badge_, layout_->child("chuZhan_DI")}) {
        part->shift(kPetLabelShift);
    }
}

// Ownership wins over an offer. A pet is either owned or locked, since only roles are asked
// whether they can be bought.
void SelectLayerRow::setState() {
    const bool isRole = kind_ == LAYER_TYPE::Roles;
    if (isRole ? CommonFunc::loadRoleState(id_) : CommonFunc::loadPetState(id_)) {
        state_ = State::Owned;
    } else {
        state_ = isRole && CommonFunc::loadRoleIsCanBuy(id_) ? State::OfferedForGold : State::Locked;
    }
}

void SelectLayerRow::refresh() {
    setState();
    const bool showsLock = kind_ == LAYER_TYPE::Roles && !isOwned();
    lockPanel_->setVisible(showsLock);
    starCounter_->setVisible(showsLock && id_ == kRoleNova);
    // The lock texts are hidden for pets and owned roles, so they need no update.
    if (!showsLock) return;

    // Each locked role has its own text: role 2 reads tip 1602. Once on offer, roles share tip
    // 1601.
    const int lockTip = state_ == State::OfferedForGold ? tip::kOfferedForGold : tip::kLockedRole + id_;
    lockPanel_->child<Label>(tag::kLockText)->setText(tipText(lockTip));
    if (id_ == kRoleNova) {
        starCounter_->child<Label>(tag::kStarTotal)->setText(std::to_string(hub()->getTotalStars()));
    }
}

void SelectLayerRow::setSelected() {
    badge_->setVisible(true);
    deployEffect_->play(0);
}

void SelectLayerRow::setNormal() {
    badge_->setVisible(false);
}

// Expects 0 to 1, as a larger value would make the opacities below negative. Halfway, at 0.5, the
// card has a scale of 0.85, the portrait an opacity of 177 and the other parts 127. At 1 the
// portrait keeps 100 and they reach 0.
void SelectLayerRow::setRemoteness(float remoteness) {
    layout_->setScale(1 - kRemoteShrink * remoteness);
    // Stays opaque until the card is a whole page away, then drops to 100 in one step; the gradual
    // fade is done part by part.
    layout_->setOpacity(remoteness < 1 ? kOpaque : kRemoteOpacity);
    portrait_->setOpacity(static_cast<int>(kOpaque - (kOpaque - kRemoteOpacity) * remoteness));

    // All but the portrait fades away completely, so that neighbours do not write over each other.
    const int opacity = static_cast<int>(kOpaque - kOpaque * remoteness);
    deployEffect_->setOpacity(opacity);
    lockPanel_->setOpacity(opacity);
    // The text and counters inside are set one by one, along with the panel that holds them.
    setChildrenOpacity(lockPanel_, opacity);
    setChildrenOpacity(starCounter_, opacity);
    for (int part : {tag::kName, tag::kNamePlate, tag::kPedestal}) layout_->child(part)->setOpacity(opacity);
}
