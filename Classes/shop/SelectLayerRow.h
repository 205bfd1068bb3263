#pragma once

#include "core/ScreenTypes.h"
#include "engine/Engine.h"

/// The card of one role or pet. The role and pet screen owns the card, and a page view its layout.
class SelectLayerRow : public engine::Object {
public:
    /// The layout goes at the end of the step unless it has been added somewhere.
    bool initLayout(int id, LAYER_TYPE kind);
    engine::Node* layout() const { return layout_; }
    bool isOwned() const { return state_ == State::Owned; }

    /// Reads the state from the save, and shows it.
    void refresh();
    /// Show and hide the badge of the deployed role or pet.
    void setSelected();
    void setNormal();
    /// Shrinks and fades the card: 0 is the middle of the carousel, 1 a whole page away.
    void setRemoteness(float remoteness);

private:
    enum class State { Locked, OfferedForGold, Owned };

    void setState();
    void initRole();
    void initPet();

    int id_ = 0;
    LAYER_TYPE kind_ = LAYER_TYPE::Roles;
    State state_ = State::Locked;
    engine::Node* layout_ = nullptr;
    engine::Sprite* portrait_ = nullptr;
    engine::Node* lockPanel_ = nullptr;
    engine::Node* starCounter_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Armature* deployEffect_ = nullptr;
};
