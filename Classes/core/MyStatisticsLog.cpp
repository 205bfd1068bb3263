/*
 * Turns game events into analytics records of an event name and up to two fields, and passes them
 * to StatisticsLog. Counted events go through sendCounted, which raises a saved counter and sends
 * its new value. Purchases and advertisements skip the counter and go straight to send.
 */
#include "core/MyStatisticsLog.h"

#include <array>

#include "core/CommonFunc.h"
#include "core/MyGame.h"
#include "wbmTools/StatisticsLog.h"

namespace {

void send(const std::string& event, const std::string& first, const std::string& second = {}) {
    StatisticsLog::getInstance()->sendLogData(event, first, second);
}

// The new count is saved before it is returned, so the first use of a key that stood at 0 sends 1.
std::string nextCount(const std::string& key) {
    const int count = CommonFunc::getCountByName(key) + 1;
    CommonFunc::setCount(key, count);
    return std::to_string(count);
}

void sendCounted(const std::string& event) {
    send(event, nextCount(event));
}

void sendCounted(const std::string& event, const std::string& name) {
    // The counter belongs to the name alone, not to the pair. If the store and the game are both
    // opened with the same name, the two events advance one shared count.
    send(event, name, nextCount(name));
}

/// The server knows roles and pets alike by these names. The first of each is never bought.
std::string nameOfId(int id) {
    constexpr std::array kNames{"", "LuoBoTe", "KeLiAoNa", "TeLiTong", "SaiJi", "SunDaSheng"};
    // Id 2 gives the second entry, and an id outside 1 to 6 gives an empty name instead of reading
    // past the array. The order has to match the ids of the roles and the pets.
    return id >= 1 && id <= std::ssize(kNames) ? kNames[id - 1] : "";
}

}  // namespace

void MyStatisticsLog::sendBeginGameTime() {
    sendCounted("beginGame");
    send("currentDiamond", std::to_string(MyGame::getInstance()->getDiamonds()));
}

void MyStatisticsLog::sendFinishLaunchingTime() {
    sendCounted("finishLaunching");
}

void MyStatisticsLog::sendBackgroundLog() {
    sendCounted("backGround");
}

void MyStatisticsLog::sendForegroundLog() {
    sendCounted("foreGround");
}

void MyStatisticsLog::sendOverGameTime() {
    sendCounted("overGame");
}

void MyStatisticsLog::sendGoFuhuoCount() {
    sendCounted("openFuhuo");
}

void MyStatisticsLog::sendBuyFuhuoCount() {
    sendCounted("BuyFuhuo");
}

void MyStatisticsLog::sendLevelChangeLog() {
    // Sent by openBestLevel, so it counts new best levels and not every change of level.
    sendCounted("level");
}

void MyStatisticsLog::sendBeginPropClickCount(const std::string& name) {
    sendCounted("clickBeginProp", name);
}

void MyStatisticsLog::sendBeginPropBuyCount(const std::string& name) {
    sendCounted("buyBeginProp", name);
}

void MyStatisticsLog::sendGoStoreCount(const std::string& name) {
    sendCounted("openStore", name);
}

void MyStatisticsLog::sendGoGameCount(const std::string& name) {
    sendCounted("openGame", name);
}

void MyStatisticsLog::sendGoSelectRoleCount(const std::string& name) {
    sendCounted("openSelectRoleOrPet", name);
}

void MyStatisticsLog::sendBuyRoleCount(int id) {
    send("BuyRole", nameOfId(id));
}

void MyStatisticsLog::sendBuyPetCount(int id) {
    send("BuyPet", nameOfId(id));
}

void MyStatisticsLog::sendWatchAD(int type) {
    // Sent when the game asks for an advertisement, whereas sendClickAD is sent once the host says
    // that it has finished.
    send("watchAD", std::to_string(type), m_payPlace);
}

void MyStatisticsLog::sendClickAD(int type) {
    send("clickAD", std::to_string(type), m_payPlace);
}
