/*
 * Sends POST requests from an HttpClient to small servers on this machine and checks what comes
 * back. The callback that post hands over appends to responses, and receive keeps calling
 * deliverResponses until the expected number is there. Servers that hold their answers show that
 * requests do not wait for one another and that the client can be destroyed while one is open.
 */
#include "engine/io/Http.h"

#include <gmock/gmock.h>

#include "tests/support/LoopbackServer.h"
#include "tests/support/RealTime.h"

using namespace engine;
using harness::LoopbackServer;
using testing::ElementsAre;

namespace {

class Http : public testing::Test {
protected:
    void post(const std::string& url, const std::string& tag = "POST") {
        client->post(
            {url, "a=1&b=2,;", tag, [this](const HttpResponse& each) { responses.push_back(each); }});
    }

    // Counts all responses since the test began, so a second call passes the new total.
    // Overshooting the count fails as well.
    bool receive(std::size_t count) {
        return harness::eventually([&] {
            client->deliverResponses();
            return responses.size() == count;
        });
    }

    std::vector<HttpResponse> responses;
    // Declared after responses, so it is destroyed first and its callbacks never outlive the
    // vector they write to.
    std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>();
};

TEST_F(Http, PostsTheBodyAndDeliversAnyAnswer) {
    const std::string binary("\0\0\1\0", 4);
    LoopbackServer server(500, binary);
    post(server.url());

    ASSERT_TRUE(receive(1));
    EXPECT_THAT(server.requests(), ElementsAre("a=1&b=2,;"));
    EXPECT_THAT(responses[0], testing::FieldsAre("POST", true, 500, "", binary));
}

TEST_F(Http, FailsOnADeadServerAndOnOtherProtocols) {
    // The temporary server is gone at the end of this statement; only its URL lives on.
    const std::string deadServer = LoopbackServer().url();
    post(deadServer);
    post("file://" ASSET_FOLDER "/pictures.json");
    post("");

    ASSERT_TRUE(receive(3));
    for (const HttpResponse& response : responses) {
        EXPECT_FALSE(response.succeeded);
        EXPECT_NE(response.error, "");
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(Http, ASlowServerHoldsUpNoOtherRequest) {
    LoopbackServer slow;
    LoopbackServer quick;
    slow.holdAnswers(true);
    post(slow.url(), "slow");
    post(quick.url(), "quick");

    ASSERT_TRUE(receive(1));
    EXPECT_EQ(responses[0].tag, "quick");
    slow.holdAnswers(false);
    ASSERT_TRUE(receive(2));
    EXPECT_EQ(responses[1].status, 200);
}

TEST_F(Http, EndsWithoutTheAnswerOfAServerThatHangs) {
    LoopbackServer server;
    server.holdAnswers(true);
    post(server.url());
    // The request must have reached the server before the client is destroyed, or nothing would be
    // hanging.
    ASSERT_EQ(server.requests(1).size(), 1u);

    client.reset();
    EXPECT_THAT(responses, testing::IsEmpty());
}

}  // namespace
