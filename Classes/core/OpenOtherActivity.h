#pragma once

/// The kinds of advertisement, as the host numbers them.
enum AdType { kAdFreeRow = 1, kAdInterstitial = 2, kAdChest = 3, kAdDailyGift = 4 };

/// What the game asks of its host. A call that the host lacks is skipped; its answers arrive later,
/// through NativeEntry.h.
class OpenOtherActivity {
public:
    OpenOtherActivity() = delete;

    /// Set the hub's pending reward first.
    static void toAdActivity(int type);
    /// Every third results screen brings an interstitial.
    static void addResultCount();
    static void toShareActivity();
    static void toGameCenterActivity();
    /// The handler of every game-centre button.
    static void toGameCenterBtn() { toGameCenterActivity(); }
    static void loginFaceBook();
    static void loginGuest();
    static void logoutGame();

    /// Each sets the flag when the host says yes or no, and leaves it alone otherwise.
    static void askShowGameCenter(bool& flag);
    static void askLoggedIn(bool& flag);
};
