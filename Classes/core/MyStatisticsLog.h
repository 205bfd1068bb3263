#pragma once

#include <string>

/// The catalogue of analytics events. Their counts are saved, and advance even while nothing is sent.
class MyStatisticsLog {
public:
    MyStatisticsLog() = delete;

    // Counted under the event's name.
    /// Also reports the player's diamonds.
    static void sendBeginGameTime();
    static void sendFinishLaunchingTime();
    static void sendBackgroundLog();
    static void sendForegroundLog();
    static void sendOverGameTime();
    static void sendGoFuhuoCount();
    static void sendBuyFuhuoCount();
    static void sendLevelChangeLog();

    // Counted under the name that is given.
    static void sendBeginPropClickCount(const std::string& name);
    static void sendBeginPropBuyCount(const std::string& name);
    static void sendGoStoreCount(const std::string& name);
    static void sendGoGameCount(const std::string& name);
    static void sendGoSelectRoleCount(const std::string& name);

    // Not counted.
    static void sendBuyRoleCount(int id);
    static void sendBuyPetCount(int id);
    static void sendWatchAD(int type);
    static void sendClickAD(int type);

private:
    /// The last field of the advertisement events. The server expects it; the game has nothing to say.
    static constexpr const char* m_payPlace = "";
};
