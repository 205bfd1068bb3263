/*
 * Checks how text is measured and painted by searching the bitmaps for the exact colours of
 * letters and outlines. Sizes from measure are in units, and paint multiplies them by its scale.
 * Blended edge pixels match neither colour, hence the small tolerances.
 */
#include "tests/engine/Pixels.h"
#include "tests/support/Fixtures.h"

using namespace engine;

namespace {

using Typesetting = harness::EngineTest;

/// The box around the pixels of this colour, from the top left.
Rect boxOf(const Bitmap& bitmap, Color color, int fromRow = 0) {
    std::optional<Rect> box;
    for (int y = fromRow; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Rect pixel{static_cast<float>(x), static_cast<float>(y), 1, 1};
            // The first match is united with itself and starts the box. Without any match the
            // result is an empty rectangle at the origin.
            if (pixelAt(bitmap, x, y) == color) box = box.value_or(pixel).united(pixel);
        }
    }
    return box.value_or(Rect{});
}

TEST_F(Typesetting, CentresCapitalsInsideAnEvenOutline) {
    const TextStyle style{40, {255, 255, 0}, {0, 0, 255}, 4};
    const Size size = systemFont().measure("HIH", style);
    const Bitmap bitmap = systemFont().paint("HIH", style, 3);
    EXPECT_NEAR(bitmap.width, size.width * 3, 1);
    EXPECT_NEAR(bitmap.height, size.height * 3, 1);

    const Rect letters = boxOf(bitmap, style.color);
    const Rect outline = boxOf(bitmap, style.outline);
    EXPECT_NEAR(letters.center().x, bitmap.width / 2.0, 2);
    EXPECT_NEAR(letters.center().y, bitmap.height / 2.0, 2);
    // An outline of 4 units at scale 3 adds 12 pixels on each side, 24 in all.
    EXPECT_NEAR(outline.width, letters.width + 24, 2);
    EXPECT_NEAR(outline.height, letters.height + 24, 2);
    EXPECT_EQ(pixelAt(bitmap, outline.x, outline.y).a, 0) << "the corners are round";
}

TEST_F(Typesetting, BreaksLinesBetweenWordsAndAlignsThem) {
    TextStyle style;
    const Size broken = systemFont().measure("sweet little\nI", style);
    EXPECT_GT(broken.height, 1.8f * systemFont().measure("sweet little I", style).height);
    // Wrapping at exactly the width of the longer line must still leave "sweet little" whole.
    style.wrapWidth = broken.width;
    EXPECT_EQ(systemFont().measure("sweet little I", style), broken);

    for (const auto& [align, share] :
         {std::pair{TextAlign::Left, 0.0}, {TextAlign::Center, 0.5}, {TextAlign::Right, 1.0}}) {
        style.align = align;
        const Bitmap bitmap = systemFont().paint("sweet little I", style, 2);
        // The lower half holds only the "I" of the second line, so its centre shows the alignment.
        EXPECT_NEAR(boxOf(bitmap, style.color, bitmap.height / 2).center().x / bitmap.width, share, 0.06);
    }
}

TEST_F(Typesetting, CopesWithAnyText) {
    for (const std::string& text : {std::string(), std::string("\n\n"), std::string(" "),
                                    std::string("\xff\xfe \xe7\xb3\x96"), std::string(900, 'W')}) {
        EXPECT_LE(systemFont().paint(text, {24, {}, {}, 2, 100}, 3).width, 4096);
    }
}

TEST_F(Typesetting, ReportsABrokenFontAndPaintsNothing) {
    stage.overrideAsset("fonts/Dosis-ExtraBold.otf", "not a font");
    stage.expectProblem("Dosis");
    // Makes a font of its own, because the shared one may already have loaded the sound file.
    EXPECT_THAT(SystemFont().paint("Play", {}, 2).pixels, testing::IsEmpty());
    EXPECT_EQ(stage.log().size(), 1u);
}

}  // namespace
