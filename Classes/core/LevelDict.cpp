/*
 * Reads each row of the level table into a LevelConfig and keeps it in a map keyed by its level
 * number. The constructor fills the map, so lookups never touch the file.
 */
#include "core/LevelDict.h"

#include "core/Singletons.h"
#include "core/TableFile.h"

std::unique_ptr<LevelDict> LevelDict::m_dict;

LevelDict* LevelDict::getInstance() {
    return singletons::lazily(m_dict);
}

void LevelDict::loadInfos() {
    table::forEachInFile("xml/level.xml", "data", [this](const table::Row& row) {
        const LevelConfig config{
            .level = row.number("level"),
            .isBoss = row.flag("isBoss"),
            .showName = row.text("showName"),
            .oneStarScores = row.number("oneStarScores"),
            .twoStarScores = row.number("twoStarScores"),
            .threeStarScores = row.number("threeStarScores"),
            .posX = row.decimal("posX"),
            .posY = row.decimal("posY"),
            .cannonAdd = row.text("cannonAdd"),
        };
        // emplace leaves an existing key alone: if two rows carry the same level, the first one
        // counts.
        levels_.emplace(config.level, config);
    });
}

const LevelConfig* LevelDict::getLevelConfig(int level) const {
    return table::find(levels_, level);
}
