#pragma once

#include <vector>

#include "core/ScreenTypes.h"
#include "core/ZJPageView.h"
#include "engine/scene/Layer.h"
#include "shop/MyStoreRow.h"

namespace engine {
class Button;
}

/// The store: a page of gold packs and a page of stamina packs, all priced in diamonds. Each scene
/// controller owns one, and shows and hides it. A new store is on its stamina page.
class StoreLayer : public engine::Layer, public ZJPageViewDelegate {
public:
    static constexpr int kCloseTag = 71;
    static constexpr int kBackTag = 19590;
    static constexpr int kGoldTabTag = 873;
    static constexpr int kStaminaTabTag = 5145;

    static StoreLayer* create() { return engine::create<StoreLayer>(); }
    bool init();

    /// Jumps to the page. There is none for diamonds: asking for it leaves the page as it is.
    void changeToStorePage(STORELAYER_TYPE type);
    /// Whether the store keeps touches from all that lies beneath it.
    void setSwllowLayer(bool on);
    /// Marks the day's free rewards as used up.
    void setFreeDisappear();
    /// Takes the highlight off both tabs.
    void resetLayer();

    engine::Size sizeForPerPage() override;
    /// Highlights the tab of that page.
    void scrollIndex(int index) override;

    /// The owner may switch its touches with the store's visibility.
    ZJPageView* pageView = nullptr;

private:
    struct Page {
        engine::Button* tab = nullptr;
        engine::Node* highlight = nullptr;
        engine::Node* layout = nullptr;
        std::vector<engine::Ptr<MyStoreRow>> rows;

        void setHighlighted(bool on) const;
    };

    void initBackground();
    void initButtons();
    void initListView();
    void initPageView();
    void pushBackGold(const ExchangeInfo* info) { addRow(gold_, info); }
    void pushBackTili(const ExchangeInfo* info) { addRow(stamina_, info); }
    /// Does nothing once the page is full.
    void addRow(Page& page, const ExchangeInfo* info);
    /// A tab was tapped.
    void buy(STORELAYER_TYPE page);
    void back();

    engine::Node* root_ = nullptr;
    Page gold_;
    Page stamina_;
};
