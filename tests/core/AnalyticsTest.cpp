/*
 * Runs the event log against a small HTTP server on the same machine and compares the raw request
 * bodies. A fixed clock keeps the time and the signature constant, so one helper can build the
 * expected body from an event's fields. The server has to be connected before events are sent if
 * they are to arrive. For replies, the tests step the game until the status is logged and then
 * search the lines added since.
 */
#include "core/MyStatisticsLog.h"
#include "core/NativeEntry.h"
#include "engine/base/Clock.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RealTime.h"

using harness::LoopbackServer;
using namespace std::string_literals;

namespace {

/// The MD5 of "secret1700000000".
const std::string kSignature = "e37729af62f40f134311cffbc230178e";

class Analytics : public harness::GameTest {
protected:
    void SetUp() override {
        engine::setVerboseLog(true);
        // The clock is in milliseconds. The 999 at the end shows that the seconds are cut off and
        // not rounded: the bodies carry 1700000000, not 1700000001.
        engine::setWallClock([] { return 1'700'000'000'999; });
    }

    static void connect(const LoopbackServer& server) {
        native::nativeInit(server.url(), "&app=a b", "secret");
    }

    // The signature is the same for all events, since it covers the secret and the time but not
    // the fields. The space in the extra parameters has to arrive as it is.
    static std::string bodyOf(const std::string& fields) {
        return "verifyKey=" + kSignature + "&action=1700000000," + fields + ";&cached=false&app=a b";
    }

    /// Whether the reply to one event is logged with this line.
    bool replyLogs(const LoopbackServer& server, const std::string& line) {
        // Remembers where the log ends now, so that lines from an earlier reply cannot satisfy the
        // search.
        const std::size_t first = game.log().size();
        const auto logged = [&](const std::string& part) {
            return std::any_of(game.log().begin() + first, game.log().end(),
                               [&](const std::string& entry) { return entry.find(part) != entry.npos; });
        };
        connect(server);
        MyStatisticsLog::sendFinishLaunchingTime();
        // Each poll steps the game once before it looks. Waiting for the status line first gives
        // meaning to a missing line: the reply has been handled by then.
        EXPECT_TRUE(harness::eventually([&] { return game.step(), logged("Http status code:"); }));
        return logged(line);
    }
};

TEST_F(Analytics, PostsEachEventSignedAndUnencoded) {
    LoopbackServer server;
    connect(server);
    // The stored count of 4 is raised before it is posted, so the first event carries 5.
    game.launch({{"beginGame", 4}, {"MyGameDiamonds", 35}});
    game.runtime().enterBackground();
    game.runtime().enterForeground();
    // Counts are kept for each page: the first page is posted with 1 and later with 2, although
    // another came in between. Its ampersand and equals sign must not be encoded.
    for (const char* page : {"a&b=c", "GoTilisStore", "a&b=c"}) MyStatisticsLog::sendGoStoreCount(page);
    MyStatisticsLog::sendGoFuhuoCount();
    MyStatisticsLog::sendBuyFuhuoCount();
    MyStatisticsLog::sendBeginPropClickCount("clickjinbi");
    MyStatisticsLog::sendBeginPropBuyCount("BuyFuHuo");
    MyStatisticsLog::sendGoGameCount("MaoXianGame");
    MyStatisticsLog::sendGoSelectRoleCount("GoSelectPet");
    // Role 1 is posted with an empty name, pet 6 with one.
    MyStatisticsLog::sendBuyRoleCount(1);
    MyStatisticsLog::sendBuyPetCount(6);
    MyStatisticsLog::sendWatchAD(3);
    native::clickAD(3);
    native::nativeExit();

    std::vector<std::string> expected;
    for (const char* fields :
         {"beginGame,5,", "currentDiamond,35,", "backGround,1,", "foreGround,1,", "openStore,a&b=c,1",
          "openStore,GoTilisStore,1", "openStore,a&b=c,2", "openFuhuo,1,", "BuyFuhuo,1,",
          "clickBeginProp,clickjinbi,1", "buyBeginProp,BuyFuHuo,1", "openGame,MaoXianGame,1",
          "openSelectRoleOrPet,GoSelectPet,1", "BuyRole,,", "BuyPet,SunDaSheng,", "watchAD,3,", "clickAD,3,",
          "overGame,1,"}) {
        expected.push_back(bodyOf(fields));
    }
    // Requests may arrive in another order than they were sent, so the order is left open.
    EXPECT_THAT(server.requests(expected.size()), testing::UnorderedElementsAreArray(expected));
    EXPECT_TRUE(game.logged("log post: verifyKey=***&action=1700000000,beginGame,5,;"));
    // The log shows asterisks in place of the signature, and neither it nor the secret may turn up
    // in another line.
    EXPECT_FALSE(game.logged(kSignature));
    EXPECT_FALSE(game.logged("secret"));
}

TEST_F(Analytics, KeepsTheEndpointWhenTheGameIsLaunchedAgainInTheSameProcess) {
    LoopbackServer server;
    connect(server);
    // There is no second connect, and the counts carry on from 1 to 2 across the launches.
    for (int launch = 0; launch < 2; ++launch) {
        game.launch({{"MyGameDiamonds", 35}});
        native::nativeExit();
    }
    std::vector<std::string> expected;
    for (const char* fields : {"beginGame,1,", "currentDiamond,35,", "overGame,1,", "beginGame,2,",
                               "currentDiamond,35,", "overGame,2,"}) {
        expected.push_back(bodyOf(fields));
    }
    EXPECT_THAT(server.requests(expected.size()), testing::UnorderedElementsAreArray(expected));
}

TEST_F(Analytics, DropsButCountsEventsUntilTheHostHasSetItUp) {
    game.launch();
    // This event is not posted but still counted, which is why the first one to reach the server
    // below carries 2.
    MyStatisticsLog::sendLevelChangeLog();
    EXPECT_FALSE(game.logged("log post"));

    LoopbackServer server;
    connect(server);
    MyStatisticsLog::sendLevelChangeLog();
    EXPECT_THAT(server.requests(1), testing::ElementsAre(bodyOf("level,2,")));
}

TEST_F(Analytics, LogsRepliesThatAreNotAnAcceptance) {
    const std::string refused = "Assert failed: error rtn value";
    game.launch();
    // Four zero bytes at the start mean acceptance, whatever follows. The s suffix keeps the
    // zeros; as a plain C string the body would be empty. Both failure lines contain "failed", so
    // this search rules out either.
    EXPECT_FALSE(replyLogs(LoopbackServer(200, "\0\0\0\0more"s), "failed"));
    // A byte other than zero among the four is a refusal, and so is a reply of three bytes.
    EXPECT_TRUE(replyLogs(LoopbackServer(200, "\0\0\1\0"s), refused));
    EXPECT_TRUE(replyLogs(LoopbackServer(200, "\0\0\0"s), refused));
    EXPECT_TRUE(replyLogs(LoopbackServer(500), "response failed"));
}

}  // namespace
