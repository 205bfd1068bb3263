// Holds the fifty levels, as the game's loader reads them, to the rules in docs/BALANCE.md.

#include <algorithm>
#include <set>

#include "core/BigLevelDict.h"
#include "core/LevelDict.h"
#include "core/Screens.h"
#include "core/StageMapDict.h"
#include "playfield/FieldGeometry.h"
#include "tests/support/Fixtures.h"

using namespace engine;
using namespace testing;

namespace {

/// Column and row.
using Cell = std::pair<int, int>;

// One entry of a stage's grid. The anchor is the cell with the lowest column and row; the other
// cells follow from the type alone.
struct Brick {
    Cell anchor;
    GridType type;
    int prop;

    bool isMover() const { return type == kGridMoverAcross || type == kGridMoverUpDown; }
    // Relies on the order of the enum: types after kGridLong, such as those added at its end, do
    // not count as breakable, and neither does steel.
    bool isBreakable() const { return type <= kGridLong && !isGrayType(type); }
    std::vector<Cell> cells() const {
        // Movers have a fixed size of two cells by one and do not go through the footprint lookup.
        const auto [width, height] = isMover() ? field::Footprint{2, 1} : field::footprintOf(type);
        std::vector<Cell> covered;
        // Counts through the cells row by row. A brick of two by two anchored at column 3, row 5
        // gives (3, 5), (4, 5), (3, 6) and (4, 6).
        for (int index = 0; index < width * height; ++index)
            covered.emplace_back(anchor.first + index % width, anchor.second + index / width);
        return covered;
    }
};

// The stage is held by reference, so the dictionary's entry has to outlive the level.
struct Level {
    int number;
    const StageMapInfo& stage;
    /// In the order in which the game lays them.
    std::vector<Brick> bricks;

