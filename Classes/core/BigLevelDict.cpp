#include "core/BigLevelDict.h"

#include "core/Singletons.h"
#include "core/TableFile.h"

std::unique_ptr<BigLevelDict> BigLevelDict::m_bigLeveldict;

BigLevelDict* BigLevelDict::getInstance() {
    return singletons::lazily(m_bigLeveldict);
}

void BigLevelDict::loadInfos() {
    table::forEachInFile("xml/biglevel.xml", "data", [this](const table::Row& row) {
        const BigLevelConfig config{
            .id = row.IntAttribute("id"),
            .levelName = table::text(row, "levelName"),
            .nextPosX = row.FloatAttribute("nextPosX"),
            .nextPosY = row.FloatAttribute("nextPosY"),
            .lastPosX = row.FloatAttribute("lastPosX"),
            .lastPosY = row.FloatAttribute("lastPosY"),
            .levels = table::truncated(row, "levels"),
            .firstLevel = table::truncated(row, "firstLevel"),
            .bossHP = row.IntAttribute("bossHP"),
            .isVisable = row.BoolAttribute("isVisable"),
            .isUsable = row.BoolAttribute("isUsable"),
        };
        chapters_.emplace(config.id, config);
    });
}

const BigLevelConfig* BigLevelDict::getLevelConfig(int id) const {
    return table::find(chapters_, id);
}
