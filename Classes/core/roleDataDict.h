#pragma once

#include <array>
#include <map>
#include <memory>

#include "playfield/FieldCodes.h"

struct roleDataConfig {
    int id = 0;
    int GoldValue = 0;
    int DiamondValue = 0;
    int Level1Cost = 0;
    int Level2Cost = 0;
    int Level3Cost = 0;
    /// The role's bonus at each upgrade level. Only `kRoleNova` has a second and a third one.
    int Level0 = 0, Level1 = 0, Level2 = 0, Level3 = 0;
    int Level0_2 = 0, Level1_2 = 0, Level2_2 = 0, Level3_2 = 0;
    int Level0_3 = 0, Level1_3 = 0, Level2_3 = 0, Level3_3 = 0;

    // The same, to be indexed by upgrade level. A cost is that of leaving the level.
    std::array<int, 3> costs() const { return {Level1Cost, Level2Cost, Level3Cost}; }
    std::array<int, 4> bonuses() const { return {Level0, Level1, Level2, Level3}; }
    std::array<int, 4> secondBonuses() const { return {Level0_2, Level1_2, Level2_2, Level3_2}; }
    std::array<int, 4> thirdBonuses() const { return {Level0_3, Level1_3, Level2_3, Level3_3}; }
};

struct petDataConfig {
    int id = 0;
    int time = 0;  ///< For how many seconds it shoots.
    int diamond = 0;
};

/// The roles of xml/roleData.xml and the pets of xml/petData.xml, loaded on first use.
class roleDataDict {
public:
    static roleDataDict* getInstance();
    roleDataDict();

    /// Null for an id that the table lacks.
    const roleDataConfig* getRoleConfig(int id) const;
    const petDataConfig* getpetConfig(int id) const;
    const std::map<int, roleDataConfig>& getRolesMap() const { return roles_; }
    const std::map<int, petDataConfig>& getpetsMap() const { return pets_; }

private:
    static std::unique_ptr<roleDataDict> m_dict;
    std::map<int, roleDataConfig> roles_;
    std::map<int, petDataConfig> pets_;
};
