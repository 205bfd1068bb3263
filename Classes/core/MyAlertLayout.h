#pragma once

#include <string>

#include "engine/scene/Layer.h"

class MyAlertLayout;

/// The screen that asks. Each answer has to remove the alert.
class MyAlertDelegate {
public:
    virtual ~MyAlertDelegate() = default;
    virtual void yesBtn(MyAlertLayout* alert) = 0;
    virtual void noBtn(MyAlertLayout* alert) = 0;
};

/// The yes/no popup. It never removes itself: its delegate does, in yesBtn or noBtn, and has to outlive
/// it. `askQuestion` and `showNotice` in Screens.h are the usual way to one.
class MyAlertLayout : public engine::Layer {
public:
    static constexpr int kYesTag = 2644;
    static constexpr int kNoButtonTag = 2643;
    static constexpr int kQuestionTag = 25056;
    static constexpr int kNoticeTag = 23743;
    static constexpr int kZ = 10;

    static MyAlertLayout* create() { return engine::create<MyAlertLayout>(); }
    bool init();

    bool isAllowCreate() const { return true; }
    /// The two forms differ in their text's place and in a decoration. The buttons stay as they are.
    void setLabel(const std::string& question);
    void setSingleLabel(const std::string& information);

    MyAlertDelegate* getDelegator() const { return delegator_; }
    void setDelegator(MyAlertDelegate* delegator) { delegator_ = delegator; }

private:
    void showText(const std::string& text, bool asQuestion);
    void yesBtn();
    void noBtn();

    engine::Node* root_ = nullptr;
    MyAlertDelegate* delegator_ = nullptr;
};
