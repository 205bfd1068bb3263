#pragma once

#include "core/ScreenTypes.h"
#include "engine/Engine.h"

/// A shortcut to the roles, the pets or the props. Its owner keeps it in a member and adds `layout` to its
/// own tree. The button only watches the shortcut: once that has gone, a touch does nothing.
class SelectRolePetBtn : public engine::Object {
public:
    static constexpr int kButtonTag = 3886;

    void initLayout(LAYER_TYPE kind, bool touchable);
    /// Shows the role or pet that is deployed now.
    void refreshBtn();

    engine::Ptr<engine::Panel> layout;
    LAYER_TYPE type = LAYER_TYPE::Roles;
    engine::Button* button = nullptr;

private:
    void click(engine::TouchPhase phase);
    void openScreen();
};
