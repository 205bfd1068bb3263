#include "core/propDataDict.h"

#include "core/MyGame.h"
#include "core/Singletons.h"
#include "core/TableFile.h"

std::unique_ptr<propDataDict> propDataDict::m_dict;

propDataDict* propDataDict::getInstance() {
    return singletons::lazily(m_dict);
}

propDataDict::propDataDict() {
    table::forEachInFile("xml/propData.xml", "data", [this](const table::Row& row) {
        const propDataConfig config{
            .id = row.IntAttribute("id"),
            .propType = row.IntAttribute("propType"),
            .Level1 = row.FloatAttribute("Level1"),
            .Level2 = row.FloatAttribute("Level2"),
            .Level3 = row.FloatAttribute("Level3"),
            .Level4 = row.FloatAttribute("Level4"),
            .Level5 = row.FloatAttribute("Level5"),
            .Level1Cost = table::truncated(row, "Level1Cost"),
            .Level2Cost = table::truncated(row, "Level2Cost"),
            .Level3Cost = table::truncated(row, "Level3Cost"),
            .Level4Cost = table::truncated(row, "Level4Cost"),
            .Level5Cost = table::truncated(row, "Level5Cost"),
        };
        if (table::checkId("prop type", config.propType, kPropTypeCount)) props_.emplace(config.id, config);
    });
}

const propDataConfig* propDataDict::getPropConfig(int id) const {
    return table::find(props_, id);
}