    // Takes a plain int so that the type numbers in the goal table can be counted without a cast.
    int count(int type) const { return static_cast<int>(std::ranges::count(bricks, type, &Brick::type)); }
};

/// The cells that a ball can touch if everything but steel gives way. The ball is a little taller than a
/// row, and the walls leave it no room in an outer column alone.
std::set<Cell> cellsInReach(const Level& level) {
    std::set<Cell> steel;
    for (const Brick& brick : level.bricks) {
        if (isGrayType(brick.type)) std::ranges::copy(brick.cells(), std::inserter(steel, steel.end()));
    }
    std::set<Cell> visited;
    std::set<Cell> touched;
    // A flood fill with its own stack. A position is the lower of the two rows that the ball takes
    // up, so the start at row -2 fills rows -2 and -1, just outside the grid.
    for (std::vector<Cell> open{{1, -2}}; !open.empty();) {
        const auto [column, row] = open.back();
        open.pop_back();
        // Both cells of the ball must be free of steel, and its column must not be an outer one.
        // The highest row allowed is kRows - 2, since the ball also needs the row after it.
        const bool fits = column >= 1 && column < field::kColumns - 1 && row >= -2 &&
                          row < field::kRows - 1 && !steel.contains({column, row}) &&
                          !steel.contains({column, row + 1});
        // A position already visited ends here, which is what makes the fill stop.
        if (!fits || !visited.emplace(column, row).second) continue;
        for (const auto& [across, up] : {Cell{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            open.emplace_back(column + across, row + up);
            // Neighbours count as touched even where the ball cannot go. From column 1 it touches
            // column 0, and so reaches bricks there without fitting in; a steel cell beside it is
            // touched as well.
            touched.insert({{column + across, row + up}, {column + across, row + up + 1}});
        }
    }
    return touched;
}

// Builds the list of levels from the stage dictionary before each test. The tests then work on
// bricks instead of raw grid entries.
class Stages : public harness::GameTest {
protected:
    void SetUp() override {
        game.launch();
        for (int number = 1; number <= kLevelCount; ++number) {
            const StageMapInfo* stage = StageMapDict::getInstance()->getStageMapInfos(number);
            ASSERT_NE(stage, nullptr) << "level " << number;
            Level& level = levels.emplace_back(Level{number, *stage, {}});
            // The last entry of the grid is not read as a brick, so a grid must hold at least one
            // entry: on an empty one the subtraction would wrap. The four numbers are column, row,
            // type and prop.
            for (const std::vector<int>& entry : std::span(stage->grid).first(stage->grid.size() - 1))
                level.bricks.push_back({{entry[0], entry[1]}, static_cast<GridType>(entry[2]), entry[3]});
            // The key orders bricks by row and then by column: one at column 3, row 2 has the key
            // 3 + 2 * kColumns and follows all of rows 0 and 1. The worm hole test depends on this
            // order.
            std::ranges::sort(level.bricks, {}, [](const Brick& brick) {
                return brick.anchor.first + field::kColumns * brick.anchor.second;
            });
        }
    }

    // The trace adds the level number to each failure. A fatal assertion or a return inside the
    // check leaves that call alone, so the remaining levels are still looked at.
    void forEachLevel(const std::function<void(const Level&)>& check) {
        for (const Level& level : levels) {
            SCOPED_TRACE(format("level %d", level.number));
            check(level);
        }
    }

    std::vector<Level> levels;
};

TEST_F(Stages, BricksLieInsideTheGridWithoutOverlapAndNoTwoLevelsHaveTheSameShape) {
    std::set<std::set<Cell>> shapes;
    forEachLevel([&](const Level& level) {
        std::set<Cell> shape;
        for (const Brick& brick : level.bricks) {
            for (const Cell& cell : brick.cells()) {
                EXPECT_THAT(cell, Pair(AllOf(Ge(0), Lt(field::kColumns)), AllOf(Ge(0), Lt(field::kRows))));
                // The insertion fails when another brick already covers the cell, which is how an
                // overlap is found.
                EXPECT_TRUE(shape.insert(cell).second) << PrintToString(cell);
            }
        }
        // A shape is the bare set of covered cells, so two levels that differ just in brick types
        // or props count as the same.
        EXPECT_TRUE(shapes.insert(shape).second);
    });
}

TEST_F(Stages, EveryKindOfBrickMonsterAndMoverAppears) {
    for (int type = kGridGray; type < kGridEmpty; ++type) {
        // These two types are exempt; kGridEmpty itself is the end of the range and is not asked
        // for either.
        if (type == kGridBossBlock || type == kGridNothing) continue;
        EXPECT_TRUE(std::ranges::any_of(levels, [=](const Level& level) { return level.count(type) > 0; }))
            << type;
    }
}

TEST_F(Stages, SteelSealsNothingOff) {
    forEachLevel([](const Level& level) {
        const std::set<Cell> inReach = cellsInReach(level);
        for (const Brick& brick : level.bricks) {
            // One reachable cell is enough for a large brick.
            const bool isInReach =
                std::ranges::any_of(brick.cells(), [&](Cell cell) { return inReach.contains(cell); });
            EXPECT_TRUE(isInReach || !brick.isBreakable()) << PrintToString(brick.anchor);
        }
    });
}

TEST_F(Stages, EachGoalShowsAndCanBeMet) {
    forEachLevel([](const Level& level) {
        EXPECT_EQ(level.stage.endTermScore, -1);
        // A stage with a goal picture is done at this point, and its list of targets is not
        // examined.
        if (level.stage.endTermPicture != 0) return;
        EXPECT_THAT(level.stage.endTermTargets, SizeIs(AllOf(Ge(1u), Le(3u))));
        // Small types may ask for anything from one up to the number in the level. From
        // kGridFirstTall on, both bounds are that number: with four such bricks the goal must be
        // exactly four.
        for (const auto& [type, count] : level.stage.endTermTargets) {
            // The extra parentheses keep the commas in the braces from splitting the macro's
            // argument.
            EXPECT_TRUE((Brick{{}, static_cast<GridType>(type), kPropNone}.isBreakable())) << type;
            // A large brick shows no count, so it has to be all of them.
            EXPECT_THAT(count,
                        AllOf(Ge(type < kGridFirstTall ? 1 : level.count(type)), Le(level.count(type))))
                << type;
        }
    });
}

TEST_F(Stages, TheBossLevelsHaveOneCakeEachWhichIsTheirGoalAndOutOfReachOfBombs) {
    forEachLevel([](const Level& level) {
        // Levels 10, 20, 30, 40, 50 and, out of step with these, 45.
        const bool isBoss = level.number % 10 == 0 || level.number == 45;
        const auto isCake = [](const Brick& brick) { return isCakeType(brick.type); };
        EXPECT_EQ(LevelDict::getInstance()->getLevelConfig(level.number)->isBoss, isBoss);
        // Has to be fatal, because the search below is dereferenced without a check and needs a
        // cake to find.
        ASSERT_EQ(std::ranges::count_if(level.bricks, isCake), isBoss ? 1 : 0);
        if (!isBoss) return;

        const Brick& cake = *std::ranges::find_if(level.bricks, isCake);
        EXPECT_THAT(level.stage.endTermTargets, ElementsAre(Pair(cake.type, 1)));
        for (const Brick& brick : level.bricks) {
            // Compares anchors, diagonals included. With the cake at (5, 5), a bomb at (6, 4) is
            // beside it and one at (7, 5) is not.
            const bool isBeside = std::abs(brick.anchor.first - cake.anchor.first) <= 1 &&
                                  std::abs(brick.anchor.second - cake.anchor.second) <= 1;
            EXPECT_FALSE(brick.type == kGridBomb && isBeside) << "its blast would end the level";
        }
    });
}

TEST_F(Stages, WormHolesOpenAndHiddenPropsHaveAPicture) {
    forEachLevel([](const Level& level) {
        EXPECT_THAT(level.count(kGridWormHole), AnyOf(0, 2));
        int holesLaid = 0;
        for (const Brick& brick : level.bricks) {
            holesLaid += brick.type == kGridWormHole;
            // Bricks come in laying order, so no mover may follow the second hole. Hole, mover,
            // hole passes; hole, hole, mover fails.
            EXPECT_FALSE(brick.isMover() && holesLaid == 2);
            EXPECT_THAT(brick.prop,
                        AnyOf(kPropNone, kPropLongBar, kPropExtraBalls, kPropSafetyLine, kPropFireBall,
                              kPropStickyBar, kPropPetShooting, kPropSlowBall, kPropShortBar, kPropMagnet));
        }
    });
}

TEST_F(Stages, AnyWinEarnsAStarAndTheBarsMarksLightOnTime) {
    forEachLevel([](const Level& level) {
        // A win pays for every hit point, whether it was knocked off or left standing.
        const int cakeHitPoints =
            BigLevelDict::getInstance()->getLevelConfig(hub()->getMapNum(level.number))->bossHP;
        int lowestWin = 0;
        for (const Brick& brick : level.bricks) {
            // An ordinary brick has one hit point for each cell it covers, so a breakable one of
            // two cells adds 200 points. A cake takes its number from the chapter instead.
            const int hitPoints =
                isCakeType(brick.type) ? cakeHitPoints : static_cast<int>(brick.cells().size());
            if (brick.isBreakable()) lowestWin += 100 * hitPoints;
        }
        const StageMapInfo& stage = level.stage;
        EXPECT_LE(stage.starScore1, lowestWin);
        // Each mark has to lie above the one before, but not too far. With a first mark of 1000
        // the second may be 1001 to 1500, and with a second of 1500 the third may be 1501 to 2500.
        EXPECT_THAT(stage.starScore2, AllOf(Gt(stage.starScore1), Le(stage.starScore1 * 3 / 2)));
        EXPECT_THAT(stage.starScore3, AllOf(Gt(stage.starScore2), Le(stage.starScore2 * 5 / 3)));
    });
}

TEST_F(Stages, TheLevelTableRepeatsTheirStarScores) {
    forEachLevel([](const Level& level) {
        // The scores are stored in two tables, so changing them in one alone makes this test fail.
        const LevelConfig& row = *LevelDict::getInstance()->getLevelConfig(level.number);
        EXPECT_NE(row.showName, "");
        EXPECT_THAT((std::array{row.oneStarScores, row.twoStarScores, row.threeStarScores}),
                    ElementsAre(level.stage.starScore1, level.stage.starScore2, level.stage.starScore3));
    });
}

}  // namespace
