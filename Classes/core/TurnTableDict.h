#pragma once

#include <memory>
#include <string>
#include <vector>

/// A sector of a wheel. It wins a draw r in [0, 100) when minNum < r <= maxNum.
struct TurnTableInfo {
    int turntableID = 0;
    int id = 0;
    std::string reward;  ///< "diamond", "gold", "tili" or "pet".
    int value = 0;
    float minNum = 0;
    float maxNum = 0;
};

/// A wheel.
struct TurnTableInfos {
    std::vector<TurnTableInfo> sectors;

    /// The first sector with this id, or null.
    const TurnTableInfo* getTurnTableInfoFromID(int id) const;
};

/// The wheels of xml/ernieList.xml, loaded on first use.
class TurnTableDict {
public:
    static TurnTableDict* getInstance();
    TurnTableDict();

    /// By its place in the file, from 0. Null beyond the last.
    const TurnTableInfos* getTurnTable(int index) const;

private:
    static std::unique_ptr<TurnTableDict> m_dict;
    std::vector<TurnTableInfos> wheels_;
};
