#pragma once

#include "engine/Engine.h"

/// A chest on the level map, with the stars that it asks for. The map keeps the chest and adds `layout`
/// to itself, whose button only watches the chest.
class TreasureBox : public engine::Object {
public:
    /// The id has to be in the chest table.
    void initLayout(int id);
    /// Shows the chest open once its reward has been paid.
    void refreshState();

    engine::Ptr<engine::Panel> layout;

private:
    void click();

    engine::Button* button = nullptr;
    engine::BitmapLabel* starsText = nullptr;
    engine::Node* starsPanel_ = nullptr;
    int boxId = 0;
    bool canOpen = false;
};
