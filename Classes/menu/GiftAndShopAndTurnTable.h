#pragma once

#include "engine/Engine.h"

/// The buttons in the top corners of chapter select and the level map: the daily gift and the turntable.
class GiftAndShopAndTurnTable : public engine::Layer {
public:
    static GiftAndShopAndTurnTable* create() { return engine::create<GiftAndShopAndTurnTable>(); }
    bool init();

    /// The game-centre button comes and goes with it.
    void setTurnTableVisable(bool visible);

private:
    void initGiftButton();
    engine::Button* pinTopRight(int tag);
    void refreshGiftBtn();
    void callTurnTable();

    engine::Panel* layout = nullptr;
    engine::Button* giftButton = nullptr;  ///< Draws nothing; `giftPicture_` lies under it.
    engine::Node* giftPicture_ = nullptr;
};
