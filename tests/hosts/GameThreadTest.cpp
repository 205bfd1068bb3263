#include "hosts/android/GameThread.h"

#include <gmock/gmock.h>

#include <string>
#include <thread>
#include <vector>

using namespace testing;

namespace {

/// Notes which calls ran, and on which thread.
class Calls {
public:
    std::function<void()> note(std::string name) {
        return
            [this, name] { ran.push_back(name + (std::this_thread::get_id() == main ? "" : " elsewhere")); };
    }

    std::vector<std::string> ran;
    const std::thread::id main = std::this_thread::get_id();
};

template <class Body>
void onAnotherThread(const Body& body) {
    std::thread(body).join();
}

TEST(GameThread, HandsWhatOtherThreadsCallToTheOwnersNextFrameInOrder) {
    GameThread game;
    Calls calls;
    game.adopt();
    onAnotherThread([&] {
        EXPECT_FALSE(game.run(calls.note("touch")));
        EXPECT_FALSE(game.runHere(calls.note("draw")));
        EXPECT_FALSE(game.run(calls.note("back")));
    });
    EXPECT_THAT(calls.ran, IsEmpty());
    EXPECT_TRUE(game.run(calls.note("pause")));
    game.runWaiting();
    EXPECT_THAT(calls.ran, ElementsAre("pause", "touch", "back"));
}

TEST(GameThread, RunsEachCallAtOnceWhileNoThreadOwnsTheGame) {
    GameThread game;
    Calls calls;
    onAnotherThread([&] { EXPECT_TRUE(game.run(calls.note("before the start"))); });

    game.adopt();
    onAnotherThread([&] { game.run(calls.note("waits")); });
    game.release(calls.note("the end"));
    onAnotherThread([&] { EXPECT_TRUE(game.runHere(calls.note("after the end"))); });
    EXPECT_THAT(calls.ran,
                ElementsAre("before the start elsewhere", "waits", "the end", "after the end elsewhere"));
}

TEST(GameThread, LetsANewDrawingThreadTakeTheGameOver) {
    GameThread game;
    Calls calls;
    game.adopt();
    onAnotherThread([&] {
        game.adopt();
        game.run(calls.note("on the new thread"));
    });
    EXPECT_FALSE(game.runHere(calls.note("draw on the old thread")));
    EXPECT_THAT(calls.ran, ElementsAre("on the new thread elsewhere"));
}

}  // namespace
