#include "core/roleDataDict.h"

#include "core/MyGame.h"
#include "core/Singletons.h"
#include "core/TableFile.h"

namespace {

roleDataConfig readRole(const table::Row& row) {
    roleDataConfig role{
        .id = row.IntAttribute("id"),
        .GoldValue = row.IntAttribute("GoldValue"),
        .DiamondValue = row.IntAttribute("DiamondValue"),
        .Level1Cost = row.IntAttribute("Level1Cost"),
        .Level2Cost = row.IntAttribute("Level2Cost"),
        .Level3Cost = row.IntAttribute("Level3Cost"),
        .Level0 = row.IntAttribute("Level0"),
        .Level1 = row.IntAttribute("Level1"),
        .Level2 = row.IntAttribute("Level2"),
        .Level3 = row.IntAttribute("Level3"),
    };
    if (role.id == kRoleNova) {
        role.Level0_2 = row.IntAttribute("Level0_2");
        role.Level1_2 = row.IntAttribute("Level1_2");
        role.Level2_2 = row.IntAttribute("Level2_2");
        role.Level3_2 = row.IntAttribute("Level3_2");
        role.Level0_3 = row.IntAttribute("Level0_3");
        role.Level1_3 = row.IntAttribute("Level1_3");
        role.Level2_3 = row.IntAttribute("Level2_3");
        role.Level3_3 = row.IntAttribute("Level3_3");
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
        if (table::checkId("role", role.id, kRoleCount)) roles_.emplace(role.id, role);
    });
    table::forEachInFile("xml/petData.xml", "data", [this](const table::Row& row) {
        const petDataConfig pet{
            .id = row.IntAttribute("id"),
            .time = row.IntAttribute("time"),
            .diamond = row.IntAttribute("diamond"),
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
