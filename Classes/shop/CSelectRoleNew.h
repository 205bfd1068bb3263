#pragma once

#include <optional>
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
    struct BonusLook;

    /// What buying or levelling up a card costs.
    struct Offer {
        int id = 1;
        Currency currency = Currency::Diamonds;
        /// None when there is nothing left to pay for, or the table lacks the card's record.
        std::optional<int> price;

        bool isAffordable() const;
        void pay() const;
    };

    // The screen and its carousels.
    void initPanels();
    void initPageView();
    ZJPageView* addCarousel(LAYER_TYPE kind, std::size_t count, Cards& cards);
    void changeToRoleLayer() { showList(LAYER_TYPE::Roles); }
    void changeToPetLayer() { showList(LAYER_TYPE::Pets); }
    void showList(LAYER_TYPE kind);
    void updateName();
    void back();
    bool showsRoles() const { return kind_ == LAYER_TYPE::Roles; }
    ZJPageView* shownPageView() const { return showsRoles() ? rolePageView : petPageView; }
    const Cards& shownCards() const { return showsRoles() ? roleCards_ : petCards_; }
    bool owns(int id) const { return id <= std::ssize(shownCards()) && shownCards()[id - 1]->isOwned(); }

    // The panels (CSelectRoleNewPanels.cpp).
    void refreshRole(int id);
    void refreshPet(int id);
    /// Shows the texts and lines of this role, and hides those of the others.
    void describeRole(int id);
    void showExtraLives(int lives);
    // What each role gives, at its level and at the next.
    void refreshRole_1(const roleDataConfig& role);
    void refreshRole_2(const roleDataConfig& role);
    void refreshRole_3(const roleDataConfig& role);
    void refreshRole_4(const roleDataConfig& role);
    void refreshRole_5(const roleDataConfig& role);
    void refreshRole_6(const roleDataConfig& role);
    void showBonus(const roleDataConfig& role, const BonusLook& look);
    void showBonusLook(const BonusLook& look);
    /// The upgrade level that the panel goes by: 0 for a role that is not owned.
    int shownLevel(int id) const;
    void refreshRoleOffer(const roleDataConfig& role);
    void changeStars(int count);
    void refreshBtnShengji(int price);
    void refreshBtnGoldBuy(int price);
    void refreshBtnDiamondBuy(int price);
    void refreshPetBtnDiamondBuy(int price);
    void showPrice(engine::BitmapLabel* label, Currency currency, int price);

    // Buying, levelling up and deploying (CSelectRoleNewActions.cpp).
    void buyOrChuZhan();
    void deploy(int id);
    void moveBadge(int id);
    void askToBuy();
    void buy(int id);
    void UpLvBtn();
    void upLv();
    void addupLvSuccessTX();

    LAYER_TYPE kind_ = LAYER_TYPE::Roles;
    /// For the card in the middle.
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
