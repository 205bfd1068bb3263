#pragma once

#include <array>
#include <vector>

#include "core/MyAlertLayout.h"
#include "core/MyGame.h"
#include "core/ZJPageView.h"
#include "shop/SelectLayerRow.h"

struct roleDataConfig;

/// The role and pet screen: a carousel of cards over a panel that describes the card in the middle and
/// buys, levels up or deploys it. It reads the player's state anew every frame. The menu's controller
/// owns it, and shows and hides it.
class CSelectRoleNew : public engine::Layer, public MyAlertDelegate, public ZJPageViewDelegate {
public:
    static constexpr int kBackTag = 19593;
    static constexpr int kLevelUpTag = 2677;
    static constexpr int kRoleActionTag = 18845;
    static constexpr int kPetActionTag = 18838;

    static CSelectRoleNew* create() { return engine::create<CSelectRoleNew>(); }
    bool init();

    /// Shows the roles or the pets, with the deployed one in the middle.
    void setLayerType(LAYER_TYPE kind);

    void yesBtn(MyAlertLayout* alert) override;
    void noBtn(MyAlertLayout* alert) override;
    engine::Size sizeForPerPage() override;
    /// Gives every card of the list on show the look of its place.
    void scrollIndex(int) override;

    /// The owner may switch their touches with the screen's visibility.
    ZJPageView* rolePageView = nullptr;
    ZJPageView* petPageView = nullptr;

private:
    using Cards = std::vector<engine::Ptr<SelectLayerRow>>;
    enum class Currency { Diamonds, Gold };

    /// What buying or levelling up a card costs.
    struct Offer {
        int id = 1;
        Currency currency = Currency::Diamonds;
        int price = 0;

        bool isAffordable() const;
        void pay() const;
    };

    // The screen and its carousels.
    void initPanels();
    void initPageView();
    ZJPageView* addCarousel(LAYER_TYPE kind, int count, Cards& cards);
    void changeToRoleLayer() { showList(LAYER_TYPE::Roles); }
    void changeToPetLayer() { showList(LAYER_TYPE::Pets); }
    void showList(LAYER_TYPE kind);
    void updateName();
    void back();
    bool showsRoles() const { return kind_ == LAYER_TYPE::Roles; }
    ZJPageView* shownPageView() const { return showsRoles() ? rolePageView : petPageView; }
    const Cards& shownCards() const { return showsRoles() ? roleCards_ : petCards_; }

    // The panels (CSelectRoleNewPanels.cpp).
    void refreshRole(int id);
    void refreshPet(int id);
    void refreshRoleValues(const roleDataConfig& role, int level);
    void refreshExtraLives(int lives);
    void refreshOwnedRole(const roleDataConfig& role, int level);
    void changeStars(int count);
    void refreshBtnShengji(int price);
    void refreshBtnGoldBuy(int price);
    void refreshBtnDiamondBuy(int price);
    void refreshPetBtnDiamondBuy(int price);
    void showPrice(engine::Node* panel, Currency currency, int price);

    // Buying, levelling up and deploying (CSelectRoleNewActions.cpp).
    void buyOrChuZhan();
    void deploy(int id);
    void askToBuy();
    void buy(int id);
    void UpLvBtn();
    void upLv();
    void addupLvSuccessTX();
    void dropQuestion();

    LAYER_TYPE kind_ = LAYER_TYPE::Roles;
    /// The card in the middle.
    Offer offer_;
    /// The carousel may still be settling when the question is put, so the answer goes by this copy.
    Offer asked_;
    bool couldAfford_ = false;
    engine::Weak<MyAlertLayout> question_;

    Cards roleCards_;
    Cards petCards_;
    engine::Node* root_ = nullptr;
    engine::Node* rolePanel_ = nullptr;
    engine::Node* petPanel_ = nullptr;
    engine::Node* description_ = nullptr;
    engine::Node* comparison_ = nullptr;
    engine::Node* levelPanel_ = nullptr;
    engine::Button* levelUpButton_ = nullptr;
};
