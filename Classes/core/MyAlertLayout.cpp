/*
 * Builds the alert from its layout file, shows a text in one of two forms and passes the answer to
 * the delegate. Both buttons are wired in init, so the delegate is looked up at the tap and may be
 * set after creation.
 */
#include "core/MyAlertLayout.h"

#include "core/Screens.h"

using namespace engine;

namespace {

constexpr int kQuestionRibbonTag = 2642;
constexpr float kPopInSeconds = 0.2f;

}  // namespace

bool MyAlertLayout::init() {
    setTouchEnabled(true);
    // Nothing else takes a touch while it asks, not even the bars that lie in front of its screen.
    setModal(true);
    setZ(kZ);
    addDimBackdrop(this);

    root_ = addCenteredLayout(this, "Big/alertLayer.ExportJson");
    root_->setTouchEnabled(true);
    // Starts at nothing, so that the action below can grow it to full size.
    root_->setScale(0);
    root_->run(scaleTo(kPopInSeconds, 1));

    onTap(root_->child<Button>(kYesTag), [this] { yesBtn(); });
    onTap(root_->child<Button>(kNoButtonTag), [this] { noBtn(); });
    return true;
}

void MyAlertLayout::setLabel(const std::string& question) {
    showText(question, true);
}

void MyAlertLayout::setSingleLabel(const std::string& information) {
    showText(information, false);
}

// Sets the visibility of all three nodes at each call, so an alert can change from one form to the
// other.
void MyAlertLayout::showText(const std::string& text, bool asQuestion) {
    root_->child<Label>(asQuestion ? kQuestionTag : kNoticeTag)->setText(text);
    root_->child(kQuestionTag)->setVisible(asQuestion);
    root_->child(kQuestionRibbonTag)->setVisible(asQuestion);
    root_->child(kNoticeTag)->setVisible(!asQuestion);
}

void MyAlertLayout::yesBtn() {
    playClick();
    // Without a delegate the tap only makes its sound, and the alert stays open.
    if (delegator_) delegator_->yesBtn(this);
}

void MyAlertLayout::noBtn() {
    playClose();
    if (delegator_) delegator_->noBtn(this);
}
