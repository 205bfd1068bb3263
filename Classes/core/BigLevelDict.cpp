/*
 * Reads the chapter table into a map by id and hands out pointers to its entries. The constructor
 * runs loadInfos, so whoever gets the dictionary from getInstance finds the table already read.
 */
#include "core/BigLevelDict.h"

#include "core/MyGame.h"
#include "core/Singletons.h"
#include "core/TableFile.h"

namespace {

/// A chapter holds no more levels than the game has, and starts at none beyond them.
constexpr table::Range kLevels{0, kLevelCount};
/// No cake is tougher than this.
constexpr table::Range kHitPoints{0, 10'000};

}  // namespace

std::unique_ptr<BigLevelDict> BigLevelDict::m_bigLeveldict;

BigLevelDict* BigLevelDict::getInstance() {
    return singletons::lazily(m_bigLeveldict);
}

void BigLevelDict::loadInfos() {
    table::forEachInFile("xml/biglevel.xml", "data", [this](const table::Row& row) {
        // Only levels, firstLevel and bossHP are read against a range; the other numbers are taken
        // without one.
        const BigLevelConfig config{
            .id = row.number("id"),
            .levelName = row.text("levelName"),
            .nextPosX = row.decimal("nextPosX"),
            .nextPosY = row.decimal("nextPosY"),
            .lastPosX = row.decimal("lastPosX"),
            .lastPosY = row.decimal("lastPosY"),
            .levels = row.truncated("levels", kLevels),
            .firstLevel = row.truncated("firstLevel", kLevels),
            .bossHP = row.number("bossHP", kHitPoints),
            .isVisable = row.flag("isVisable"),
            .isUsable = row.flag("isUsable"),
        };
        // emplace leaves an existing entry alone, so of two rows with the same id the first one
        // counts.
        chapters_.emplace(config.id, config);
    });
}

const BigLevelConfig* BigLevelDict::getLevelConfig(int id) const {
    return table::find(chapters_, id);
}
