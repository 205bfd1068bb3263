#pragma once

#include <array>

#include "core/MyGame.h"
#include "tools/playtest/Bot.h"
#include "tools/playtest/Sights.h"

namespace playtest {

/// What happened in one chapter, and what the player had at its end.
struct Ledger {
    int minutes = 0, attempts = 0, rescues = 0;
    int goldEarned = 0, goldSpent = 0, diamondsEarned = 0, diamondsSpent = 0;
    int gifts = 0, chests = 0, chestsLeft = 0, spins = 0, levelUps = 0, goldPacks = 0, energyPacks = 0,
        waits = 0;
    int stars = 0, heroes = 0, pets = 0;
};
constexpr int kChapterCount = 3;
using Ledgers = std::array<Ledger, kChapterCount>;

/// What the player held on first coming to a level, and how often they started it.
struct Arrival {
    int diamonds = 0, gold = 0, attempts = 0;
};
struct Travels {
    Ledgers chapters;
    std::array<Arrival, kLevelCount> levels;
};

/// An ordinary player who goes through the whole game by touch, a sitting a day. They follow the tutorial,
/// take what is free, spend what they earn, and never go back to a level for more stars.
class Traveller {
public:
    explicit Traveller(std::int64_t seed);

    /// Nothing if the last level is not reached and won; `fault` says why.
    std::optional<Travels> travel();
    std::string fault() const;

private:
    // The days and the levels.
    void startSitting();
    bool attemptLevel();
    void followTutorial();
    bool playToTheEnd();
    bool buyRescue(bool isFirstDefeat);
    void returnToMap();
    void closeChapter();

    // Between levels (TravellerErrands.cpp).
    void runErrands();
    void takeGift();
    void openChests();
    void buyCard(Shortcut list, int id);
    void levelUpHero();
    void spinWheel();
    void getEnergy();
    bool buySmallestPack(int buttonTag);
    void watchAdvertisement(int type);
    void showCard(Shortcut list, int id);
    void scrollMapTo(const engine::Node* node);
    /// Those on the map that is showing, and still shut.
    std::vector<engine::Node*> shutChests();

    /// Taps the button, and leaves time for what it opens.
    void tapButton(int tag);
    void expect(const std::string& what, const std::function<bool()>& condition);
    /// Enters what the balances have done since the last call.
    void countMoney();
    Ledger& ledger() { return travels_.chapters[chapter_ - 1]; }
    Arrival& arrival() { return travels_.levels[level_ - 1]; }

    harness::Game game_;
    engine::Random random_;
    Bot bot_;
    Travels travels_;
    int level_ = 1;
    int chapter_ = 1;
    int attemptsLeftToday_ = 0;
    bool hasJustWon_ = false;
    int gold_ = 0;
    int diamonds_ = 0;
    double secondsPlayed_ = 0;
    std::string fault_;
};

}  // namespace playtest
