/*
 * Keeps the player's gold, diamonds and stamina in range, saves a balance as soon as it changes,
 * and refills stamina by the clock. huifuTili is the tick, and one call counts as one second. When
 * a resync is wanted it first runs initTili, which uses the saved day, second and countdown to
 * work out what the time away has earned, and then it counts on towards the next point.
 */
#include <algorithm>
#include <cstdint>

#include "core/CommonFunc.h"
#include "core/MyGame.h"

namespace {

/// While the game is away, every point after the one under way takes this long.
constexpr int kOfflineStaminaSeconds = 600;

// The sum is made in 64 bits, so a huge delta cannot overflow. A balance of 50 with a delta of -80
// gives 0, and the caller is not told of the shortfall.
int clampedSum(int balance, int delta, int cap) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{balance} + delta, 0, cap));
}

}  // namespace

void MyGame::changePlayerGold(int delta, bool withSound) {
    if (delta > 0 && withSound) playEffect();
    gold = clampedSum(gold, delta, kMaxGold);
    CommonFunc::saveCurrentGold(gold);
}

void MyGame::changePlayerDiamond(int delta, bool withSound) {
    if (delta > 0 && withSound) playEffect();
    diamonds = clampedSum(diamonds, delta, kMaxDiamonds);
    CommonFunc::saveCurrentDiamond(diamonds);
}

void MyGame::changePlayerTili(int delta, bool withSound) {
    if (delta > 0 && withSound) playEffect();
    stamina = clampedSum(stamina, delta, kMaxStamina);
    CommonFunc::saveTili(stamina);
}

void MyGame::saveData() {
    CommonFunc::saveCurrentGold(gold);
    CommonFunc::saveCurrentDiamond(diamonds);
}

void MyGame::initGoldDiamonds() {
    // Despite the name of the call, true means that an earlier start was recorded. A first start
    // leaves both fields at the values they already have.
    const bool startedBefore = CommonFunc::isFirstGame();
    if (!startedBefore) {
        CommonFunc::saveFirstGameTrue();
        return;
    }
    diamonds = CommonFunc::loadCurrentDiamond();
    gold = CommonFunc::loadCurrentGold();
    saveData();
}

void MyGame::huifuTili() {
    if (staminaResync) {
        initTili();
        // Saved even when it is full, or the next catch-up would start from the old value again.
        CommonFunc::saveTili(stamina);
        staminaResync = false;
    }
    if (getShownStamina() >= kFullStamina) {
        staminaCountdown = kStaminaSeconds;
        saveTiliTime(staminaCountdown);
        return;
    }
    if (--staminaCountdown <= 0) {
        ++stamina;
        staminaCountdown = kStaminaSeconds;
    }
    // The time and the countdown must come from the same tick, because catchUpStamina subtracts
    // the saved countdown from the time since that tick.
    saveCurrentTime();
    saveTiliTime(staminaCountdown);
    CommonFunc::saveTili(stamina);
}

void MyGame::initTili() {
    stamina = CommonFunc::getTili();
    if (stamina >= kFullStamina) return;

    const int lastDay = getDayLastDay();
    const int today = CommonFunc::getCurrentDay();
    if (lastDay == 0) {
        stamina = kFirstStartStamina;
    } else if (today > lastDay) {
        // A later day refills everything, even two minutes across midnight. A day before the saved
        // one, as after the clock was put back, adds nothing.
        stamina = kFullStamina;
    } else if (today == lastDay) {
        catchUpStamina(CommonFunc::getCurrentSec() - getDayLastSec());
    }
}

void MyGame::catchUpStamina(int secondsAway) {
    const int overdue = secondsAway - getTiliTime();
    if (overdue > 0) {
        // 1300 seconds overdue give 1 + 1300 / 600 = 3 points, and the remaining 100 seconds are
        // taken off the next countdown.
        stamina = std::min(stamina + 1 + overdue / kOfflineStaminaSeconds, kFullStamina);
        // This may be 0 or less, which gives one more point on the same tick.
        staminaCountdown = kStaminaSeconds - overdue % kOfflineStaminaSeconds;
    } else if (overdue < 0) {
        staminaCountdown = -overdue % kOfflineStaminaSeconds;
    }
}

void MyGame::saveCurrentTime() {
    CommonFunc::saveStaminaTickDay(CommonFunc::getCurrentDay());
    CommonFunc::saveStaminaTickSecond(CommonFunc::getCurrentSec());
}

int MyGame::getDayLastDay() const {
    return CommonFunc::loadStaminaTickDay();
}

int MyGame::getDayLastSec() const {
    return CommonFunc::loadStaminaTickSecond();
}

void MyGame::saveTiliTime(int seconds) {
    CommonFunc::saveStaminaCountdown(seconds);
}

int MyGame::getTiliTime() const {
    return CommonFunc::loadStaminaCountdown();
}
