/*
 * Checks what reaches the pixels when a draw list is rendered to an offscreen surface. Tests put
 * small pictures in as assets, add quads to the list in painting order, capture a frame and look
 * at single pixels. List coordinates grow upwards from the bottom left, while captured pixels are
 * counted downwards from the top, so a high y lands in a low row. Problems with pictures and
 * shaders are expected in the stage's log, and the tests announce them beforehand.
 */
#include "engine/gfx/Renderer.h"

#include <filesystem>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/GpuTextures.h"
#include "engine/gfx/Offscreen.h"
#include "engine/gfx/Pictures.h"
#include "engine/io/Files.h"
#include "tests/engine/PictureBytes.h"
#include "tests/engine/Pixels.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RealTime.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Rect kWhole{0, 0, 100, 100};

/// Draws a visible area of 100 x 100 units.
class Drawing : public harness::EngineTest {
protected:
    Drawing() { list.reset(kWhole.size()); }

    /// Writes a PNG that is 4 pixels wide and has these rows.
    Picture pictureFile(const std::string& name, std::initializer_list<Color> rows, bool repeats = false) {
        Bitmap bitmap{4, static_cast<int>(rows.size()), {}};
        for (const Color& row : rows) {
            for (int x = 0; x < bitmap.width; ++x)
                bitmap.pixels.insert(bitmap.pixels.end(), {row.r, row.g, row.b, row.a});
        }
        // Pictures all pass through the same scratch file. Its bytes go into the asset at once, so
        // the next call may overwrite it.
        const std::string scratch = stage.scratchFolder();
        EXPECT_TRUE(savePng(bitmap, scratch + "/picture.png"));
        stage.overrideAsset(name, *Files({scratch}, scratch).read("picture.png"));

        const auto texture = std::make_shared<Texture>();
        texture->file = name;
        texture->repeats = repeats;
        // Shows the whole texture and counts as 40 x 40 units whatever its pixels are, which is
        // also the size of one tile when it repeats.
        return {name, texture, {0, 0, 1, 1}, {40, 40}, {}};
    }

    Bitmap capture(Size pixels = kWhole.size()) { return Offscreen::create(pixels)->capture(list); }

    DrawList list;
};

TEST_F(Drawing, BlendsPicturesFillsAndLightOverWhatLiesBehind) {
    const Picture opaque = pictureFile("opaque.png", {kRed});
    list.addFill(kWhole, {}, kBlue, 1);
    // Alpha 128 of 255 gives red 128 and leaves 127 of the blue behind it.
    list.addPicture(pictureFile("glass.png", {{255, 0, 0, 128}}), {0, 0, 20, 100}, {}, {});
    list.addFill({20, 0, 20, 100}, {}, kGreen, 0.25f);
    list.addPicture(opaque, {40, 0, 20, 100}, {}, {{}, 0.5f});
    // Adds its light instead of covering: red on blue keeps the blue in full.
    list.addPicture(opaque, {60, 0, 20, 100}, {}, {{}, 1, true});
    // The tint multiplies each channel: red becomes 255 * 100 / 255 = 100, and the zeros stay 0.
    list.addPicture(opaque, {80, 0, 20, 100}, {}, {{100, 255, 255}});

    const Bitmap frame = capture();
    EXPECT_THAT(pixelAt(frame, 10, 50), IsRgb(128, 0, 127));
    EXPECT_THAT(pixelAt(frame, 30, 50), IsRgb(0, 64, 191));
    EXPECT_THAT(pixelAt(frame, 50, 50), IsRgb(128, 0, 127));
    EXPECT_THAT(pixelAt(frame, 70, 50), IsRgb(255, 0, 255));
    EXPECT_THAT(pixelAt(frame, 90, 50), IsRgb(100, 0, 0));
}

