/*
 * Reads the store's goods into groups of rows, both kept in file order. The constructor appends
 * one group for each "store" element, so the order in the file decides the index that getStoreInfo
 * expects.
 */
#include "core/ExchangeDict.h"

#include "core/Singletons.h"
#include "core/TableFile.h"

namespace {

StoreInfo readGroup(const table::Row& element) {
    StoreInfo group;
    table::forEachChild(element, "data", [&group](const table::Row& row) {
        group.rows.push_back({
            .storeID = row.number("storeID"),
            .exangeID = row.number("exangeID"),
            .exchangeType = row.number("exchangeType"),
            .Goods = row.number("Goods"),
            .addGoods = row.number("addGoods"),
            .presentPrices = row.number("presentPrices", table::kPrice),
            .Prices = row.number("Prices"),
            .showInStore = row.flag("showInStore"),
        });
    });
    // A group without "data" children is kept as an empty one, so the groups after it keep their
    // index.
    return group;
}

}  // namespace

const ExchangeInfo* StoreInfo::getExchangeInfoFromID(int id) const {
    // Searches the rows in order, as ids are not required to be unique.
    return table::findFirst(rows, &ExchangeInfo::exangeID, id);
}

std::unique_ptr<ExchangeDict> ExchangeDict::m_dict;

ExchangeDict* ExchangeDict::getInstance() {
    return singletons::lazily(m_dict);
}

ExchangeDict::ExchangeDict() {
    table::forEachInFile("xml/exchange.xml", "store",
                         [this](const table::Row& element) { groups_.push_back(readGroup(element)); });
}

const StoreInfo* ExchangeDict::getStoreInfo(int index) const {
    return table::at(groups_, index);
}
