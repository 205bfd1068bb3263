#include "core/TreasureBoxDict.h"

#include "core/Singletons.h"
#include "core/TableFile.h"

std::unique_ptr<TreasureBoxDict> TreasureBoxDict::m_dict;

TreasureBoxDict* TreasureBoxDict::getInstance() {
    return singletons::lazily(m_dict);
}

TreasureBoxDict::TreasureBoxDict() {
    table::forEachInFile("xml/treasureBox.xml", "data", [this](const table::Row& row) {
        const TreasureBoxInfo chest{
            .treasureBoxID = row.IntAttribute("treasureBoxID"),
            .reward_1 = table::text(row, "reward_1"),
            .value_1 = row.IntAttribute("value_1"),
            .reward_2 = table::text(row, "reward_2"),
            .value_2 = row.IntAttribute("value_2"),
            .reward_3 = table::text(row, "reward_3"),
            .value_3 = row.IntAttribute("value_3"),
            .openStars = row.IntAttribute("openStars"),
            .posX = row.FloatAttribute("posX"),
            .posY = row.FloatAttribute("posY"),
        };
        chests_.emplace(chest.treasureBoxID, chest);
    });
}

const TreasureBoxInfo* TreasureBoxDict::getTreaBoxConfig(int id) const {
    return table::find(chests_, id);
}