// Each backdrop nearly covers the frame but leaves the blue visible at pixel (2, 2). A renderer
// that skips what lies behind a covering picture must count none of them as covering.
TEST_F(Drawing, ShowsWhatABackdropDoesNotHide) {
    const Picture wall = pictureFile("wall.png", {kRed});
    const Picture window = pictureFile("window.png", {{0, 0, 0, 0}, {0, 0, 0, 0}, kRed});
    const Affine tilted = Affine::place({}, 10, {1, 1});
    const std::map<std::string, std::function<void()>> backdrops{
        {"see-through", [&] { list.addPicture(window, kWhole, {}, {}); }},
        {"faded",
         [&] {
             // Takes away about 1% of the blue: 255 * 0.99 = 252, still above the limit of 240.
             list.addPicture(wall, kWhole, {}, {{}, 0.01f});
         }},
        {"short",
         [&] {
             // Ends at y = 95, while pixel row 2 lies at about y = 97.5.
             list.addPicture(wall, {0, 0, 100, 95}, {}, {});
         }},
        {"tilted",
         [&] {
             // Unturned, this square would cover everything. Turned by 10 degrees about the bottom
             // left corner, its left edge is off by 97.5 * tan 10° = 17 units at pixel row 2, well
             // past x = 2.5.
             list.addPicture(wall, {0, 0, 200, 200}, tilted, {});
         }},
        {"clipped",
         [&] {
             list.pushClip({5, 0, 95, 100});
             list.addPicture(wall, kWhole, {}, {});
             list.popClip();
         }},
    };
    for (const auto& [kind, addBackdrop] : backdrops) {
        list.reset(kWhole.size());
        list.addFill(kWhole, {}, kBlue, 1);
        addBackdrop();
        EXPECT_GT(pixelAt(capture(), 2, 2).b, 240) << kind;
    }
}

TEST_F(Drawing, ShowsPicturesUprightAndRepeatsTiles) {
    list.addPicture(pictureFile("flag.png", {kRed, kRed, kGreen, kGreen}), {0, 0, 50, 100}, {}, {});
    // A height of 80 holds two tiles of 40, with their tops at pixel rows 0 and 40. Each is red
    // for 20 rows and then green.
    list.addPicture(pictureFile("tile.png", {kRed, kRed, kGreen, kGreen}, true), {50, 20, 50, 80}, {}, {});

    const Bitmap frame = capture();
    EXPECT_THAT(pixelAt(frame, 25, 10), IsRgb(255, 0, 0));
    EXPECT_THAT(pixelAt(frame, 25, 90), IsRgb(0, 255, 0));
    for (const int top : {0, 40}) {
        EXPECT_THAT(pixelAt(frame, 75, top + 10), IsRgb(255, 0, 0));
        EXPECT_THAT(pixelAt(frame, 75, top + 30), IsRgb(0, 255, 0));
    }
}

TEST_F(Drawing, LetterboxesAndClipsWithTheTransformOfThePointer) {
    // Reaches beyond the visible area on every side, so it would colour the bars too if drawing
    // were not cut off there.
    list.addFill({-50, -50, 200, 200}, {}, kBlue, 1);
    list.pushClip({10, 60, 20, 30});
    list.addFill(kWhole, {}, kRed, 1);
    list.popClip();

    const Size surface{300, 200};
    const Bitmap frame = capture(surface);
    // 100 x 100 units fit into 300 x 200 pixels at 2 pixels per unit, with bars of 50 pixels left
    // and right. Pixel (70, 20) is thus x = (70 - 50) / 2 = 10 and y = 100 - 20 / 2 = 90.
    const Letterbox box(surface, kWhole.size());
    EXPECT_EQ(box.toDesign({70, 20}), (Vec2{10, 90}));
    // Half a pixel per unit doubles the point, which would take 3.4e38 past the largest float.
    EXPECT_TRUE(Letterbox({50, 50}, kWhole.size()).toDesign({3.4e38f, -3.4e38f}).isFinite());
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const Vec2 point = box.toDesign({x + 0.5f, y + 0.5f});
            const Color inside = Rect{10, 60, 20, 30}.contains(point) ? kRed : kBlue;
            ASSERT_EQ(pixelAt(frame, x, y), kWhole.contains(point) ? inside : (Color{0, 0, 0}))
                << x << "," << y;
        }
    }
}

