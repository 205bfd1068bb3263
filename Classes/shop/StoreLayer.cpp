/*
 * Lays out the store as two pages, gold and stamina, in a horizontal page view with a tab for
 * each. `init` runs in a fixed order: the pages are looked up in the loaded layout, filled with
 * rows from the exchange table, and only then moved into the page view, which must exist before a
 * page can be chosen. Tabs and outside callers switch through `changeToStorePage`, and
 * `scrollIndex` matches the highlights to the page on view.
 */
#include "shop/StoreLayer.h"

#include "core/ExchangeDict.h"
#include "core/Screens.h"
#include "core/SwllowTouchesLayer.h"
#include "level/GameScene.h"
#include "menu/MenuScene.h"

using namespace engine;

namespace {

namespace tag {
constexpr int kGoldPage = 881;
constexpr int kStaminaPage = 5141;
}  // namespace tag

// Must match the order in which `initPageView` adds the pages.
constexpr int kGoldIndex = 0;
constexpr int kStaminaIndex = 1;
constexpr Size kPageSize{480, 600};
/// The top of a page starts no drag, since it reaches under the tabs.
constexpr float kDragHeight = 550;

constexpr int kRowsPerLine = 3;
constexpr int kRowsPerPage = 6;
constexpr Size kRowPitch{130, 280};
constexpr float kRowMargin = 50;
constexpr float kRowScale = 0.9f;

constexpr int kBackgroundOpacity = 230;
constexpr const char* kBlockerName = "SWLLOWLAYER";

}  // namespace

bool StoreLayer::init() {
    initBackground();
    root_ = addCenteredLayout(this, "Big/shangchengjm.ExportJson");
    initButtons();
    initListView();
    initPageView();
    changeToStorePage(STORELAYER_TYPE::Stamina);
    return true;
}

void StoreLayer::initBackground() {
    Sprite* background = addChild(Sprite::create("ui/game/beijingtu1.png"), -1);
    background->setAnchor({0.5f, 0});
    background->setScale(CommonFunc::getWinScaleK());
    background->setPosition({hub()->getVisibleCenter().x, 0});
    background->setOpacity(kBackgroundOpacity);
}

void StoreLayer::initButtons() {
    onTap(root_->child<Button>(kCloseTag), [this] { back(); });
    auto* backButton = root_->child<Button>(kBackTag);
    // Cancels the horizontal design offset, so the button moves left by that amount.
    backButton->shift({-hub()->getDesignOffset().x, 0});
    onTap(backButton, [this] { back(); });

    // Has to run while the pages are still children of `root_`; `initPageView` takes them out.
    const auto findPage = [this](int tabTag, const char* highlight, int layoutTag) {
        return Page{root_->child<Button>(tabTag), root_->child(highlight), root_->child(layoutTag), {}};
    };
    gold_ = findPage(kGoldTabTag, "jinbi_DI", tag::kGoldPage);
    stamina_ = findPage(kStaminaTabTag, "tili_DI", tag::kStaminaPage);
    onTap(gold_.tab, [this] { buy(STORELAYER_TYPE::Gold); });
    onTap(stamina_.tab, [this] { buy(STORELAYER_TYPE::Stamina); });
}

void StoreLayer::initListView() {
    const StoreInfo* goods = ExchangeDict::getInstance()->getStoreInfo(0);
    if (!goods) return;
    for (int id = 0; id < std::ssize(goods->rows); ++id) {
        const ExchangeInfo* info = goods->getExchangeInfoFromID(id);
        // Ids without a record and goods hidden from the store are skipped, and they take up no
        // place on a page.
        if (!info || !info->showInStore) continue;
        if (info->storeID == MyStoreRow::kGoldPack) pushBackGold(info);
        if (info->storeID == MyStoreRow::kStaminaPack) pushBackTili(info);
    }
}

