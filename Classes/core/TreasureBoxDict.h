#pragma once

#include <map>
#include <memory>
#include <string>

/// A chest on a level map.
struct TreasureBoxInfo {
    int treasureBoxID = 0;
    std::string reward_1;
    int value_1 = 0;  ///< Diamonds, whatever `reward_1` says.
    std::string reward_2;
    int value_2 = 0;       ///< Gold, whatever `reward_2` says.
    std::string reward_3;  ///< "tili", "role" or "pet".
    int value_3 = 0;       ///< The amount of stamina, or the role's or pet's id.
    int openStars = 0;
    float posX = 0;
    float posY = 0;
};

/// The chests of xml/treasureBox.xml, loaded on first use.
class TreasureBoxDict {
public:
    static TreasureBoxDict* getInstance();
    TreasureBoxDict();

    /// Null for a chest that the table lacks.
    const TreasureBoxInfo* getTreaBoxConfig(int id) const;
    const std::map<int, TreasureBoxInfo>& getTreasureInfosMap() const { return chests_; }

private:
    static std::unique_ptr<TreasureBoxDict> m_dict;
    std::map<int, TreasureBoxInfo> chests_;
};
