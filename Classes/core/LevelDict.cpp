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
            .level = row.IntAttribute("level"),
            .isBoss = row.BoolAttribute("isBoss"),
            .showName = table::text(row, "showName"),
            .oneStarScores = row.IntAttribute("oneStarScores"),
            .twoStarScores = row.IntAttribute("twoStarScores"),
            .threeStarScores = row.IntAttribute("threeStarScores"),
            .posX = row.FloatAttribute("posX"),
            .posY = row.FloatAttribute("posY"),
            .cannonAdd = table::text(row, "cannonAdd"),
        };
        levels_.emplace(config.level, config);
    });
}

const LevelConfig* LevelDict::getLevelConfig(int level) const {
    return table::find(levels_, level);
}
