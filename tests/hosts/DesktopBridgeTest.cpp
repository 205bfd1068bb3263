/*
 * Plays the desktop host against the real game: a test makes a call as the game would, then lets
 * the bridge's answers through and looks at the layer or the saved values.
 */
#include "hosts/desktop/DesktopBridge.h"

#include "core/Screens.h"
#include "tests/support/Fixtures.h"

namespace {

/// The bridge answers into the real game.
class DesktopAnswers : public harness::GameTest {
protected:
    static engine::HostMethod method(const char* name) { return {"", name, ""}; }

    void answer() {
        // The game's host must report the new login state before the answers arrive, in case the
        // game asks for it while handling them.
        game.host.answers["isLogin"] = bridge.callInt(method("isLogin"));
        bridge.deliverAnswers();
    }

    DesktopBridge bridge;
};

TEST_F(DesktopAnswers, LoginAndLogoutSucceedButNotFromInsideTheCall) {
    game.launch();
    for (const char* login : {"loginFackBook", "loginGuest"}) {
        bridge.callVoid(method(login), {});
        EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::Title);
        answer();
        EXPECT_NE(hub()->getCurrentLayer(), CurrentLayerTag::Title);

        bridge.callVoid(method("logout"), {});
        answer();
        EXPECT_EQ(hub()->getCurrentLayer(), CurrentLayerTag::Title);
    }
}

TEST_F(DesktopAnswers, AnAdvertisementFinishesOnceAndThereIsNoSharePageOrGameCentre) {
    game.launch();
    bridge.callVoid(method("toAdActivity"), {2});
    answer();
    // Nothing may be left to deliver the second time, or the count would reach 2.
    answer();
    EXPECT_EQ(game.saved("todyFreeCount"), 1);

    EXPECT_FALSE(bridge.has(method("toShareActivity")));
    EXPECT_FALSE(bridge.has(method("toGameCenterActivity")));
    EXPECT_EQ(bridge.callInt(method("isShowGameCenter")), 0);
}

}  // namespace
