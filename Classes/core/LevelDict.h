#pragma once

#include <map>
#include <memory>
#include <string>

struct LevelConfig {
    int level = 0;
    bool isBoss = false;
    std::string showName;
    // The thresholds that count in play are the stage's.
    int oneStarScores = 0;
    int twoStarScores = 0;
    int threeStarScores = 0;
    /// The level's marker on its chapter's map.
    float posX = 0;
    float posY = 0;
    std::string cannonAdd;
};

/// The levels of xml/level.xml, loaded on first use.
class LevelDict {
public:
    static LevelDict* getInstance();
    LevelDict() { loadInfos(); }

    /// Null for a level that the table lacks.
    const LevelConfig* getLevelConfig(int level) const;

private:
    void loadInfos();

    static std::unique_ptr<LevelDict> m_dict;
    std::map<int, LevelConfig> levels_;
};
