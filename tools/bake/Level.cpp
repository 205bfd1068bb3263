/*
 * Parses a text level and rejects it with the file and line at fault. The line "grid" divides the
 * file: settings stand above it, the field below. The grid is read first, because goals and props
 * are checked against the bricks it holds. Reading it also fills a table from cells to brick
 * indices, which keeps large bricks from being counted twice and later finds the brick that a prop
 * names.
 */
#include "Level.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "BakeError.h"
#include "Files.h"
#include "Text.h"

namespace bake {
namespace {

constexpr int kColumns = 15;
constexpr int kRows = 20;
constexpr size_t kMaxTargets = 3;
constexpr char kEmpty = '.';
constexpr int kNoBrick = -1;
// Also a boundary: bricks of this type or a higher one cannot hide a prop.
constexpr int kWormhole = 29;
constexpr int kFirstMovingBrick = 34;

/// Letters whose types count up from `firstType` and whose bricks have the same size in cells.
struct BrickFamily {
    std::string_view letters;
    int firstType;
    int width;
    int height;
};

// A letter's place in its string is added to the first type: 'p' is type 0 + 3 = 3, and 'B' is 11
// + 1 = 12 and fills one column and two lines. Reordering letters therefore changes types.
constexpr BrickFamily kFamilies[] = {
    {"#gbporyk*sh", 0, 1, 1}, {"GBC", 11, 1, 2},
    {"TU!", 14, 1, 3},        {"=", 17, 2, 1},
    {"QW", 18, 2, 2},         {"X123456", 20, 3, 4},
    {"L", 27, 3, 1},          {"@", kWormhole, 1, 1},
    {"VDA", 31, 1, 1},        {"-^", kFirstMovingBrick, 2, 1},
};

struct BrickKind {
    int type;
    int width;
    int height;
};

/// A line of the file, without its comment.
struct Line {
    Location where;
    std::string text;

    [[noreturn]] void fail(const std::string& message) const { throw BakeError(where, message); }

    // The whole word has to be used up, so "12s" fails, as do an empty word, a number too large
    // for int and a negative one.
    int number(const std::string& word) const {
        int value = 0;
        const char* end = word.data() + word.size();
        const auto result = std::from_chars(word.data(), end, value);
        if (result.ec != std::errc() || result.ptr != end || value < 0)
            fail("'" + word + "' is not a whole number");
        return value;
    }

    BrickKind kind(const std::string& letter) const {
        for (const auto& [letters, firstType, width, height] : kFamilies) {
            // The length is tested because a goal may name a longer word, and find() would accept
            // "gb" as a part of the letters.
            if (const size_t index = letters.find(letter);
                letter.size() == 1 && index != std::string_view::npos) {
                return {firstType + static_cast<int>(index), width, height};
            }
        }
        fail("'" + letter + "' is not a brick");
    }
};

std::vector<Line> readLines(const fs::path& file) {
    std::vector<Line> lines;
    std::istringstream in(readFile(file));
    std::string raw;
    // Numbers count the raw lines, so errors point to the right place although blank lines and
    // pure comments are dropped. Those do not count as lines of the grid either.
    for (int number = 1; std::getline(in, raw); ++number) {
        if (std::string text = trim(raw.substr(0, raw.find("//"))); !text.empty()) {
            lines.push_back({{file, number}, std::move(text)});
        }
    }
    return lines;
}

class LevelReader {
public:
    Level read(const fs::path& file) {
        const std::vector<Line> lines = readLines(file);
        const auto grid = std::ranges::find(lines, "grid", &Line::text);
        if (grid == lines.end()) throw BakeError({file}, "the level has no grid");
        rows_.assign(grid + 1, lines.end());
        readGrid();
        if (level_.bricks.empty()) grid->fail("the grid is empty");
        checkWormholes();

        for (auto line = lines.begin(); line != grid; ++line) readSetting(*line);
        // Props are not in this list, so they may be left out or repeated. A name that never
        // appeared is counted as 0 here and fails too.
        for (const std::string name : {"time", "stars", "goal"}) {
            if (timesSet_[name] != 1) grid->fail("'" + name + "' has to be set once before the grid");
        }
        return level_;
    }

private:
    using Words = std::vector<std::string>;

    int lineCount() const { return static_cast<int>(rows_.size()); }

    void readGrid() {
        // Index 20 is the first line too many, so the error points there.
        if (lineCount() > kRows) rows_[kRows].fail("the grid is more than 20 lines high");
        for (const Line& row : rows_) {
            if (row.text.size() != kColumns) row.fail("a line of the grid has to be 15 cells wide");
        }
        owners_.assign(rows_.size(), std::vector<int>(kColumns, kNoBrick));
        // Going up from the bottom and from left to right, the first free cell met of a brick is
        // its lower-left one, which is what placeBrick() expects. It also gives the bricks the
        // order that Level promises.
        for (int line = lineCount() - 1; line >= 0; --line) {
            for (int column = 0; column < kColumns; ++column) {
                if (rows_[line].text[column] != kEmpty && owners_[line][column] == kNoBrick)
                    placeBrick(column, line);
            }
        }
    }

