/*
 * Runs the two pages offered after a lost level: the bomb page comes first, and closing it
 * uncovers the revive page. Both purchases go through `pay`, and only when it returns true does
 * the layer call back into the scene to revive or blast. The scene is held weakly, so the button
 * handlers test it before they use it.
 */
#include "level/FuhuoLayer.h"

#include "core/MyStatisticsLog.h"
#include "core/SavedTogether.h"
#include "core/Screens.h"
#include "level/GameScene.h"
#include "level/NewbieGuide.h"

using namespace engine;

namespace {

constexpr int kBombPanelTag = 13356;
constexpr Vec2 kFuseTip{285, 643};
constexpr Vec2 kCaptionOffset{0, -20};
constexpr int kSparksZ = 5;

constexpr const char* kHintName = "ZHADANFREE";
constexpr int kHintZ = 999;

constexpr int kTipTimeOut = 1201;
constexpr int kTipOutOfLives = 1203;
constexpr int kTipTooFewDiamonds = 1502;

bool isBombFree() {
    return !CommonFunc::isFreeBombUsed();
}

int bombPrice() {
    return isBombFree() ? 0 : FuhuoLayer::kBombPrice;
}

}  // namespace

// Both pages must exist before `changeToBoomLayer`, which reaches into each of them.
bool FuhuoLayer::init(GameScene* scene) {
    scene_ = scene;
    initRevivePage();
    initBombPage();
    changeToBoomLayer();
    return true;
}

void FuhuoLayer::initRevivePage() {
    revivePage_ = addCenteredLayout(this, "Big/fuhuojiem.ExportJson");
    onTap(revivePage_->child<Button>(kGiveUpButtonTag), [this] { replayBtnCallBack(); });
    onTap(revivePage_->child<Button>(kReviveButtonTag), [this] { fuhuoBtnCallBack(); });
    for (int picture : {kTimeOutPictureTag, kOutOfLivesPictureTag}) {
        // The offsets add up to zero (5 - 10 + 5), so the picture bobs in a two-second cycle
        // without drifting.
        revivePage_->child(picture)->run(
            repeatForever(sequence(moveBy(0.5f, {0, 5}), moveBy(1, {0, -10}), moveBy(0.5f, {0, 5}))));
    }
}

void FuhuoLayer::initBombPage() {
    bombPage_ = addCenteredLayout(this, "Big/buyBoom.ExportJson");
    addParticles(bombPage_, "zhadanlizi.plist", kFuseTip, kSparksZ);
    addCenteredArmature(bombPage_->child(kBombPanelTag), "zadanzi_TX")->shift(kCaptionOffset);
    onTap(bombPage_->child<Button>(kBombButtonTag), [this] { buyBoomCallBack(); });
    onTap(bombPage_->child<Button>(kCloseBombTag), [this] { closeBuyBoomCallBack(); });
}

void FuhuoLayer::setReason(Reason reason) {
    const bool timeOut = reason == Reason::TimeOut;
    revivePage_->child<Label>(kReasonTag)->setText(tipText(timeOut ? kTipTimeOut : kTipOutOfLives));
    revivePage_->child(kTimeOutPictureTag)->setVisible(timeOut);
    revivePage_->child(kOutOfLivesPictureTag)->setVisible(!timeOut);
}

void FuhuoLayer::changeToBoomLayer() {
    // Without this, a repeated call could stack a second hint on the first.
    removeChild(kHintName);
    if (NewbieGuide* hint = isBombFree() ? NewbieGuide::create() : nullptr) {
        addChild(hint, kHintZ)->setName(kHintName);
        hint->createNewbieGuide(kGuideFreeBomb);
    }
    bombPage_->child<BitmapLabel>(kBombPriceTag)->setNumber(bombPrice());

    Node* panel = bombPage_->child(kBombPanelTag);
    // A pop-in left from an earlier call would go on changing the scale beside the new one.
    panel->stopAllActions();
    panel->setScale(0);
    panel->run(popIn());
    bombPage_->setVisible(true);
    revivePage_->setVisible(false);
}

void FuhuoLayer::changeToFuHuoLayer() {
    // The hand would now point at something that is not free.
    removeChild(kHintName);
    bombPage_->setVisible(false);
    revivePage_->setVisible(true);
}

void FuhuoLayer::refreshFuhuopay() {
    // Nothing else here updates the label: after a first revive at 5 the next costs 10, and until
    // this runs the old price stays on show.
    revivePage_->child<BitmapLabel>(kRevivePriceTag)->setNumber(scene_->getFuhuoNeedDiamonds());
}

void FuhuoLayer::buyBoomCallBack() {
    playClick();
    const SavedTogether purchase;
    if (!scene_ || !pay(bombPrice())) return;
    // Comes after `pay`, because `bombPrice` depends on this flag: set earlier, the free bomb
    // would cost 30.
    CommonFunc::saveFreeBombUsed();
    boom();
}

void FuhuoLayer::fuhuoBtnCallBack() {
    playClick();
    const SavedTogether purchase;
    if (!scene_ || !pay(scene_->getFuhuoNeedDiamonds())) return;
    MyStatisticsLog::sendBuyFuhuoCount();
    fuhuo();
}

void FuhuoLayer::replayBtnCallBack() {
    playClick();
    if (!scene_) return;
    // A lost level shows the gold that its defeats have paid.
    scene_->createJieSuanLayer(false, 0, 0, scene_->getPaidGold(), scene_->getGoldFactor(),
                               scene_->getScoreFactor());
    setVisible(false);
}

bool FuhuoLayer::pay(int price) {
    // An exact balance is enough: 30 diamonds buy a bomb at 30 and leave 0.
    if (hub()->getDiamonds() < price) {
        askQuestion(this, this, tipText(kTipTooFewDiamonds));
        return false;
    }
    hub()->changePlayerDiamond(-price, true);
    return true;
}

void FuhuoLayer::boom() {
    // The level is still lost at this point, so it is revived before the blast starts.
    fuhuo();
    scene_->boom();
}

void FuhuoLayer::fuhuo() {
    playMusic(ManageMusic::soundGameBGM, false);
    scene_->revive();
}

// Opening the store does not retry the purchase; the player has to tap the button again.
void FuhuoLayer::yesBtn(MyAlertLayout* alert) {
    logInfo("dimond is not enough");
    if (scene_) scene_->callStoreLayer(STORELAYER_TYPE::Free);
    alert->removeFromParent();
}

void FuhuoLayer::noBtn(MyAlertLayout* alert) {
    alert->removeFromParent();
}