TEST_F(Drawing, TakesTheHalfPictureOnlyWhileTheScaleIsSmall) {
    const Picture picture = pictureFile("sky.png", {kRed});
    pictureFile("half/sky.png", {kGreen});
    const auto offscreen = Offscreen::create({100, 100});
    // On 100 pixels, 100 units give 1 pixel per unit and 50 units give 2. The return to 100 on the
    // same surface shows that the choice is made anew and not kept from an earlier frame.
    for (const auto& [side, color] : {std::pair{100.0f, kGreen}, {50.0f, kRed}, {100.0f, kGreen}}) {
        list.reset({side, side});
        list.addPicture(picture, kWhole, {}, {});
        EXPECT_EQ(pixelAt(offscreen->capture(list), 50, 50), color) << side;
    }
}

// What the first screen shows is decoded while the surface is made, and serves only at its sharpness.
TEST_F(Drawing, DrawsWhatWasDecodedAheadAtItsSharpness) {
    const Picture sky = pictureFile("sky.png", {kGreen});
    const std::string early = stage.scratchFolder() + "/early";
    std::filesystem::create_directory(early);
    ASSERT_TRUE(savePng({1, 1, {255, 0, 0, 255}}, early + "/sky.png"));
    // The surface has 1 pixel per unit. The red picture made ready for 1 may serve, but the one
    // made ready for 2 must give way to the green asset.
    for (const auto& [pixelsPerUnit, color] : {std::pair{1.0f, kRed}, {2.0f, kGreen}}) {
        const auto offscreen = Offscreen::create(
            kWhole.size(), std::make_unique<TexturesAhead>(
                               Files({early}, early), std::vector<std::string>{"sky.png"}, pixelsPerUnit));
        list.reset(kWhole.size());
        list.addPicture(sky, kWhole, {}, {});
        EXPECT_EQ(pixelAt(offscreen->capture(list), 50, 50), color) << pixelsPerUnit;
    }
}

// A frame waits for no picture that it does not show, and the pictures that the game holds follow the
// first one that it shows. Decoding the broken sheet is what the log tells of.
TEST_F(Drawing, DecodesWhatIsNotShownOnlyBehindTheFirstPicture) {
    stage.overrideAsset("half/Big/store.png", "\x89PNG");
    stage.expectProblem("half/Big/store.png");
    const Picture waiting = pictures().find("store/gold1.png");
    const auto offscreen = Offscreen::create(kWhole.size());
    list.addFill(kWhole, {}, kBlue, 1);
    for (int frame = 0; frame < 3; ++frame) offscreen->capture(list);
    EXPECT_THAT(stage.log(), testing::IsEmpty());

    list.addPicture(pictureFile("red.png", {kRed}), kWhole, {}, {});
    // Each try draws another frame and only then looks at the log.
    EXPECT_TRUE(harness::eventually([&] { return offscreen->capture(list), !stage.log().empty(); }));
    EXPECT_THAT(stage.log(), testing::ElementsAre(testing::StartsWith("half/Big/store.png")));
}

TEST_F(Drawing, DrawsEveryQuadOfAVeryLongBatch) {
    // 20000 quads have 80000 corners, more than the 65536 that 16-bit indices can tell apart. The
    // green quad comes last, so it shows whether the end of the batch still lands in its place.
    for (int i = 0; i < 20000; ++i) list.addFill({0, 0, 1, 1}, {}, kRed, 1);
    list.addFill({50, 0, 50, 100}, {}, kGreen, 1);
    EXPECT_EQ(pixelAt(capture(), 75, 50), kGreen);
}

TEST_F(Drawing, RunsAShaderEffectWithItsUniforms) {
    stage.overrideAsset("swap.fsh", R"(
        varying vec2 v_texCoord;
        uniform sampler2D u_texture;
        uniform vec2 share;
        void main() { gl_FragColor = vec4(0.0, share * texture2D(u_texture, v_texCoord).r, 1.0); })");
    const Picture picture = pictureFile("red.png", {kRed});
    // Red 1 times the share (1, 0.5) goes to green and blue, which gives 255 and 128. The shader
    // declares no "unused", and setting it must not disturb the rest.
    const auto effect =
        std::make_shared<ShaderEffect>(ShaderEffect{"swap.fsh", {{"share", {1, 0.5f}}, {"unused", {3}}}});
    list.addPicture(picture, {0, 0, 50, 100}, {}, {{}, 1, false, effect});
    list.addPicture(picture, {50, 0, 50, 100}, {}, {});

    const Bitmap frame = capture();
    EXPECT_THAT(pixelAt(frame, 25, 50), IsRgb(0, 255, 128));
    EXPECT_THAT(pixelAt(frame, 75, 50), IsRgb(255, 0, 0));
}