    void placeBrick(int column, int line) {
        const std::string letter = rows_[line].text.substr(column, 1);
        const BrickKind kind = rows_[line].kind(letter);
        // The rectangle grows up and to the right from the given cell, and each cell needs the
        // same letter and no owner. Two lines of "QQQQ" thus become two bricks of 2 x 2 side by
        // side. The bounds are tested before the cells are read.
        for (int y = line; y > line - kind.height; --y) {
            for (int x = column; x < column + kind.width; ++x) {
                if (y < 0 || x >= kColumns || rows_[y].text[x] != letter[0] || owners_[y][x] != kNoBrick) {
                    rows_[line].fail("the '" + letter + "' in column " + std::to_string(column) +
                                     " has to fill " + std::to_string(kind.width) + " x " +
                                     std::to_string(kind.height) + " cells");
                }
                // The brick is added only after the loop, so the current size is the index it will
                // get.
                owners_[y][x] = static_cast<int>(level_.bricks.size());
            }
        }
        // The first line of the grid is row 19 however many lines follow, so a short grid hangs
        // from the top: the last of 12 lines has index 11 and becomes row 8.
        level_.bricks.push_back({column, kRows - 1 - line, kind.type});
    }

    /// The game opens one pair, and none if it lays a moving brick after them.
    void checkWormholes() const {
        const auto count = std::ranges::count(level_.bricks, kWormhole, &Brick::type);
        if (count == 0) return;
        // Bricks are listed from the bottom up, so the search from the end finds the latest
        // wormhole or moving brick. It finds one, as there is at least one wormhole. Within a
        // line, the brick further right counts as later.
        const auto last = std::find_if(level_.bricks.rbegin(), level_.bricks.rend(), [](const Brick& brick) {
            return brick.type == kWormhole || brick.type >= kFirstMovingBrick;
        });
        // Undoes the change from line to row made in placeBrick().
        const Line& line = rows_[kRows - 1 - last->row];
        if (count != 2) line.fail("a level has two wormholes or none");
        if (last->type != kWormhole) line.fail("a wormhole has to lie above every moving brick");
    }

    void readSetting(const Line& line) {
        Words words = split(line.text, " \t,");
        // If the split leaves no words, the line's own text serves as the name and ends as an
        // unknown setting.
        const std::string name = words.empty() ? line.text : words.front();
        if (!words.empty()) words.erase(words.begin());
        ++timesSet_[name];
        if (name == "time") return readTime(line, words);
        if (name == "stars") return readStars(line, words);
        if (name == "goal") return readGoal(line, words);
        if (name == "prop") return readProp(line, words);
        line.fail("unknown setting '" + name + "'");
    }

    void readTime(const Line& line, const Words& words) {
        if (words.size() != 1 || line.number(words[0]) == 0) line.fail("time takes a number of seconds");
        level_.seconds = line.number(words[0]);
    }

    void readStars(const Line& line, const Words& words) {
        // The count has to be right before the scores are written into the fixed array.
        if (words.size() != level_.starScores.size()) line.fail("stars takes three scores");
        std::ranges::transform(words, level_.starScores.begin(),
                               [&](const auto& word) { return line.number(word); });
        if (!std::ranges::is_sorted(level_.starScores)) line.fail("the star scores have to rise");
    }

    void readGoal(const Line& line, const Words& words) {
        // Leaving the targets empty is what marks the whole board as the goal.
        if (words == Words{"board"}) return;
        if (words.empty() || words.size() % 2 != 0 || words.size() > 2 * kMaxTargets) {
            line.fail("goal takes 'board', or one to three bricks with their counts");
        }
        for (size_t index = 0; index < words.size(); index += 2) {
            const std::string& letter = words[index];
            const int type = line.kind(letter).type;
            const int count = line.number(words[index + 1]);
            const auto present = std::ranges::count(level_.bricks, type, &Brick::type);
            // A goal of 5 with only 4 such bricks in the grid could not be met. Counting works
            // because the grid has been read by now.
            if (count == 0 || count > present) {
                line.fail("the goal asks for " + words[index + 1] + " of '" + letter + "' and the grid has " +
                          std::to_string(present));
            }
            if (!level_.targets.emplace(type, count).second)
                line.fail("the goal names '" + letter + "' twice");
        }
    }

    void readProp(const Line& line, const Words& words) {
        if (words.size() != 3) line.fail("prop takes a column, a line and the prop's number");
        const int x = line.number(words[0]);
        const int y = line.number(words[1]);
        // Both numbers start at 0, and the line is counted down from the top of the grid, unlike a
        // brick's row. Any cell of a large brick will do, since all of them hold its index.
        const int owner = x < kColumns && y < lineCount() ? owners_[y][x] : kNoBrick;
        if (owner == kNoBrick || level_.bricks[owner].type >= kWormhole)
            line.fail("no brick there can hide a prop");
        level_.bricks[owner].prop = line.number(words[2]);
    }

    Level level_;
    std::vector<Line> rows_;
    /// By line and column, the index of the brick that fills the cell.
    std::vector<std::vector<int>> owners_;
    std::map<std::string, int> timesSet_;
};

}  // namespace

// Each file gets a fresh reader, because bricks, owners and counts gather in its members.
Level readLevel(const fs::path& file) {
    return LevelReader().read(file);
}

}  // namespace bake
