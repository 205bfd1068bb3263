/*
 * Drives the whole baker through bakeAll on small projects written to a scratch folder, then
 * inspects the files it leaves or the error it throws. The text helpers fix the line on which
 * their argument starts and the size of a picture, and the expected line numbers, pixels and
 * records all follow from those. A test writes sources, bakes, and may edit and bake again. Output
 * and cache stay in the same scratch folder between such runs, so a later run sees what an earlier
 * one made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Bake.h"
#include "Image.h"
#include "Process.h"
#include "Text.h"
#include "Waveform.h"
#include "Xml.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Colour = std::array<int, 4>;

constexpr Colour kRed = {255, 0, 0, 255};
constexpr Colour kBlue = {0, 0, 255, 255};

/// An SVG file whose `body` starts on line 2.
std::string svg(const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg'>\n" + body + "\n</svg>";
}

/// A picture of 8 x 8 units, which is 18 x 18 pixels.
std::string symbol(const std::string& name, const std::string& body) {
    // Eighteen pixels for 8 units is 2.25 pixels a unit, the scale behind the pixel positions in
    // the tests below.
    return "<symbol id='" + name + "' viewBox='0 0 8 8'>" + body + "</symbol>";
}

std::string square(const std::string& fill) {
    return "<rect width='8' height='8' fill='" + fill + "'/>";
}

/// A level whose `settings` start on line 3.
std::string level(const std::string& settings, const std::string& grid) {
    return "time 90\nstars 10 20 30\n" + settings + "\ngrid\n" + grid;
}

/// A score at two beats a second whose `body` starts on line 6.
std::string tune(const std::string& body) {
    return "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n" + body + "\n";
}

class Bake : public testing::Test {
protected:
    // bakeAll refuses a project without a content folder, and some cases write only to assets/.
    Bake() { fs::create_directories(root() / "content"); }

    const fs::path& root() const { return folder_.path(); }
    fs::path out(const std::string& name) const { return root() / "out" / name; }
    void source(const std::string& name, const std::string& text) const { writeFile(root() / name, text); }
    Summary run() const { return bakeAll({root(), root() / "out", root() / "cache"}); }

    Colour colourAt(const std::string& name, int x, int y) const {
        const Pixel pixel = Image::load(out(name)).at(x, y);
        return {pixel.red, pixel.green, pixel.blue, pixel.alpha};
    }

    /// The numbers that the sheet "ui" holds for a picture.
    std::vector<double> frame(const std::string& name) const {
        // The first dict inside the root's own dict holds the frames as alternating names and
        // values, so the element after a matching key has the numbers. They start with the
        // picture's place in the sheet, x then y, followed by its size in pixels and its size in
        // units. Four slice numbers come last if the picture has them.
        const auto plist = loadXml(out("Big/ui.plist"));
        for (auto* key :
             childElements(*plist->RootElement()->FirstChildElement()->FirstChildElement("dict"))) {
            if (key->GetText() == name) return parseNumbers(key->NextSiblingElement()->GetText()).value();
        }
        throw BakeError("no frame " + name);
    }

private:
    ScratchPath folder_{fs::temp_directory_path(), ".bake"};
};

TEST_F(Bake, NamesTheFileAndLineOfABadSource) {
    struct Case {
        std::string file, text;
        int line;
        std::string complaint;
    };
    const std::string art = "content/art/ui/bad.svg";
    const std::string grid = "content/levels/01-bad.txt";
    const std::string row = "g..............\n";
    const std::string recipe = "content/sound/bad.wav.sox";
    const std::string score = "content/sound/bad.mp3.abc";
    const Case cases[] = {
        {"assets/Big/bad.ExportJson", R"({"panel": 1e999})", 1, "too large"},
        {recipe, "# A typo.\nloudnes -18", 2, "unknown setting"},
        {recipe, "\nstrike 0: synth sine 440", 2, "expected a number"},
        {recipe, "hold 0: synth 0.1 sine 440\nhold 0: synth 0.1 sine 440 fade x", 2, "sox failed"},
        {score, tune("C4 |\nC3 | C4 |"), 7, "Bar"},
        {score, tune("C4 |\n\nC4 |"), 7, "empty line"},
        {art, svg("\n<g a=1/>"), 3, "malformed XML"},
        {art, svg(symbol("a.png", "\n" + square("url(#private)"))), 3, "unknown reference #private"},
        {art, svg(symbol("taken.png", "")), 2, "already defined"},
        {art, svg("<symbol id='a.png' viewBox='0 0 8'/>"), 2, "viewBox"},
        {art, svg("<symbol id='a.png' viewBox='0 0 8 8' data-slice='5 0 5 0'/>"), 2, "data-slice"},
        {art, svg("<symbol id='a.png' viewBox='0 0 2000 1'/>"), 2, "overfull"},
        {art, svg("<text id='a.fnt'>0</text>"), 2, "font-size"},
        {"content/art/loose/bad.svg", svg(symbol("../a.png", "")), 2, "inside the asset folder"},
        {"assets/Big/bad.ExportJson", "{ // fine\n\"a\": 1,\n}", 3, "malformed JSON"},
        {"assets/bad.plist", "<plist>\n<key a/></plist>", 2, "malformed XML"},
        {grid, level("goal board", row + "g."), 6, "15 cells"},
        {grid, level("goal board", "?.............."), 5, "not a brick"},
        {grid, level("goal board", "Q..............\nQQ............."), 6, "2 x 2"},
        {grid, level("goal board", "--.............\n@.@............"), 5, "wormhole"},
        {grid, level("goal g 2", row), 3, "the grid has 1"},
        {grid, level("prop 1,0 2", row), 3, "no brick there"},
        {grid, level("", row), 4, "'goal'"},
    };
    // Stays in place for all cases: its gradient must be out of reach of bad.svg in the same
    // folder, while its picture name must clash with the one there.
    source("content/art/ui/also.svg", svg("<linearGradient id='private'/>" + symbol("taken.png", "")));
    for (const auto& [file, text, line, complaint] : cases) {
        SCOPED_TRACE(text);
        source(file, text);
        // The message starts with the path of the scratch folder, which differs from run to run,
        // so only the end of the path is matched, with the line.
        EXPECT_THAT([&] { run(); },
                    testing::ThrowsMessage<BakeError>(testing::AllOf(
                        HasSubstr(file + ":" + std::to_string(line) + ": "), HasSubstr(complaint))));
        // Without this, the bad file would still be there to stop the next case's bake.
        fs::remove(root() / file);
    }
}

TEST_F(Bake, RedoesOnlyWhatChangedAndRemovesWhatWent) {
    source("content/art/ui/a.svg", svg(symbol("a.png", square("red")) + symbol("b.png", square("blue"))));
    source("content/art/loose/c.svg", svg(symbol("sky/c.jpg", square("lime"))));
    run();
    // These two bytes open every JPEG file.
    EXPECT_TRUE(readFile(out("half/sky/c.jpg")).starts_with("\xff\xd8"));

    const Summary again = run();
    EXPECT_EQ(again.made, 0);
    EXPECT_EQ(again.changed, 0);

    source("content/art/ui/a.svg", svg(symbol("a.png", square("red")) + symbol("b.png", square("gold"))));
    const Summary edited = run();
    // The red picture comes from the cache, so only the gold one is drawn anew. It is no output
    // file itself, which is why three files are made but only two change. The sheet's list of
    // frames stays the same, as no size did.
    EXPECT_EQ(edited.made, 3) << "the picture, its sheet and the half sheet";
    EXPECT_EQ(edited.changed, 2);

    fs::remove(root() / "content/art/loose/c.svg");
    run();
    // The folder has to go along with the last file in it.
    EXPECT_FALSE(fs::exists(out("sky")));
    EXPECT_FALSE(fs::exists(out("half/sky")));
}

TEST_F(Bake, KeepsIdsPrivateAndLetsAttributesBeatClasses) {
    const auto paint = [](const std::string& colour) {
        return "<linearGradient id='paint'><stop stop-color='" + colour + "'/></linearGradient>";
    };
    // The class is defined in one file and used in another, so styles are shared across files
    // where ids are not.
    source("content/art/common/style.svg", svg("<style>.hot { fill: red; }</style>"));
    source("content/art/ui/a.svg", svg(paint("red") + symbol("a.png", square("url(#paint)"))));
    // Both files call their gradient "paint". The picture borrowed from a.svg must stay red, while
    // the rectangle beside it takes this file's blue. The last rectangle has both a class and a
    // fill. In CSS the class would win, but here the attribute has to.
    source("content/art/loose/b.svg",
           svg(paint("blue") + "<symbol id='b.png' viewBox='-16 0 32 8'>"
                               "<use href='#a.png' x='-16' width='8' height='8'/>"
                               "<rect x='-8' width='8' height='8' fill='url(#paint)'/>"
                               "<rect width='8' height='8' class='hot'/>"
                               "<rect x='8' width='8' height='8' class='hot' fill='blue'/></symbol>"));
    run();
    std::vector<Colour> colours;
    // The picture is 32 units or 72 pixels wide, so each of its four squares takes 18 columns: 0
    // to 17, 18 to 35, 36 to 53 and 54 to 71. One column is sampled in each.
    for (const int x : {0, 27, 45, 71}) colours.push_back(colourAt("b.png", x, 9));
    EXPECT_THAT(colours, ElementsAre(kRed, kBlue, kRed, kBlue));
}

TEST_F(Bake, PadsFramesAndHalvesThemWithoutDarkFringes) {
    // Nine of its eighteen columns are filled, so halving mixes a filled one with a clear one.
    source("content/art/ui/a.svg",
           svg(symbol("a.png", "<rect width='4' height='8' fill='red'/>") +
               "<symbol id='b.png' viewBox='0 0 20 13' data-shown='.5' data-slice='1 2 3 4'>"
               "<rect width='20' height='13' fill='blue'/></symbol>"));
    run();
    const std::vector<double> b = frame("b.png");
    // The place in the sheet is skipped, as it is the packer's choice. At half of 2.25 pixels a
    // unit, 20 x 13 units come to 22.5 x 14.6 pixels, and 24 x 16 are the next even numbers.
    EXPECT_THAT(std::vector(b.begin() + 2, b.end()), ElementsAre(24, 16, 20, 13, 1, 2, 3, 4));
    // The edge colour has to go on for two pixels outside the frame. The frame's last column is 23
    // and its last row 15, so 25 and 17 are the outermost of that padding.
    EXPECT_EQ(colourAt("Big/ui.png", b[0] - 2, b[1] - 2), kBlue);
    EXPECT_EQ(colourAt("Big/ui.png", b[0] + 25, b[1] + 17), kBlue);
    const std::vector<double> a = frame("a.png");
    // Column 4 of the half picture mixes columns 8 and 9, one red and one clear. The alpha is
    // halved, but the red has to stay 255: averaging it with the clear pixel's black would leave a
    // dark fringe.
    EXPECT_EQ(colourAt("half/Big/ui.png", a[0] / 2 + 4, a[1] / 2), (Colour{255, 0, 0, 128}));
}

TEST_F(Bake, GivesAllDigitsOfAFontOneAdvance) {
    source("content/art/ui/a.svg", svg("<text id='score.fnt' font-size='28'>10:×</text>"));
    run();
    const auto glyphs = nlohmann::json::parse(readFile(out("score.fnt"))).at("glyphs");
    // The colon shows that the equal advance is for digits only.
    EXPECT_EQ(glyphs.at("1").at("advance"), glyphs.at("0").at("advance"));
    EXPECT_LT(glyphs.at(":").at("advance"), glyphs.at("0").at("advance"));
    EXPECT_FALSE(glyphs.at(" ").contains("picture"));
    EXPECT_EQ(glyphs.at("×").at("picture"), "score.fnt#215");
    // Without a slice a frame has six numbers: place, size in pixels and size in units.
    EXPECT_EQ(frame("score.fnt#215").size(), 6u);
}

TEST_F(Bake, TurnsGridsIntoTheStageTable) {
    source("content/levels/02-plain.txt", level("goal board // all of it", "..............k"));
    // The top row is y 19 and the one below it 18, and records run from the lower row up. Each 2 x
    // 2 block of Q gives one record at its lower left cell. The prop at column 3 of the top row
    // falls in the block of columns 2 and 3, so the 7 lands in the record at 2,18.
    source("content/levels/10-mixed.txt",
           level("goal Q 2, r 1\nprop 3,0 7", "QQQQ.r........@\nQQQQ...--.....@"));
    run();
    const auto table = loadXml(out("xml/stage000.xml"));
    std::vector<std::string> records;
    for (const XmlElement* data : childElements(*table->RootElement())) {
        std::string& record = records.emplace_back();
        for (const char* name : {"id", "time", "starScore", "endTerm", "data"})
            record += attribute(*data, name) + " ";
    }
    // The file numbers 02 and 10 become the ids. A goal of the whole board gives "-1;1;0", while
    // counted goals are listed by the number of their brick, here 5 before 18, whatever their
    // order in the file.
    EXPECT_THAT(records, ElementsAre("2 90 1,10;2,20;3,30 -1;1;0 14,19,7,-1; ",
                                     "10 90 1,10;2,20;3,30 -1;0;5,1|18,2 "
                                     "0,18,18,-1;2,18,18,7;7,18,34,-1;14,18,29,-1;5,19,5,-1;14,19,29,-1; "));
}

TEST_F(Bake, CutsALoopToItsBeatsAndLetsItsEndRingIntoItsStart) {
    // Three beats of rest come before the note, so any sound at the start of the loop can only be
    // the note's end wrapped round.
    source("content/sound/loop.wav.abc", tune("%%bake loop 4\nz3 C |"));
    source("content/sound/loop.mp3.abc", tune("%%bake loop 4\nz3 C |"));
    run();
    // Four beats at two a second are 2 seconds, or 88200 samples at 44100 a second.
    EXPECT_EQ(trim(runProgram({"sox", "--info", "-s", out("sound/loop.wav")}, {})), "88200");
    runProgram({"sox", out("sound/loop.wav"), root() / "start.f32", "trim", "0", "0.05"}, {});
    EXPECT_GT(Waveform::load(root() / "start.f32", 2).peak(), 0.01);
    // MP3 encoders pad the sound, and the header in the first frame is where the amount is noted.
    EXPECT_THAT(readFile(out("sound/loop.mp3")).substr(0, 64), HasSubstr("Xing"))
        << "the padding is not noted";
}

}  // namespace
}  // namespace bake
