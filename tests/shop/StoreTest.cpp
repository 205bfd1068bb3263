/*
 * Buys packs in the store, moves between its two pages and closes it, checking the save, the
 * notices and the screen along the way. The fixture swaps the price list for a small one of its
 * own, so tests can reckon exact sums; a test that needs other packs replaces the list before it
 * opens the store. open() launches the game on the map and takes the baseline that changes()
 * measures from. A call to changes() moves that baseline, so the next one reports only what came
 * later.
 */
#include "core/NativeEntry.h"
#include "core/TopLayout.h"
#include "shop/StoreLayer.h"
#include "tests/shop/ShopTest.h"
#include "tests/support/FaultyDisk.h"

using namespace engine;
using harness::tip;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kGoldAmountTag = 898;

// A row of the price list. The price is fixed at 10 diamonds and the bonus at 2, so goods of 100
// pay out 102.
std::string pack(int id, int storeId, int goods, bool listed = true) {
    return format(
        "<data exangeID='%d' storeID='%d' Goods='%d' addGoods='2' presentPrices='10' showInStore='%d'/>", id,
        storeId, goods, listed);
}

class StoreScreen : public ShopTest {
protected:
    StoreScreen() { stock(pack(0, MyStoreRow::kGoldPack, 100) + pack(1, MyStoreRow::kStaminaPack, 5)); }

    // Replaces the whole list, so the packs of an earlier call, the constructor's included, are
    // gone.
    void stock(const std::string& packs) {
        game.overrideAsset("xml/exchange.xml", "<exchange><store>" + packs + "</store></exchange>");
    }
    void open(const Save& save = {}) {
        launchOnMap(save);
        tapButton(TopLayout::kGoldButtonTag);
    }
    void buyGold() {
        tapButton(StoreLayer::kGoldTabTag);
        tapButton(MyStoreRow::kBuyGoldTag);
    }
    void buyStamina() {
        tapButton(StoreLayer::kStaminaTabTag);
        tapButton(MyStoreRow::kBuyStaminaTag);
    }

    // Reads the rows of the first page, the gold one, in child order. The cast skips children that
    // are not panels, which need not have an amount label.
    std::vector<std::string> goldAmounts() {
        std::vector<std::string> amounts;
        for (Node* node : game.shown<StoreLayer>()->pageView->getPageAtIndex(0)->children()) {
            if (dynamic_cast<Panel*>(node)) {
                amounts.push_back(node->child<BitmapLabel>(kGoldAmountTag)->text());
            }
        }
        return amounts;
    }
};

TEST_F(StoreScreen, APackPaysItsGoodsAndBonusDownToTheLastDiamond) {
    open({{kDiamonds, 20}, {kGold, 1}, {kStamina, 20}});
    buyGold();
    // 1 + 100 + 2 gold, for 10 of the 20 diamonds.
    EXPECT_EQ(changes(), (Save{{kDiamonds, 10}, {kGold, 103}}));
    buyStamina();
    // 20 + 5 + 2 stamina; the price takes exactly the 10 diamonds that are left.
    EXPECT_EQ(changes(), (Save{{kDiamonds, 0}, {kStamina, 27}}));
    game.restart();
    EXPECT_THAT((std::array{hub()->getDiamonds(), hub()->getGold(), hub()->getStamina()}),
                ElementsAre(0, 103, 27));
}

TEST_F(StoreScreen, APackIsOnTheDiskBeforeItShows) {
    // Must exist before the store is reopened: only files opened while it is registered go through
    // its methods.
    harness::FaultyDisk disk;
    game.reopenStore();
    open({{kDiamonds, 20}, {kStamina, 20}});
    buyGold();
    // Proves that the purchase went through; without it, an empty unsynced() could just mean that
    // nothing was written.
    EXPECT_EQ(changes().count(kGold), 1);
    EXPECT_THAT(disk.unsynced(), IsEmpty());
    buyStamina();
    EXPECT_EQ(changes().count(kStamina), 1);
    EXPECT_THAT(disk.unsynced(), IsEmpty());
}

TEST_F(StoreScreen, OneDiamondShortBuysNothing) {
    open({{kDiamonds, 9}});
    buyGold();
    EXPECT_EQ(game.toastText(), tip(2001));
    EXPECT_THAT(changes(), IsEmpty());
}

TEST_F(StoreScreen, APackIsCutAtTheCapAndRefusedOnceThere) {
    // Both balances are 1 below their cap, so of the 102 gold and 7 stamina only 1 each fits. The
    // full price is still due: 100 - 2 * 10 = 80 diamonds.
    open({{kDiamonds, 100}, {kGold, kMaxGold - 1}, {kStamina, kMaxStamina - 1}});
    buyGold();
    buyStamina();
    EXPECT_EQ(changes(), (Save{{kDiamonds, 80}, {kGold, kMaxGold}, {kStamina, kMaxStamina}}));

    buyGold();
    EXPECT_EQ(game.alertText(), tip(1805));
    answer(true);
    buyStamina();
    EXPECT_EQ(game.alertText(), tip(1806));
    answer(false);
    EXPECT_EQ(game.alertText(), "");
    // The changes() call above already took in the two purchases, so this covers the refused ones
    // alone.
    EXPECT_THAT(changes(), IsEmpty());
}

