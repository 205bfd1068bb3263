/*
 * Loads the wheels of a reward draw from an XML table once and hands out pointers into that store.
 * The constructor walks the turntable elements, and readWheel turns the data rows of each into
 * sectors, so later lookups touch no file.
 */
#include "core/TurnTableDict.h"

#include "core/Singletons.h"
#include "core/TableFile.h"

namespace {

constexpr int kSectorCount = 8;

TurnTableInfos readWheel(const table::Row& element) {
    TurnTableInfos wheel;
    table::forEachChild(element, "data", [&wheel](const table::Row& row) {
        const TurnTableInfo sector{
            .turntableID = row.number("turntableID"),
            .id = row.number("id"),
            .reward = row.text("reward"),
            .value = row.number("value"),
            .minNum = row.decimal("minNum"),
            .maxNum = row.decimal("maxNum"),
        };
        // A row whose id fails the check is left out, so a sector's index in the vector need not
        // match its row in the file.
        if (table::checkId("wheel sector", sector.id, kSectorCount)) wheel.sectors.push_back(sector);
    });
    return wheel;
}

}  // namespace

const TurnTableInfo* TurnTableInfos::getTurnTableInfoFromID(int id) const {
    return table::findFirst(sectors, &TurnTableInfo::id, id);
}

std::unique_ptr<TurnTableDict> TurnTableDict::m_dict;

TurnTableDict* TurnTableDict::getInstance() {
    return singletons::lazily(m_dict);
}

TurnTableDict::TurnTableDict() {
    table::forEachInFile("xml/ernieList.xml", "turntable",
                         [this](const table::Row& element) { wheels_.push_back(readWheel(element)); });
}

const TurnTableInfos* TurnTableDict::getTurnTable(int index) const {
    return table::at(wheels_, index);
}
