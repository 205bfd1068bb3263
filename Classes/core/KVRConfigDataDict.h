#pragma once

#include <map>
#include <memory>
#include <string>

/// The configuration values of res/kvrConfigData.xml, loaded on first use.
class KVRConfigDataDict {
public:
    static constexpr int kAboutText = 1004;
    static constexpr int kHighestLevel = 1005;

    static KVRConfigDataDict* getInstance();
    KVRConfigDataDict();

    /// Empty, and 0, for an id that the table lacks.
    const std::string& getStringData(int id) const;
    int getIntData(int id) const;

private:
    static std::unique_ptr<KVRConfigDataDict> m_dict;
    std::map<int, std::string> values_;
};