TEST_F(Drawing, ReportsABrokenPictureOrShaderOnceAndDrawsTheRest) {
    const Picture broken = pictureFile("broken.png", {kGreen});
    stage.overrideAsset("broken.png", "\x89PNG");
    // Only the half picture is broken. The frame is at the scale that takes it, and the red
    // expected below means that the sound green one is not drawn in its place.
    const Picture brokenHalf = pictureFile("sky.png", {kGreen});
    stage.overrideAsset("half/sky.png", "\x89PNG");
    stage.overrideAsset("broken.fsh", "void main( {");
    stage.expectProblem("broken.");
    stage.expectProblem("half/sky.png");
    const auto effect = std::make_shared<ShaderEffect>(ShaderEffect{"broken.fsh", {}});
    // With its shader broken, the picture must still appear in its own colours.
    list.addPicture(pictureFile("red.png", {kRed}), kWhole, {}, {{}, 1, false, effect});
    list.addPicture(broken, kWhole, {}, {});
    list.addPicture(brokenHalf, kWhole, {}, {});

    // Each capture has a surface of its own, yet each problem may be logged only once for both.
    capture();
    EXPECT_EQ(pixelAt(capture(), 50, 50), kRed);
    EXPECT_THAT(stage.log(), testing::UnorderedElementsAre(testing::StartsWith("broken.fsh"),
                                                           testing::StartsWith("broken.png"),
                                                           testing::StartsWith("half/sky.png")));
}

// Room for the pixels of a picture is given only once its size is known to fit a texture, and a picture
// is decoded only as the format of its name.
TEST_F(Drawing, RefusesAPictureThatIsLargerThanATextureOrNotOfItsFormat) {
    const std::string map = *files().read("ui/game/01map.jpg");
    const std::size_t frameHeader = map.find("\xff\xc0");
    ASSERT_NE(frameHeader, std::string::npos);
    std::string huge = map;
    // In a JPEG frame header, two bytes of marker, two of length and one of precision come before
    // the height and width, hence the 5. 0x1388 is 5000.
    huge.replace(frameHeader + 5, 4, "\x13\x88\x13\x88");
    // A fill byte may come before any marker.
    const std::string padded = std::string(huge).insert(frameHeader, "\xff");
    const std::string tooLarge = "5000 x 5000 pixels is more than a texture can hold";
    // At 4 bytes per pixel, 100000 x 100000 would take 40 GB. The repeated scans cost time
    // instead: every scan of a progressive JPEG is another pass, so a small file could keep the
    // decoder busy for long.
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"huge.png", harness::pngClaiming(100'000, 100'000),
         "100000 x 100000 pixels is more than a texture can hold"},
        {"huge.jpg", huge, tooLarge},
        {"padded.jpg", padded, tooLarge},
        {"scans.jpg", harness::withLastScanRepeated(harness::jpegOf(64, 64, kRed, true), 1000),
         "it has more than 64 scans, which no picture needs"},
        {"chatty.png",
         harness::pngStart(16, 16) + harness::pngChunk("tEXt", "Comment", 0x7ffffff0) +
             harness::pngChunk("IEND", ""),
         "not a PNG that can be read (tEXt: chunk data is too large)"},
        {"png.jpg", harness::pngClaiming(10, 10), "not a JPEG that can be read (Not a JPEG file"},
        {"map.svg", "<svg width='100' height='100'/>", "only a .png or a .jpg is decoded"},
    };
    for (const auto& [name, content, problem] : cases) {
        const Picture refused = pictureFile(name, {kGreen});
        stage.overrideAsset(name, content);
        stage.expectProblem(name);
        list.reset(kWhole.size());
        list.addPicture(pictureFile("red.png", {kRed}), kWhole, {}, {});
        list.addPicture(refused, kWhole, {}, {});

        EXPECT_EQ(pixelAt(capture(), 50, 50), kRed) << name;
        // The log still holds the entries of earlier rounds, and the decoder's own words may go on
        // after the part compared here.
        EXPECT_THAT(stage.log(), testing::Contains(testing::StartsWith(std::string(name) + ": " + problem)));
    }
}

}  // namespace
