#pragma once

#include <memory>
#include <vector>

/// A pack in the store, or the daily gift.
struct ExchangeInfo {
    int storeID = 0;  ///< Its page: 0 diamonds, 1 gold, 2 stamina, 3 free offers.
    int exangeID = 0;
    int exchangeType = 0;  ///< A pack's look; the daily gift's stamina.
    int Goods = 0;
    int addGoods = 0;  ///< A bonus on top of the goods.
    int presentPrices = 0;
    int Prices = 0;  ///< A second price, which is only shown.
    bool showInStore = false;
};

/// A group of goods.
struct StoreInfo {
    std::vector<ExchangeInfo> rows;

    /// The first row with this id, or null.
    const ExchangeInfo* getExchangeInfoFromID(int id) const;
};

/// The goods of xml/exchange.xml, loaded on first use.
class ExchangeDict {
public:
    static ExchangeDict* getInstance();
    ExchangeDict();

    /// By its place in the file, from 0. Null beyond the last.
    const StoreInfo* getStoreInfo(int index) const;

private:
    static std::unique_ptr<ExchangeDict> m_dict;
    std::vector<StoreInfo> groups_;
};
