/*
 * Exercises the shared helpers for text, dates, files, touch blocking and blurring on a bare
 * engine stage, without launching the game. The clock, the taps and the captured frames come from
 * the stage, so the results do not depend on real time.
 */
#include "core/CommonFunc.h"

#include <fstream>

#include "core/MyGame.h"
#include "tests/support/Fixtures.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Helpers = harness::EngineTest;

TEST_F(Helpers, SplittingKeepsEmptyPiecesAndAppends) {
    // The list is not cleared between calls. The three texts add three, three and one pieces; an
    // empty text still gives one empty piece.
    std::vector<std::string> pieces;
    for (const char* text : {"a;b;", "c;;d", ""}) CommonFunc::split(pieces, text, ";");
    EXPECT_THAT(pieces, ElementsAre("a", "b", "", "c", "", "d", ""));

    // Numbers follow other rules than text: a trailing separator and an empty text add nothing, an
    // empty piece or a letter becomes 0, and a value too large stops at the highest int.
    std::vector<int> numbers;
    for (const char* text : {"1,,-3,", "", "x,99999999999"}) {
        CommonFunc::parseStringToIntArray(numbers, text, ',');
    }
    EXPECT_THAT(numbers, ElementsAre(1, 0, -3, 0, 2147483647));

    EXPECT_TRUE(CommonFunc::stringEqual("sugar", "sugary", 5));
    EXPECT_FALSE(CommonFunc::stringEqual("sugar", "sugary", 9));
}

TEST_F(Helpers, WideTextBecomesUtf8) {
    // The characters take one, two, three and four bytes in turn. The last value lies beyond the
    // end of Unicode and becomes a question mark.
    EXPECT_EQ(MyGame::WStrToUTF8({L'a', 0xE9, 0x4E2D, 0x1F36C, 0x110000}),
              "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x8D\xAC?");
}

TEST_F(Helpers, DatesAndTimesArePackedLocally) {
    // 32702 seconds are 9 hours, 5 minutes and 2 seconds, packed as 90502. Fifteen hours later it
    // is past midnight, so the day, month and year all roll over.
    stage.setClock(20151231, 32702);
    EXPECT_EQ(CommonFunc::getCurrentDay(), 20151231);
    EXPECT_EQ(CommonFunc::getCurrentSec(), 32702);
    EXPECT_EQ(CommonFunc::getCurrentTime(), 90502);
    stage.shiftClock(15h);
    EXPECT_EQ(CommonFunc::getCurrentDay(), 20160101);
}

TEST_F(Helpers, FilesAreWrittenOnlyInsideTheWritableFolder) {
    EXPECT_FALSE(CommonFunc::writeToNativePlace("no", "../note.txt"));
    ASSERT_TRUE(CommonFunc::writeToNativePlace("yes", "note.txt"));
    std::string content;
    std::ifstream(stage.scratchFolder() + "/note.txt") >> content;
    EXPECT_EQ(content, "yes");
}

TEST_F(Helpers, BlockersKeepTouchesAwayForATimeOrUntilRemoved) {
    int taps = 0;
    Button* button = scene->addChild(Button::create("kit/roundGreen.png"));
    button->setPosition({100, 100});
    onTap(button, [&taps] { ++taps; });

    // With a duration the blocker goes by itself: the first tap is lost, the one after half a
    // second counts.
    CommonFunc::addSwllowLayer(scene, 9, 0.5f);
    stage.tap(button);
    stage.runFor(0.5s);
    stage.tap(button);
    EXPECT_EQ(taps, 1);

    // With a tag it stays, however long the wait, and removing another tag leaves it in place. The
    // tap after the right removal is the second to count.
    CommonFunc::addSwllowLayer(9, scene, 77);
    stage.runFor(5s);
    CommonFunc::removeSwllowLayer(scene, 78);
    stage.tap(button);
    CommonFunc::removeSwllowLayer(scene, 77);
    stage.tap(button);
    EXPECT_EQ(taps, 2);
}

/// The sum of red, green and blue of the brightest pixel.
int brightest(const Bitmap& frame) {
    int most = 0;
    // Pixels take four bytes, and the fourth is left out of the sum, so the result is at most 3 *
    // 255 = 765.
    for (std::size_t i = 0; i + 2 < frame.pixels.size(); i += 4)
        most = std::max(most, frame.pixels[i] + frame.pixels[i + 1] + frame.pixels[i + 2]);
    return most;
}

TEST_F(Helpers, BlurSmearsAPictureUntilItIsTakenOff) {
    Sprite* star = scene->addChild(Sprite::create("kit/star.png"));
    star->setPosition({240, 400});
    const Bitmap sharp = stage.capture();
    CommonFunc::addGray(star);
    // The blur reaches across nearly the whole star, so that its brightest spot keeps about half its light.
    // One half as wide leaves it clearly brighter, one twice as wide clearly darker.
    EXPECT_NEAR(static_cast<float>(brightest(stage.capture())) / static_cast<float>(brightest(sharp)), 0.5f,
                0.07f);
    CommonFunc::removeGray(star);
    // Taking the blur off must bring back the first frame exactly, not merely one that looks like
    // it.
    EXPECT_TRUE(stage.capture().pixels == sharp.pixels);
}

}  // namespace
