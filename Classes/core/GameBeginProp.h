#pragma once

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

    Stock huoqiu{"huoqiu"};      ///< Fire ball.
    Stock defen{"defen"};        ///< Score bonus.
    Stock gaofen{"gaofen"};      ///< Higher score bonus.
    Stock jinbi{"jinbi"};        ///< Gold bonus.
    Stock fuhuo{"fuhuo"};        ///< Revive.
    Stock jiachang{"jiachang"};  ///< Long paddle.
    Stock zidan{"zidanBegin"};   ///< Bullets.
    Stock jiguang{"jiguang"};    ///< Laser.
};