TEST_F(StoreScreen, ANoticeLeftByTheBackKeyIsGoneOnTheNextVisit) {
    open({{kGold, kMaxGold}});
    buyGold();
    ASSERT_EQ(game.alertText(), tip(1805));
    native::nativeBack();
    tapButton(TopLayout::kStaminaButtonTag);
    EXPECT_TRUE(game.shown<StoreLayer>());
    EXPECT_EQ(game.alertText(), "");
}

TEST_F(StoreScreen, TheTabFollowsASwipe) {
    open();
    EXPECT_TRUE(game.shown("jinbi_DI"));
    // A drag of 100 to the left is enough to turn from the gold page to the stamina page.
    game.drag({400, 500}, {300, 500});
    game.runFor(300ms);
    EXPECT_TRUE(game.shown("tili_DI"));
    EXPECT_FALSE(game.shown("jinbi_DI"));
    EXPECT_TRUE(game.shown<Button>(StoreLayer::kGoldTabTag)->isBright());
}

TEST_F(StoreScreen, OnAWideScreenShowsOnlyItsOwnPage) {
    std::string packs;
    for (int id = 0; id < 3; ++id) {
        // Ids 0 to 2 are gold packs and 3 to 5 stamina packs, so both pages have three rows.
        packs += pack(id, MyStoreRow::kGoldPack, 100) + pack(id + 3, MyStoreRow::kStaminaPack, 5);
    }
    stock(packs);
    game.framePixels = {1200, 1600};
    open();
    ZJPageView* pages = game.shown<StoreLayer>()->pageView;
    for (const int page : {0, 1}) {
        tapButton(page == 0 ? StoreLayer::kGoldTabTag : StoreLayer::kStaminaTabTag);
        game.runFor(1s);
        // As if the page lay alone on the screen, whole.
        Node* other = pages->getPageAtIndex(1 - page);
        // Taken with clipping on and the neighbour visible. The second capture has neither, so the
        // pixels differ if the neighbour shows through or if clipping cuts into the page itself.
        const Bitmap shown = game.capture();
        other->setVisible(false);
        pages->setClipsChildren(false);
        EXPECT_TRUE(game.capture().pixels == shown.pixels) << "page " << page;
        other->setVisible(true);
        pages->setClipsChildren(true);
    }
}

TEST_F(StoreScreen, ATabTappedDuringASnapShowsItsPage) {
    open();
    game.drag({400, 500}, {300, 500});
    // No time passes between the drag and this tap, so the page is still on its way to stamina
    // when gold is asked for. Offset 0 is the first page.
    tapButton(StoreLayer::kGoldTabTag);
    game.runFor(300ms);
    EXPECT_EQ(game.shown<StoreLayer>()->pageView->contentOffset().x, 0);
}

TEST_F(StoreScreen, APageListsItsFirstSixPacksByNumber) {
    // Goods equal the id, so the labels tell which packs are shown. Pack 0 is unlisted and pack 1
    // belongs to another store; 3 to 9 and 99 remain, given out of order, and the six lowest ids
    // are expected.
    std::string packs = pack(0, 1, 0, false) + pack(1, 3, 1) + pack(99, 1, 99);
    for (int id = 9; id >= 3; --id) packs += pack(id, 1, id);
    stock(packs);
    open();
    EXPECT_THAT(goldAmounts(), ElementsAre("3", "4", "5", "6", "7", "8"));
}

TEST_F(StoreScreen, WithoutAGroupOfGoodsThePagesAreEmpty) {
    game.overrideAsset("xml/exchange.xml", "<exchange/>");
    open();
    EXPECT_THAT(goldAmounts(), IsEmpty());
    tapButton(StoreLayer::kBackTag);
    EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::LevelMap);
}

TEST_F(StoreScreen, InALevelItClosesWhateverTheCurrentScreenIs) {
    game.useStage("7,15,1,-1;");
    game.launchIntoLevel(1);
    for (const CurrentLayerTag screen :
         {CurrentLayerTag::LevelStore, CurrentLayerTag::Results, CurrentLayerTag::Pause}) {
        hub()->openStore(STORELAYER_TYPE::Gold);
        ASSERT_TRUE(game.shown<StoreLayer>());
        // Changes the current screen while the store is open, so closing must not depend on the
        // screen it was opened from.
        hub()->enterScreen(screen);
        tapButton(StoreLayer::kCloseTag);
        EXPECT_FALSE(game.shown<StoreLayer>());
    }
}

TEST_F(StoreScreen, KeepsOneBlockerHoweverOftenItIsAskedFor) {
    launchOnMap();
    auto* store = StoreLayer::create();
    const auto blockers = [store] {
        return std::ranges::count_if(store->children(),
                                     [](Node* child) { return child->name() == "SWLLOWLAYER"; });
    };
    // Asking twice for the same state must neither add a second blocker nor fail when there is
    // none to remove.
    for (const bool on : {true, true, false, false}) {
        store->setSwllowLayer(on);
        EXPECT_EQ(blockers(), on ? 1 : 0);
    }
}

}  // namespace
