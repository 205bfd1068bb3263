#pragma once

#include "core/MyAlertLayout.h"

class MyGame;
struct ExchangeInfo;

/// One pack of the store, bought with a single tap. The store owns the row and places its layout, whose
/// button only watches the row.
class MyStoreRow : public engine::Object, public MyAlertDelegate {
public:
    /// The values of `ExchangeInfo::storeID` that are sold.
    enum StoreId { kGoldPack = 1, kStaminaPack = 2 };
    static constexpr int kBuyGoldTag = 902;
    static constexpr int kBuyStaminaTag = 5284;
    /// Of the alert, on the store, that tells a player who holds the cap.
    static constexpr const char* kNoticeName = "capNotice";

    /// `store` holds the row's alerts.
    explicit MyStoreRow(engine::Node* store) : store_(store) {}

    /// For a gold or a stamina pack. The layout goes at the end of the step unless it has been placed.
    void initRow(const ExchangeInfo* info);
    static engine::Node* initSprite(int storeID, int exchangeType);
    engine::Node* layout() const { return layout_.get(); }

    void yesBtn(MyAlertLayout* alert) override;
    void noBtn(MyAlertLayout* alert) override;

private:
    void buyGolds();
    void buyTili();
    /// Pays for the pack and hands it to `credit`, unless the player is full or short of diamonds.
    void buyPack(bool atCap, int capTip, void (MyGame::*credit)(int, bool));

    engine::Weak<engine::Node> store_;
    engine::Weak<engine::Node> layout_;
    const ExchangeInfo* info_ = nullptr;
};
