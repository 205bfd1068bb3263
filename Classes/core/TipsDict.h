#pragma once

#include <map>
#include <memory>
#include <string>

/// The player texts of xml/tips.xml, loaded on first use.
class TipsDict {
public:
    static TipsDict* getInstance();
    TipsDict();

    /// Empty for an id that the table lacks.
    const std::string& getTips(int id) const;

private:
    static std::unique_ptr<TipsDict> m_dict;
    std::map<int, std::string> texts_;
};
