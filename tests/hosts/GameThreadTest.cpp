/*
 * Checks which thread runs a call handed to the game, and when. A thread becomes the owner with
 * `adopt`; `run` then keeps other threads' calls for it, while `runHere` turns them away. The
 * return value tells whether the call ran at once, and `Calls` records the order and the thread.
 */
#include "hosts/android/GameThread.h"

#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace testing;
using namespace std::chrono_literals;

namespace {

/// Notes which calls ran, and on which thread. A call may take its time.
class Calls {
public:
    std::function<void()> note(std::string name, std::chrono::milliseconds time = {}) {
        return [this, name, time] {
            // The pause comes before the note, so if two calls overlapped, the slow one would be
            // noted last and the order would give it away.
            std::this_thread::sleep_for(time);
            ran.push_back(name + (std::this_thread::get_id() == main ? "" : " elsewhere"));
        };
    }

    // Has no lock of its own: it relies on the calls never overlapping and on threads being joined
    // before it is read.
    std::vector<std::string> ran;
    const std::thread::id main = std::this_thread::get_id();
};

template <class Body>
void onAnotherThread(const Body& body) {
    // Joining at once means the body has finished before the test goes on.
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
    // The owner's own call does not queue behind the waiting ones, so "pause" overtakes "touch".
    // "draw" never appears, as a refused `runHere` is dropped.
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
    // Calls still waiting run first, on the owner's thread, and then the closing one. From here on
    // the game has no owner, and any thread runs its calls itself.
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

// A restarted activity may start the game on its new thread while the old one is drawing a frame.
TEST(GameThread, HandsTheGameOverOnceTheOldOwnersCallHasReturned) {
    GameThread game;
    Calls calls;
    game.adopt();
    std::thread next;
    game.runHere([&] {
        next = std::thread([&] { EXPECT_TRUE(game.adopt(calls.note("the new owner's start"))); });
        calls.note("the old owner's frame", 100ms)();
    });
    // Must stay outside the frame above: the new thread waits for that frame to return, so joining
    // it in there would never end.
    next.join();
    EXPECT_FALSE(game.runHere(calls.note("the old owner's next frame")));
    EXPECT_THAT(calls.ran, ElementsAre("the old owner's frame", "the new owner's start elsewhere"));
}

TEST(GameThread, RunsOneCallAtATimeWhileNoThreadOwnsTheGame) {
    GameThread game;
    Calls calls;
    std::thread other([&] { game.run(calls.note("first", 100ms)); });
    // Gives the other thread time to get into its call, which lasts long enough for "second" to
    // have to wait.
    std::this_thread::sleep_for(20ms);
    game.run(calls.note("second"));
    other.join();
    EXPECT_THAT(calls.ran, ElementsAre("first elsewhere", "second"));
}

// The owner may start the game again from inside its own call, and end it while a new owner waits.
TEST(GameThread, AHandOverOutlastsWhatTheOldOwnerDoesMeanwhile) {
    GameThread game;
    Calls calls;
    game.adopt();
    std::thread next;
    game.runHere([&] {
        EXPECT_TRUE(game.adopt(calls.note("started again")));
        next = std::thread([&] { EXPECT_TRUE(game.adopt(calls.note("the new owner's start"))); });
        std::this_thread::sleep_for(50ms);
        // Ends the game for the old owner only. The waiting thread still takes over, so the main
        // thread's later `runHere` is refused.
        game.release(calls.note("the end"));
    });
    next.join();
    EXPECT_FALSE(game.runHere(calls.note("after the end")));
    EXPECT_THAT(calls.ran, ElementsAre("started again", "the end", "the new owner's start elsewhere"));
}

}  // namespace
