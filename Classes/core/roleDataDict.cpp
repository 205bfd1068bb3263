/*
 * Loads roles and pets from two tables into two maps in one constructor, then serves lookups by
 * id. A role row passes through `readRole` before its id is checked, while a pet row is read in
 * place. Nothing here alters the maps after loading, so a returned pointer lasts as long as the
 * dictionary.
 */
#include "core/roleDataDict.h"

#include "core/MyGame.h"
#include "core/Singletons.h"
#include "core/TableFile.h"

namespace {

/// A bonus in percent, or in hundredths of the level: a hundred times over at most.
constexpr table::Range kBonus{0, 10'000};

roleDataConfig readRole(const table::Row& row) {
    roleDataConfig role{
        .id = row.number("id"),
        .GoldValue = row.number("GoldValue", table::kPrice),
        .DiamondValue = row.number("DiamondValue", table::kPrice),
        .Level1Cost = row.number("Level1Cost", table::kPrice),
        .Level2Cost = row.number("Level2Cost", table::kPrice),
        .Level3Cost = row.number("Level3Cost", table::kPrice),
        .Level0 = row.number("Level0", kBonus),
        .Level1 = row.number("Level1", kBonus),
        .Level2 = row.number("Level2", kBonus),
        .Level3 = row.number("Level3", kBonus),
    };
    // Other roles skip these columns and keep the zeros of the struct's initialisers, so their
    // second and third bonuses read as 0.
    if (role.id == kRoleNova) {
        role.Level0_2 = row.number("Level0_2", kBonus);
        role.Level1_2 = row.number("Level1_2", kBonus);
        role.Level2_2 = row.number("Level2_2", kBonus);
        role.Level3_2 = row.number("Level3_2", kBonus);
        role.Level0_3 = row.number("Level0_3", kBonus);
        role.Level1_3 = row.number("Level1_3", kBonus);
        role.Level2_3 = row.number("Level2_3", kBonus);
        role.Level3_3 = row.number("Level3_3", kBonus);
    }
    return role;
}

}  // namespace

std::unique_ptr<roleDataDict> roleDataDict::m_dict;

roleDataDict* roleDataDict::getInstance() {
    return singletons::lazily(m_dict);
}

roleDataDict::roleDataDict() {
    table::forEachInFile("xml/roleData.xml", "data", [this](const table::Row& row) {
        const roleDataConfig role = readRole(row);
        // The whole row is read before this test, and a rejected one is dropped. For a repeated id
        // the first row stays, since `emplace` does not overwrite.
        if (table::checkId("role", role.id, kRoleCount)) roles_.emplace(role.id, role);
    });
    // Pets have a map of their own, so a pet and a role may share an id.
    table::forEachInFile("xml/petData.xml", "data", [this](const table::Row& row) {
        const petDataConfig pet{
            .id = row.number("id"),
            .time = row.number("time"),
            .diamond = row.number("diamond", table::kPrice),
        };
        if (table::checkId("pet", pet.id, kPetCount)) pets_.emplace(pet.id, pet);
    });
}

const roleDataConfig* roleDataDict::getRoleConfig(int id) const {
    return table::find(roles_, id);
}

const petDataConfig* roleDataDict::getpetConfig(int id) const {
    return table::find(pets_, id);
}