void StoreLayer::addRow(Page& page, const ExchangeInfo* info) {
    const int place = static_cast<int>(page.rows.size());
    if (place >= kRowsPerPage) return;
    MyStoreRow* row = page.rows.emplace_back(new MyStoreRow(this));
    row->initRow(info);

    const int column = place % kRowsPerLine;
    const int line = place / kRowsPerLine;
    // Placing the layout at once keeps it alive, as the row only refers to it weakly.
    Node* card = page.layout->addChild(row->layout());
    card->setScale(kRowScale);
    card->setPosition(
        {kRowMargin + column * kRowPitch.width, page.layout->size().height - (line + 1) * kRowPitch.height});
}

void StoreLayer::initPageView() {
    const Size visible = hub()->getVisibleSize();
    // The lower left corner of a page centred on the screen: with the visible centre at {240, 400}
    // it is {0, 100}.
    const Vec2 corner = hub()->getVisibleCenter() - kPageSize.center();
    // It shows one page, whatever the screen's width: a column of the screen's height, since a stall
    // reaches below its page. A drag may start anywhere across the screen.
    pageView = addChild(ZJPageView::create({kPageSize.width, visible.height}, this));
    pageView->setDirection(ScrollView::Direction::Horizontal);
    pageView->setPosition({corner.x, 0});
    // Reaches from the page's bottom up 550 of its 600 units, leaving the top 50 out.
    pageView->setVaildRect({0, corner.y, visible.width, kDragHeight});
    pageView->timers().everyFrame("updateSelectRole", [this](float) { pageView->updateSelectRole(); });

    for (Node* page : {gold_.layout, stamina_.layout}) {
        // A page still hangs in `root_` and has to leave it before it gets a new parent.
        page->detach();
        page->setPosition({0, corner.y});
        pageView->addPage(page);
    }
}

// `setPage` counts from 1 and the indices here from 0, hence the + 1. The free goods open the
// stamina page; any other type leaves the page as it is.
void StoreLayer::changeToStorePage(STORELAYER_TYPE type) {
    // The back key can leave a notice behind, which need not be true any more.
    removeChild(MyStoreRow::kNoticeName);
    if (type == STORELAYER_TYPE::Gold) {
        pageView->setPage(kGoldIndex + 1);
    } else if (type == STORELAYER_TYPE::Stamina || type == STORELAYER_TYPE::Free) {
        pageView->setPage(kStaminaIndex + 1);
    }
    // Asks the view for its page instead of trusting `type`, so the highlights also fit when no
    // page was set.
    scrollIndex(pageView->getCurrentIndex());
}

void StoreLayer::setSwllowLayer(bool on) {
    if (!on) {
        removeChild(kBlockerName);
    } else if (!findChild(kBlockerName)) {
        addChild(SwllowTouchesLayer::create(), -1)->setName(kBlockerName);
    }
}

void StoreLayer::setFreeDisappear() {
    CommonFunc::setFreeCount(CommonFunc::kFreeGoodsSoldOut);
}

void StoreLayer::Page::setHighlighted(bool on) const {
    highlight->setVisible(on);
    // The tab of the page on view is dimmed while its highlight shows.
    tab->setBright(!on);
}

void StoreLayer::resetLayer() {
    gold_.setHighlighted(false);
    stamina_.setHighlighted(false);
}

Size StoreLayer::sizeForPerPage() {
    return kPageSize;
}

// Clears both tabs first, so at most one is lit; an index of neither page lights none.
void StoreLayer::scrollIndex(int index) {
    resetLayer();
    if (index == kGoldIndex) gold_.setHighlighted(true);
    if (index == kStaminaIndex) stamina_.setHighlighted(true);
}

// Handles a tap on a tab: it plays the page's sound and turns to it. The purchase itself is made
// by the rows.
void StoreLayer::buy(STORELAYER_TYPE page) {
    playSound(page == STORELAYER_TYPE::Gold ? ManageMusic::soundJinbiWav : ManageMusic::soundTiliAnNiu);
    changeToStorePage(page);
}

void StoreLayer::back() {
    playClose();
    // The scene decides, not the current screen: a level may be paused, or end, behind its store.
    if (GameScene* level = hub()->readyGameScene()) {
        level->cancelStoreLayer();
    } else if (MenuScene* menu = MenuScene::of(this)) {
        menu->backToLastLayer();
    }
}
