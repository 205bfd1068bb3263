#pragma once

#include "core/CommonFunc.h"

/// The boosts that the player holds for coming levels. An add may be negative; it saves the stock, which
/// never falls below 0. The hub owns it.
class GameBeginProp {
public:
    void loadData();

    int getHuoQiu() const { return huoqiu.count; }
    int getDeFen() const { return defen.count; }
    int getGaoFen() const { return gaofen.count; }
    int getJinBi() const { return jinbi.count; }
    int getFuhuo() const { return fuhuo.count; }
    int getJiachang() const { return jiachang.count; }
    int getZiDan() const { return zidan.count; }
    int getJiGuang() const { return jiguang.count; }

    void addHuoQiu(int amount) { huoqiu.add(amount); }
    void addDeFen(int amount) { defen.add(amount); }
    void addGaoFen(int amount) { gaofen.add(amount); }
    void addJinBi(int amount) { jinbi.add(amount); }
    void addFuhuo(int amount) { fuhuo.add(amount); }
    void addjiachang(int amount) { jiachang.add(amount); }
    void addZiDan(int amount) { zidan.add(amount); }
    void addJiGuang(int amount) { jiguang.add(amount); }

private:
    struct Stock {
        const char* key;
        int count = 0;

        void add(int amount);
    };

    Stock huoqiu{CommonFunc::beginPropKeys.huoqiu};      ///< Fire ball.
    Stock defen{CommonFunc::beginPropKeys.defen};        ///< Score bonus.
    Stock gaofen{CommonFunc::beginPropKeys.gaofen};      ///< Higher score bonus.
    Stock jinbi{CommonFunc::beginPropKeys.jinbi};        ///< Gold bonus.
    Stock fuhuo{CommonFunc::beginPropKeys.fuhuo};        ///< Revive.
    Stock jiachang{CommonFunc::beginPropKeys.jiachang};  ///< Long paddle.
    Stock zidan{CommonFunc::beginPropKeys.zidan};        ///< Bullets.
    Stock jiguang{CommonFunc::beginPropKeys.jiguang};    ///< Laser.
};
