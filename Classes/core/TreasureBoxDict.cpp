/*
 * Reads the chest table into a map when the object is first built and finds chests by id. Missing
 * attributes become 0 or empty text, so an incomplete row still yields a chest.
 */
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
            .treasureBoxID = row.number("treasureBoxID"),
            .reward_1 = row.text("reward_1"),
            .value_1 = row.number("value_1"),
            .reward_2 = row.text("reward_2"),
            .value_2 = row.number("value_2"),
            .reward_3 = row.text("reward_3"),
            .value_3 = row.number("value_3"),
            .openStars = row.number("openStars"),
            .posX = row.decimal("posX"),
            .posY = row.decimal("posY"),
        };
        // The map is keyed by the chest's own id; emplace keeps the first row when an id is
        // repeated.
        chests_.emplace(chest.treasureBoxID, chest);
    });
}

const TreasureBoxInfo* TreasureBoxDict::getTreaBoxConfig(int id) const {
    return table::find(chests_, id);
}
