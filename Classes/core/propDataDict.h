#pragma once

#include <map>
#include <memory>

/// A prop's value at each upgrade level, and the price in gold of reaching that level.
struct propDataConfig {
    int id = 0;
    int propType = 0;
    float Level1 = 0;
    float Level2 = 0;
    float Level3 = 0;
    float Level4 = 0;
    float Level5 = 0;
    int Level1Cost = 0;
    int Level2Cost = 0;
    int Level3Cost = 0;
    int Level4Cost = 0;
    int Level5Cost = 0;
};

/// The rows of xml/propData.xml, loaded on first use.
class propDataDict {
public:
    static propDataDict* getInstance();
    propDataDict();

    /// By the row's id, not by its prop type. Null for a row that the table lacks.
    const propDataConfig* getPropConfig(int id) const;
    const std::map<int, propDataConfig>& getPropsMap() const { return props_; }

private:
    static std::unique_ptr<propDataDict> m_dict;
    std::map<int, propDataConfig> props_;
};
