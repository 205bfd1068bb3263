/*
 * Reads the prop table into a map once, in the constructor, and answers lookups from that map
 * afterwards. Nothing here changes an entry after loading, so a pointer handed out stays valid as
 * long as the dictionary lives.
 */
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
            .id = row.number("id"),
            .propType = row.number("propType"),
            .Level1 = row.decimal("Level1"),
            .Level2 = row.decimal("Level2"),
            .Level3 = row.decimal("Level3"),
            .Level4 = row.decimal("Level4"),
            .Level5 = row.decimal("Level5"),
            .Level1Cost = row.truncated("Level1Cost", table::kPrice),
            .Level2Cost = row.truncated("Level2Cost", table::kPrice),
            .Level3Cost = row.truncated("Level3Cost", table::kPrice),
            .Level4Cost = row.truncated("Level4Cost", table::kPrice),
            .Level5Cost = row.truncated("Level5Cost", table::kPrice),
        };
        // The check is on the prop type while the key is the row's id, so several ids may share a
        // type. For a repeated id, `emplace` keeps the first row.
        if (table::checkId("prop type", config.propType, kPropTypeCount)) props_.emplace(config.id, config);
    });
}

const propDataConfig* propDataDict::getPropConfig(int id) const {
    return table::find(props_, id);
}
