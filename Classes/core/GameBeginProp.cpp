/*
 * Holds the boost counts in memory and writes each change through to the save.
 */
#include "core/GameBeginProp.h"

#include <algorithm>

#include "core/CommonFunc.h"

// Has to run before any add, which would otherwise count from 0 and overwrite the saved stock.
void GameBeginProp::loadData() {
    for (Stock* stock : {&huoqiu, &defen, &gaofen, &jinbi, &fuhuo, &jiachang, &zidan, &jiguang}) {
        stock->count = CommonFunc::loadBeginProp(stock->key);
    }
}

void GameBeginProp::Stock::add(int amount) {
    count = std::max(count + amount, 0);
    CommonFunc::saveBeginProp(key, count);
}
